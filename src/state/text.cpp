/*
 * Cuts, searches, joins and splits text, returning new strings and leaving the arguments alone.
 * Trimming removes spaces only, so tabs and line ends stay. Apart from Upper, which follows code
 * page 1252, the functions work byte by byte.
 */
#include "state/text.h"

#include "platform/encoding.h"

namespace vont {

std::string LTrim(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return std::string(s.substr(i));
}

std::string RTrim(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return std::string(s.substr(0, n));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string RemoveBlanks(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
  // An empty search text is found at every position, so the loop would never end.
  if (from.empty()) return s;
  std::size_t pos = 0;
  while ((pos = s.find(from, pos)) != std::string::npos) {
    s.replace(pos, from.size(), to);
    // Skips the inserted text, so a replacement that contains the search text is not replaced
    // again: "a" to "aa" turns "ba" into "baa".
    pos += to.size();
  }
  return s;
}

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

std::string Mid(std::string_view s, std::size_t start1, std::size_t length) {
  if (start1 == 0) start1 = 1;
  // Past the end substr would throw; a length that runs over is simply cut.
  if (start1 > s.size()) return {};
  return std::string(s.substr(start1 - 1, length));
}

std::string Left(std::string_view s, std::size_t n) { return std::string(s.substr(0, n)); }

std::string Right(std::string_view s, std::size_t n) {
  if (n >= s.size()) return std::string(s);
  return std::string(s.substr(s.size() - n));
}

std::string JoinFields(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) line += ',';
    line += fields[i];
  }
  return line;
}

std::vector<std::string> SplitTrimmedFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t comma = line.find(',', start);
    fields.push_back(Trim(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
    // Leaving only after the push keeps an empty last field: "A, B," gives "A", "B" and "".
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return fields;
}

std::string Upper(std::string_view s) { return UpperCp1252(std::string(s)); }

}  // namespace vont
