#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "form/context.h"
#include "state/string_table.h"

namespace vont {

// The cast header file (.HDR) and the navigation file (.NAV) of a CTD cast.

struct CastHeader;
struct DegreesMinutes;

// Row 0 of the cast table (the cast header row) from a cast header, and EventFields(2), (3),
// (15), (16) and CastTimeLocal where the header has their lines.
void FillCastHeaderRow(ProgramState& st, const CastHeader& header, StringTable& table);
// Fills row 0 of the cast table (the cast header row) from the header lines 0..lastIndex
// (line 0 is never examined), and EventFields(2), (3), (15), (16) and CastTimeLocal.
void ParseHdrLines(ProgramState& st, const std::vector<std::string>& lines, int lastIndex, StringTable& table);
// The cast's start times and position from its header file (or the same name under \MRK\):
// CastTimeLocal, CastTimeUtc, CastTable row 1 and, when UseHdrInfo is set, the Lat and Lon boxes.
void ReadHdrTimes(Context& cx, const std::string& path);
// When UseHdrInfo is set and the file exists: the cast start from the navigation file's
// second line into CastTimeUtc, CastTimeLocal and EventFields(6), (7), (8), (9), (13), (14).
void ReadNavFile(Context& cx, const std::string& path);

// A position of degrees and minutes as decimal degrees in that number pattern ("0.00000").
std::string DecimalDegrees(const DegreesMinutes& position, std::string_view pattern);

// path with its last from replaced by to: the cast's own folder (CTD\ to LOGS\ or MRK\),
// whatever the folders above it are called. path unchanged when from does not occur.
std::string ReplaceCastFolder(const std::string& path, std::string_view from, std::string_view to);

// The survey line and the station of a header's station text "93.3 26.7".
void SplitStationText(const std::string& station, std::string& line, std::string& sta);

}  // namespace vont
