#include "ctd/hdr_file.h"

#include "state/field_helpers.h"
#include "state/number.h"
#include "state/text.h"
#include "state/vessel_tables.h"

namespace vont {
namespace {

// The text after the first mark and the one character that follows it; "" without the mark.
std::string AfterMark(const std::string& line, char mark) {
  std::size_t p = line.find(mark);
  if (p == std::string::npos) return {};
  return Mid(line, p + 3);
}

}  // namespace

std::string DecimalDegrees(const std::string& text, std::size_t degreeChars, std::size_t minutesAt,
                           std::string_view pattern) {
  double deg = Val(Left(text, degreeChars));
  double min = Val(Mid(text, minutesAt, 6));
  return Format(deg + min / 60.0, pattern);
}

std::string ReplaceCastFolder(const std::string& path, std::string_view from, std::string_view to) {
  std::size_t p = path.rfind(from);
  if (p == std::string::npos) return path;
  return path.substr(0, p) + std::string(to) + path.substr(p + from.size());
}

void SplitStationText(const std::string& station, std::string& line, std::string& sta) {
  // The text before the first blank is the survey line, the text after it the station; a
  // text without a blank is both. (Cutting equal lengths from both ends, as older versions
  // did, breaks as soon as the two numbers differ in length: "80 60.0" gave "80 6".)
  std::size_t b = station.find(' ');
  if (b == std::string::npos) {
    line = station;
    sta = station;
    return;
  }
  line = Trim(station.substr(0, b));
  sta = Trim(station.substr(b + 1));
}

void ParseHdrLines(ProgramState& st, const std::vector<std::string>& lines, int lastIndex, StringTable& table) {
  table.Set(0, 1, " 0");
  int last = std::min(lastIndex, static_cast<int>(lines.size()) - 1);
  for (int i = 1; i <= last; ++i) {
    const std::string& line = lines[std::size_t(i)];
    std::string up = Upper(line);
    if (Contains(up, "UPLOAD TIME")) {
      table.Set(0, 2, AfterMark(line, '='));
      st.CastTimeLocal = table.Get(0, 2);
    }
    if (Contains(up, "NMEA LATITUDE ")) table.Set(0, 3, AfterMark(line, '='));
    if (Contains(up, "NMEA LONGITUDE ")) table.Set(0, 4, AfterMark(line, '='));
    if (Contains(up, "UTC")) table.Set(0, 5, AfterMark(line, '='));
    if (Contains(up, "SHIP:")) {
      std::string name, code;
      VesselFromHeader(line, name, code);
      table.Set(0, 6, name);
      table.Set(0, 7, code);
    }
    if (Contains(up, "CRUISE")) table.Set(0, 8, Trim(AfterMark(line, ':')));
    if (Contains(up, "STATION:")) {
      std::size_t c = line.find(':');
      std::string station = Trim(line.substr(c + 1));
      table.Set(0, 9, station);
      SplitStationText(station, st.EventFields[2], st.EventFields[3]);
    }
    if (Contains(up, "CAST:")) {
      table.Set(0, 10, AfterMark(line, ':'));
      st.EventFields[16] = table.Get(0, 10);
    }
    if (Contains(up, "OPERATOR")) table.Set(0, 11, AfterMark(line, ':'));
    if (Contains(up, "CAST TYPE")) {
      table.Set(0, 12, AfterMark(line, ':'));
      st.EventFields[15] = table.Get(0, 12);
    }
  }
}

void ReadHdrTimes(Context& cx, const std::string& headerPath) {
  ProgramState& st = cx.state;
  std::string path = headerPath;
  if (!cx.files.FileExists(path)) {
    path = ReplaceCastFolder(path, "\\CTD\\", "\\MRK\\");
    if (!cx.files.FileExists(path)) return;
  }
  auto lines = cx.files.ReadLines(path);
  if (!lines) return;
  std::string lat, lon;
  bool haveLat = false, haveLon = false;
  // The start of the cast as this header gives it; without its time lines the fields stay
  // empty, rather than showing the times an earlier station left in CastTimeLocal/CastTimeUtc.
  std::string startLocal;
  std::optional<DateTime> startUtc;
  for (const std::string& line : *lines) {
    if (Contains(line, "Station:")) continue;
    if (Contains(line, "UpLoad")) {
      std::size_t eq = line.find('=');
      st.CastTimeLocal = eq == std::string::npos ? std::string() : line.substr(eq + 1);
      if (auto t = ParseDateTime(st.CastTimeLocal)) {
        st.CastTimeLocal = FormatDate(*t, "DD-MMM-YYYY HH:MM:SS");
        std::string stamp;
        int minute = 0;
        PstToUtcStamp(*t, stamp, minute, "0");
        st.CastTimeUtc = ParseDateTime(stamp);
        startUtc = st.CastTimeUtc;
      }
      startLocal = st.CastTimeLocal;
    } else if (Contains(line, "NMEA UTC")) {
      if (auto t = ParseDateTime(Right(line, 21))) st.CastTimeUtc = startUtc = *t;
    } else {
      std::string up = Upper(line);
      if (!haveLat && Contains(up, "NMEA LATITUDE")) {
        lat = Right(line, 10);
        haveLat = true;
      } else if (!haveLon && Contains(up, "NMEA LONGITUDE")) {
        lon = Right(line, 11);
        haveLon = true;
      }
    }
  }
  st.CastTable.Set(1, 1, startLocal);
  st.CastTable.Set(1, 2, startUtc ? FormatDate(*startUtc, "DD-MMM-YYYY HH:MM:SS") : std::string());
  st.CastTable.Set(1, 3, lat);
  st.CastTable.Set(1, 4, lon);
  if (st.UseHdrInfo) {
    Form& f = cx.main();
    f["Text1(6)"].text = lat;
    f["Text1(7)"].text = lon;
  }
}

void ReadNavFile(Context& cx, const std::string& path) {
  ProgramState& st = cx.state;
  if (!st.UseHdrInfo || !cx.files.FileExists(path)) return;
  auto lines = cx.files.ReadLines(path);
  if (!lines || lines->size() < 2) return;  // no position line: nothing to take
  std::vector<std::string> fields;
  SplitFields((*lines)[1], fields, ',', 5, cx.prompter);
  auto utc = ParseDateTime(fields[0]);
  if (!utc) {
    cx.prompter.Message("The navigation file " + path + " has no readable date-time on its second line.");
    return;
  }
  st.CastTimeUtc = *utc;
  st.EventFields[8] = DecimalDegrees(Trim(fields[1]), 2, 4, "0.00000");
  st.EventFields[9] = DecimalDegrees(Trim(fields[2]), 3, 5, "0.00000");
  st.EventFields[13] = FormatDate(*utc, "DD-MMM-YYYY");
  st.EventFields[14] = FormatDate(*utc, "HH:MM:SS");
  std::string stamp;
  int minute = 0;
  UtcToPstStamp(stamp, *utc, minute, "0");
  st.CastTimeLocal = stamp;
  st.EventFields[6] = Left(stamp, 11);
  st.EventFields[7] = Right(stamp, 8);
}

}  // namespace vont
