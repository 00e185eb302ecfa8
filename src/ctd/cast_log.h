#pragma once
#include <string>
#include <vector>

#include "form/context.h"
#include "state/string_table.h"

namespace vont {

// The cast log of a station (LOGS\ + cruise + station + ".log"): an event line, the cast
// header row and one row per tripped bottle.

// Writes the cast log of the cast whose CTD file names begin with base from its marker,
// header and navigation files. False when nothing was written (a missing file, which sets
// ManualLog, or a failed write, both reported).
bool BuildCastLog(Context& cx, const std::string& base);

// The event line a new cast log begins with, from EventFields.
std::string CastLogEventLine(const ProgramState& st);
// The cast log line of one row of the cast table (fields 1 to 24); "" for a row whose first
// five fields are empty, which is not written.
std::string CastLogRowLine(const StringTable& table, int row);
// Where the cast log of base goes: CTD\ becomes LOGS\, and a cast B goes into the log of
// its station's main cast (the path upper-cased, the letter dropped).
std::string CastLogPathFor(const std::string& base);

}  // namespace vont
