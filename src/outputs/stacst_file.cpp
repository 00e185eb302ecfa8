/*
 * Builds the two fixed-width records, CTD and ROS, that a station adds to the stacst summary.
 * ReadHeader takes the CTD time, position, line and station from the cast header; ReadMarks takes
 * the ROS time, position and last mark from the marker file, using the navigation file for the
 * position when the marker file has no latitude column. The header is read first because both
 * readers set the cast times in the program state, and values from the marker file may then
 * replace the header's. Values that are not found stay empty and are padded, so later columns keep
 * their place.
 */
#include "outputs/stacst_file.h"

#include <optional>
#include <vector>

#include "ctd/bottle_marks.h"
#include "ctd/cast_header.h"
#include "ctd/hdr_file.h"
#include "ctd/nav_fix.h"
#include "outputs/output_file.h"
#include "outputs/station_writers.h"
#include "samplelog/order_occ.h"
#include "state/field_helpers.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

// One position as the summary writes it: degrees and minutes with the hemisphere letter.
struct Position {
  std::string latDeg, latMin, lonDeg, lonMin;  // 2, 5, 3 and 5 characters
};

// A date and time of a record: ddmmyy and HHMM.
struct Stamp {
  std::string date, time;
};

// The minute is passed separately because UtcStampOf gets it from the conversion, while header
// times already in UTC pass their own. 5 March 2024 at 07:09 gives "050324" and "0709".
Stamp StampOf(const DateTime& t, int minute) {
  return {Format(t.Day(), "00") + Format(t.Month(), "00") + Right(std::to_string(t.Year()), 2),
          Format(t.Hour(), "00") + Format(minute, "00")};
}

// The UTC stamp of a local time, rounded to the minute, as the records take it.
Stamp UtcStampOf(const DateTime& local, const std::string& seconds, std::optional<DateTime>& utcOut) {
  std::string stamp;
  int minute = 0;
  PstToUtcStamp(local, stamp, minute, seconds);
  utcOut = ParseDateTime(stamp);
  // A stamp that does not parse leaves utcOut empty and gives empty texts, which the records show
  // as padding.
  return utcOut ? StampOf(*utcOut, minute) : Stamp{};
}

std::string MinutesText(const std::string& text, const std::string& letter) {
  return Format(Val(text), "00.0") + letter;
}

// Degrees and minutes of a decimal-degree text from the marker file ("-117.3409").
void DecimalPosition(const std::string& text, std::size_t degWidth, const char* positive, const char* negative,
                     std::string& deg, std::string& min) {
  // The sign of the whole number picks the letter, so "-0.5" still counts as negative after its
  // sign is cut off. "-117.3409" gives degrees "117" and .3409 * 60 = 20.454, written "20.5W".
  // Without a decimal point the minutes are "00.0".
  double v = Val(text);
  std::string unsigned_ = text;
  if (!unsigned_.empty() && (unsigned_[0] == '-' || unsigned_[0] == '+')) unsigned_.erase(0, 1);
  std::size_t dot = unsigned_.find('.');
  deg = Padded(unsigned_.substr(0, dot), static_cast<int>(degWidth), "L", "0");
  std::string fraction = dot == std::string::npos ? std::string() : unsigned_.substr(dot);
  min = Format(Val(fraction) * 60.0, "00.0") + (v >= 0 ? positive : negative);
}

// What the header gives the CTD record.
struct HeaderInfo {
  Stamp stamp;
  std::optional<Position> pos;  // filled field by field
  std::string line, station;
};

void ReadStationText(const std::string& text, HeaderInfo& h) {
  std::string t = text;
  // The line ends at the first blank or, when there is none, at the first point. With neither, the
  // whole text is the line and the station stays empty.
  std::size_t cut = t.find(' ');
  if (cut == std::string::npos) cut = t.find('.');
  std::string before = RemoveBlanks(t.substr(0, cut));
  std::string rest = cut == std::string::npos ? std::string() : Trim(t.substr(cut + 1));
  if (!before.empty() && before.back() == '.') before = ReplaceAll(before, ".", "");
  // NormaliseLineStation compares stations with their decimal, so "27" must become "27.0" before
  // the call to be turned into "26.7".
  if (!rest.empty() && !Contains(rest, ".")) rest += ".0";
  NormaliseLineStation(before, rest);
  h.line = before;
  h.station = rest;
}

