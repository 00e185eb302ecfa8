#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vont {

// Blank stripping as the old runtime does it: only the space character counts.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
// Every blank removed.
std::string RemoveBlanks(std::string_view s);
std::string ReplaceAll(std::string s, std::string_view from, std::string_view to);
bool Contains(std::string_view s, std::string_view part);
// 1-based substring, as the files' column positions are counted; never out of range.
std::string Mid(std::string_view s, std::size_t start1, std::size_t length = std::string::npos);
std::string Left(std::string_view s, std::size_t n);
std::string Right(std::string_view s, std::size_t n);
// Upper-cased by the code page's rules.
std::string Upper(std::string_view s);
// Fields joined by "," without quoting, as every comma file of the program is written.
std::string JoinFields(const std::vector<std::string>& fields);
// The fields of a comma line, blanks trimmed from each (an empty line is one empty field).
std::vector<std::string> SplitTrimmedFields(std::string_view line);

}  // namespace vont
