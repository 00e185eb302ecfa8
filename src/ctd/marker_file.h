#pragma once
#include <string>
#include <vector>

#include "platform/prompter.h"
#include "state/string_table.h"

namespace vont {

// The bottle marker file (.MRK) of a CTD cast: index 1 the column-name line, from index 2 on
// each mark line followed by its data line. Fills the bottle rows of the cast table (rows
// 1 to 26, the row equal to the mark number). Marks whose number is not 1 to 26 or not a
// number are dropped with one message naming fileName.
void ParseMarkerLines(const std::vector<std::string>& lines, int lastIndex, StringTable& table,
                      Prompter& prompter, const std::string& fileName);

// Where each bottle field starts in the data lines, found in the column-name line:
// starts[k] is the 1-based start of bottle field k (3..20), 0 or less when not read.
struct MarkerColumns {
  int starts[21] = {};
  static constexpr int kWidths[21] = {0, 0, 0, 7, 9, 8, 8, 7, 7, 8, 7, 7, 6, 6, 6, 6, 6, 6, 6, 6, 7};
};
MarkerColumns FindMarkerColumns(const std::string& nameLine);

}  // namespace vont