HeaderInfo ReadHeader(Context& cx, const std::string& path) {
  ProgramState& st = cx.state;
  HeaderInfo h;
  auto header = ReadCastHeader(cx, CastFileOrMrk(cx.files, path));
  if (!header) return h;
  if (header->station) ReadStationText(*header->station, h);
  // Upload times are local and are converted; the other kinds are taken as UTC already. A later
  // time in the list replaces the stamp of an earlier one.
  for (const HeaderTime& t : header->times) {
    if (t.kind == HeaderTime::Kind::Upload) {
      st.CastTimeLocal = t.text;
      if (t.time) h.stamp = UtcStampOf(*t.time, "0", st.CastTimeUtc);
    } else if (t.time) {
      st.CastTimeUtc = t.time;
      h.stamp = StampOf(*t.time, t.time->Minute());
    }
  }
  Position p;
  if (!header->latitude.empty()) {
    DegreesMinutes d = SplitDegreesMinutes(header->latitude);
    p.latDeg = d.degrees;
    p.latMin = MinutesText(Left(d.minutes, 5), d.hemisphere);
  }
  if (!header->longitude.empty()) {
    DegreesMinutes d = SplitDegreesMinutes(header->longitude);
    p.lonDeg = d.degrees;
    p.lonMin = MinutesText(Left(d.minutes, 5), d.hemisphere);
  }
  // One coordinate is enough to make a position; the other one stays blank in the record.
  if (!header->latitude.empty() || !header->longitude.empty()) h.pos = p;
  return h;
}

// What the marker (and navigation) files give the rosette record.
struct MarkerInfo {
  bool found = false;
  Stamp stamp;
  std::optional<Position> pos;
  std::string lastMark;
};

MarkerInfo ReadMarks(Context& cx, const std::string& markerPath, const std::string& navPath) {
  ProgramState& st = cx.state;
  MarkerInfo m;
  auto marks = ReadBottleMarks(cx, CastFileOrMrk(cx.files, markerPath));
  // With found still false the caller does not lend this record the header's position.
  if (!marks) return m;
  m.found = true;
  bool fromNav = false;
  if (marks->columns.latitudeStart < 1) {
    if (auto nav = ReadNavFix(cx, CastFileOrMrk(cx.files, navPath))) {
      DegreesMinutes lat = SplitDegreesMinutes(nav->latitude);
      DegreesMinutes lon = SplitDegreesMinutes(nav->longitude);
      Position p;
      p.latDeg = lat.degrees;
      // Positions from the navigation file get fixed letters, N here and W below; the hemisphere
      // of the split text is not used.
      p.latMin = MinutesText(Left(lat.minutes, 5), "N");
      p.lonDeg = lon.degrees;
      p.lonMin = MinutesText(Left(lon.minutes, 5), "W");
      m.pos = p;
      fromNav = true;
      st.NavPositionUsed = true;
    }
  }
  bool positionsReadable = marks->columns.latitudeStart > 0 && marks->columns.longitudeStart > 0;
  for (const BottleMark& mark : marks->marks) {
    // Set before the skip below, so it ends as the number of the last mark in the file, whichever
    // bottle that is.
    m.lastMark = mark.numberText;
    if (mark.number != 1) continue;
    st.CastTimeLocal = mark.time;
    if (auto local = ParseDateTime(st.CastTimeLocal)) {
      // The rosette time is always the first mark's; CastTimeUtc follows it unless the
      // navigation file gave the station's position.
      std::optional<DateTime> utc;
      m.stamp = UtcStampOf(*local, "2", utc);
      // The flag belongs to the program state, so one already set before this call also keeps
      // CastTimeUtc as it is.
      if (!st.NavPositionUsed) st.CastTimeUtc = utc;
    }
    if (fromNav || !positionsReadable) continue;
    // A first mark without both coordinates leaves the position empty, and the caller then takes
    // the header's.
    if (mark.latitudeText.empty() || mark.longitudeText.empty()) {
      positionsReadable = false;  // no further position is looked for
      continue;
    }
    Position p;
    DecimalPosition(mark.latitudeText, 2, "N", "S", p.latDeg, p.latMin);
    DecimalPosition(mark.longitudeText, 3, "E", "W", p.lonDeg, p.lonMin);
    m.pos = p;
  }
  return m;
}

// A missing position still fills 2 + 5 + 3 + 5 = 15 characters, so the time after it stays in its
// column.
std::string PositionText(const std::optional<Position>& p) {
  Position q = p.value_or(Position{});
  return Padded(q.latDeg, 2, "L", "S") + Padded(q.latMin, 5, "L", "S") + Padded(q.lonDeg, 3, "L", "S") +
         Padded(q.lonMin, 5, "L", "S");
}

