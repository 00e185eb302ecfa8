#pragma once
#include <string>

#include "form/context.h"

namespace vont {

// The ship's event log (events.csv) and the CTD-at-depth file (CTDATDEPTH.csv).

// At cast import: EventPath becomes the cruise's events folder; UseHdrInfo is cleared when the
// cruise's at-depth file exists, else the cast's navigation file is read.
void FindAtDepthSource(Context& cx);
// Fills EventFields from the first line of a cast log, or, when that line is the cast header
// row (it begins with a blank), from the last "CTD" line of the event log, which then
// replaces line. Sets UseHdrInfo.
void SplitEventLine(Context& cx, std::string& line);
// The first count values of a comma-separated text read as the old runtime's Input #
// reads them: blanks around a value dropped, a value in double quotes may hold commas,
// a line end also ends a value. Missing values are empty.
std::vector<std::string> ReadInputValues(const std::string& bytes, std::size_t count);

}  // namespace vont
