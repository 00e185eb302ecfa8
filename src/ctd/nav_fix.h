#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ctd/ctd_text.h"
#include "state/date_time.h"

namespace vont {

// The navigation file (.NAV) of a CTD cast, read once into what its users take from it: the
// cast's time and position for the import and the CTD-at-depth row of the cast table and
// the rosette position of the station-cast summary. Only its second line is used:
// "Jul 05 2007 15:20:10,  32 50.1234, 117 20.4560,  0.3, 271" (UTC date-time, latitude and
// longitude as degrees and minutes, then speed and course, which are not used).
struct NavFix {
  std::string path;              // the program path the file was read from
  std::string line;              // the second line as written ("" when the file has one line)
  std::optional<DateTime> utc;   // its first field read as a date-time (UTC)
  std::string latitude;          // its second field, blanks trimmed: "32 50.1234" (DD MM.MMMM, north)
  std::string longitude;         // its third field, blanks trimmed: "117 20.4560" (DDD MM.MMMM, west)
  bool tooManyFields = false;    // the line has more than 5 comma-separated fields
  std::vector<std::string> faults;  // what is wrong with the line (see CtdText)
  bool usable = true;            // false: no second line, no date-time or a position out of range
};


// The navigation file of a file's lines as read.
NavFix ParseNavFix(const std::vector<std::string>& lines);
// The navigation file at path (no fallback to other folders), its faults told; nullopt when it
// is missing or not usable.
std::optional<NavFix> ReadNavFix(Context& cx, const std::string& path);

}  // namespace vont
