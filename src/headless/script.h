#pragma once
#include <optional>
#include <string>
#include <vector>

namespace vont {

// One line of a vont-run script split into words: blanks separate, double quotes
// hold blanks, with \" \\ \r \n \t as escapes. nullopt for a line with an open quote.
std::optional<std::vector<std::string>> SplitScriptLine(const std::string& line);

}  // namespace vont