std::string StampDate(const Stamp& s) { return Padded(s.date, 6, "L", "S"); }
std::string StampTime(const Stamp& s) { return Padded(s.time, 4, "L", "S"); }

}  // namespace

void NormaliseLineStation(std::string& line, std::string& station) {
  auto is = [&](std::initializer_list<const char*> names) {
    for (const char* n : names)
      if (line == n) return true;
    return false;
  };
  if (is({"93", "93.0"})) {
    line = "93.3";
    if (station == "27.0") station = "26.7";
  } else if (is({"90"})) {
    line = "90.0";
  } else if (is({"87", "86", "87.0"})) {
    line = "86.7";
  } else if (is({"83", "83.0"})) {
    line = "83.3";
    if (station == "41.0") station = "40.6";
  } else if (is({"82", "81", "82.0"})) {
    // Here the station decides the line: "82" with "47.0" gives "81.6" and "46.9", while "82" with
    // "60.0" gives "82.0" and keeps its station.
    if (Val(station) < 55) line = "81.6";
    else if (line.size() == 2) line += ".0";
    if (station == "47.0") station = "46.9";
  } else if (is({"80"})) {
    line = "80.0";
  } else if (is({"77", "76", "77.0"})) {
    line = "76.7";
  } else if (is({"73", "73.0"})) {
    line = "73.3";
  } else if (is({"70"})) {
    line = "70.0";
  } else if (is({"67", "66", "67.0"})) {
    line = "66.7";
  } else if (is({"63", "63.0"})) {
    line = "63.3";
  } else if (is({"60"})) {
    line = "60.0";
  } else if (line.size() == 2) {
    // Any other two-character line only gains its decimal, such as "57" to "57.0".
    line += ".0";
  }
}

void WriteStaCstEntry(Context& cx) {
  // Comes before OrderOccStr is read, since the names of all three input files and the record key
  // are built from it.
  SyncOrderOcc(cx);
  ProgramState& st = cx.state;
  std::string base = st.DataPath + "CTD\\" + st.CruiseYYMM + st.OrderOccStr;
  HeaderInfo h = ReadHeader(cx, base + ".HDR");
  MarkerInfo m = ReadMarks(cx, base + ".MRK", base + ".NAV");
  if (m.found && !m.pos) m.pos = h.pos;  // no position of its own: the cast's

  std::string oo = st.OrderOccStr;
  // Only a double leading zero is shortened: "007" becomes "07", while "012" stays.
  if (Left(oo, 2) == "00") oo = Right(oo, 2);
  std::string key = Padded(Format(Val(cx.main().LegBox().text), "00"), 5, "L", "S") + Padded(oo, 5, "L", "S");
  std::string tail = h.line + Padded(h.station, 6, "L", "S");
  std::string ctd = key + "   01" + StampDate(h.stamp) + "  CTD" + PositionText(h.pos) + StampTime(h.stamp) +
                    std::string(5, ' ') + Padded("CTD DOWN CAST", 19, "R", "S") + tail;
  // The two digits and the 17 characters of the cast kind fill the same 19 as the text of the CTD
  // record, so line and station start in the same column in both.
  std::string marks = m.lastMark.empty() ? std::string("00") : Padded(Trim(m.lastMark), 2, "L", "0");
  std::string kind = Contains(Upper(cx.main().CastType().text), "PR") ? " BTL PRODO-ROS" : " BOTTLE ROSETTE";
  std::string ros = key + "   02" + StampDate(m.stamp) + "  ROS" + PositionText(m.pos) + StampTime(m.stamp) +
                    std::string(5, ' ') + marks + Padded(kind, 17, "R", "S") + tail;

  std::string vessel = Trim(cx.main().VesselBox().text);
  // The prefix is added only when the box does not already hold "RV" in either case.
  if (!Contains(Upper(vessel), "RV")) vessel = "RV " + vessel;
  std::string title = Trim(cx.main().ExpeditionBox().text) + std::string(13, ' ') + vessel + std::string(11, ' ') +
                      RemoveBlanks(Right(cx.main().DateBox().text, 4));

  OutputFile::Target target;
  target.path = st.DataPath + "stacst\\stacst";
  target.localPath = st.ProgPath + st.StudyCode + "stacst";
  target.hint = kNetworkHint;
  target.askExists = false;
  OutputFile file(cx, target);
  if (!file.Open()) return;
  file.Write({title}, {ctd, ros});
}

}  // namespace vont
