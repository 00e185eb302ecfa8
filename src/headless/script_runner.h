#pragma once
#include <iosfwd>
#include <memory>
#include <string>

namespace vont {

// Runs a vont-run script: commands in, JSON Lines out. Returns the exit status:
// 0 the script ran to its end, 2 a script error, 3 a question without a fitting answer.
int RunScript(std::istream& script, std::ostream& out, std::ostream& err);

}  // namespace vont
