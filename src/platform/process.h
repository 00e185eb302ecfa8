#pragma once
#include <string>
#include <vector>

namespace vont {

struct ProcessResult {
  bool started = false;  // false when the program could not be started at all
  int exitCode = -1;     // -1 when it did not end normally
  std::string output;    // its standard output
};

// Runs a program directly (never through a shell): argv[0] is a path or a name looked up on PATH.
// 'input' is written to its standard input; its standard output is collected; standard error is
// dropped. Waits for it to end.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& input);

// The first of the candidates that is an executable file (a path, or a name found on PATH); "" when none.
std::string FindProgram(const std::vector<std::string>& candidates);

}  // namespace vont
