/*
 * Puts the marks of a marker file into the bottle rows of the cast table. ParseMarkerLines fills
 * the rows first and tells the faults afterwards.
 */
#include "ctd/marker_file.h"

#include <algorithm>

namespace vont {

void FillMarkerRows(const BottleMarks& marks, StringTable& table, Prompter& prompter) {
  for (int i = 0; i < marks.marksAbove24; ++i) prompter.Message("More than 24 markers...");
  for (const BottleMark& mark : marks.marks) {
    // Clearing first keeps values of an earlier mark out of the columns skipped below.
    table.ClearRow(mark.number);
    table.Set(mark.number, 1, mark.numberText);
    table.Set(mark.number, 2, mark.time);
    for (int k = 3; k <= 20; ++k)
      if (marks.columns.starts[k] >= 1) table.Set(mark.number, k, mark.fields[std::size_t(k)]);
  }
}

void ParseMarkerLines(const std::vector<std::string>& lines, int lastIndex, StringTable& table,
                      Prompter& prompter, const std::string& fileName) {
  // lastIndex is inclusive: 5 takes up to six lines, a negative one none.
  std::size_t count = lastIndex < 0 ? 0 : std::min(lines.size(), std::size_t(lastIndex) + 1);
  BottleMarks marks = ParseBottleMarks(std::vector<std::string>(lines.begin(), lines.begin() + long(count)));
  FillMarkerRows(marks, table, prompter);
  if (!marks.faults.empty()) prompter.Message(CtdFaultText(CtdFileKind::Marker, fileName, marks.faults), "VONT", Icon::Warning);
}

}  // namespace vont
