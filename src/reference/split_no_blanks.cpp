/*
 * Collects the fields in one pass with count as the write index; once count leaves the range of
 * fields, fits stays false, so later text is dropped while commas still count.
 */
#include "reference/split_no_blanks.h"

#include <string>

#include "state/text.h"

namespace vont {

bool SplitNoBlanks(std::string_view line, std::vector<std::string>& fields, int& count) {
  if (Trim(line).size() < 3) return true;
  bool fits = count >= 0 && std::size_t(count) < fields.size();
  for (char ch : RTrim(line)) {
    if (ch == ' ') continue;
    if (ch == ',') {
      ++count;
      fits = fits && std::size_t(count) < fields.size();
      if (fits) fields[std::size_t(count)].clear();
      continue;
    }
    if (fits) fields[std::size_t(count)] += ch;
  }
  return fits;
}

}  // namespace vont
