#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ctd/ctd_text.h"
#include "state/date_time.h"

namespace vont {

// The cast header file (.HDR) of a CTD cast, read once into what its users take from it:
// the cast log's header row (import), the start of the cast in the cast table and the CTD
// record of the station-cast summary.
//
// The file has two kinds of lines: "*" lines written by the acquisition software (times and
// the ship's position, "* NMEA Latitude = 32 50.12 N") and "**" lines holding the answers the
// operator typed at the start of the cast ("** Station: 93.3 26.7"). The first line of the file
// (the instrument's title line) is never examined.

// One time line of the acquisition software.
struct HeaderTime {
  enum class Kind {
    Upload,   // "* System UpLoad Time = ...": the local (PST) time the cast started
    NmeaUtc,  // "* NMEA UTC (Time) = ...": the ship's GPS time, UTC
    OtherUtc  // any other line with UTC in it ("* System UTC = ..."), UTC
  };
  Kind kind = Kind::Upload;
  std::string text;              // as written after the "=" (" Jul 05 2007 07:05:12", blank included)
  std::optional<DateTime> time;  // Upload: text read as a date-time; the UTC kinds: the line's last 21 characters
};

struct CastHeader {
  std::string path;  // the program path the header was read from

  // The time lines in the order of the file; where two give the same thing the later wins.
  std::vector<HeaderTime> times;
  // The ship's position at the start, as written after "= " in the first NMEA position lines
  // ("32 50.12 N", "117 20.46 W": degrees, minutes, hemisphere); "" without such a line.
  std::string latitude, longitude;

  // The operator's answers, each from the "**" line whose key (the text before its first colon,
  // blanks trimmed, any case) is the answer's name: Ship, Cruise, Station, Cast, Operator, Cast
  // Type. nullopt when the header has no such line; of two, the later counts.
  std::optional<std::string> shipLine;  // the whole ship answer line ("** Ship: Roger Revelle"): the
                                        // vessel table's keywords are looked for in it (": KM")
  std::optional<std::string> cruise;    // text after the colon, blanks trimmed
  std::optional<std::string> station;   // text after the colon, blanks trimmed: "93.3 26.7" (survey line, station)
  std::optional<std::string> cast;      // text after the colon and the blank that follows it
  std::optional<std::string> operatorInitials;  // likewise
  std::optional<std::string> castType;  // likewise ("ROS", "PRODO")

  // What is wrong with the header (see CtdText): an upload time that is no date-time or a
  // position out of range, each left out.
  std::vector<std::string> faults;

  // The last time line of that kind; nullptr without one.
  const HeaderTime* Last(HeaderTime::Kind kind) const;
  // The last UTC line of either kind; nullptr without one.
  const HeaderTime* LastUtc() const;
};

// The header of a file's lines as read (line 0, the title line, is skipped).
CastHeader ParseCastHeader(const std::vector<std::string>& lines);
// The header file at path (no fallback to other folders), its faults told; nullopt when it is
// missing or not usable.
std::optional<CastHeader> ReadCastHeader(Context& cx, const std::string& path);

}  // namespace vont
