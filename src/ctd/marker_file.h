#pragma once
#include <string>
#include <vector>

#include "ctd/bottle_marks.h"
#include "platform/prompter.h"
#include "state/string_table.h"

namespace vont {

// The bottle rows of the cast table (rows 1 to 26, the row equal to the mark number) from the
// marks of a marker file: field 1 the mark number as two characters, field 2 its time, fields 3
// to 20 its values. "More than 24 markers..." for each mark above 24.
void FillMarkerRows(const BottleMarks& marks, StringTable& table, Prompter& prompter);

// The same from the lines of a marker file, 0 to lastIndex: index 1 the column-name line, from
// index 2 on each mark line followed by its data line; what is wrong with them is told in one
// message naming fileName.
void ParseMarkerLines(const std::vector<std::string>& lines, int lastIndex, StringTable& table,
                      Prompter& prompter, const std::string& fileName);

}  // namespace vont
