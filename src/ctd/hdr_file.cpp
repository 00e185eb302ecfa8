#include "ctd/hdr_file.h"

#include <algorithm>

#include "ctd/cast_header.h"
#include "ctd/nav_fix.h"

#include "state/field_helpers.h"
#include "state/number.h"
#include "state/text.h"
#include "state/vessel_tables.h"

namespace vont {

std::string DecimalDegrees(const DegreesMinutes& position, std::string_view pattern) {
  // The minutes are read to 6 characters (MM.MMM), as the acquisition's own conversion does.
  return Format(Val(position.degrees) + Val(Left(position.minutes, 6)) / 60.0, pattern);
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

void FillCastHeaderRow(ProgramState& st, const CastHeader& h, StringTable& table) {
  table.Set(0, 1, " 0");
  if (const HeaderTime* up = h.Last(HeaderTime::Kind::Upload)) {
    table.Set(0, 2, Mid(up->text, 2));  // without the blank after the "="
    st.CastTimeLocal = table.Get(0, 2);
  }
  table.Set(0, 3, h.latitude);
  table.Set(0, 4, h.longitude);
  if (const HeaderTime* utc = h.LastUtc()) table.Set(0, 5, Mid(utc->text, 2));
  if (h.shipLine) {
    std::string name, code;
    VesselFromHeader(*h.shipLine, name, code);
    table.Set(0, 6, name);
    table.Set(0, 7, code);
  }
  if (h.cruise) table.Set(0, 8, *h.cruise);
  if (h.station) {
    table.Set(0, 9, *h.station);
    SplitStationText(*h.station, st.EventFields[2], st.EventFields[3]);
  }
  if (h.cast) {
    table.Set(0, 10, *h.cast);
    st.EventFields[16] = *h.cast;
  }
  if (h.operatorInitials) table.Set(0, 11, *h.operatorInitials);
  if (h.castType) {
    table.Set(0, 12, *h.castType);
    st.EventFields[15] = *h.castType;
  }
}

void ParseHdrLines(ProgramState& st, const std::vector<std::string>& lines, int lastIndex, StringTable& table) {
  std::size_t count = lastIndex < 0 ? 0 : std::min(lines.size(), std::size_t(lastIndex) + 1);
  FillCastHeaderRow(st, ParseCastHeader(std::vector<std::string>(lines.begin(), lines.begin() + long(count))), table);
}

void ReadHdrTimes(Context& cx, const std::string& headerPath) {
  ProgramState& st = cx.state;
  std::string path = CastFileOrMrk(cx.files, headerPath);
  auto header = ReadCastHeader(cx, path);
  if (!header) return;
  // The start of the cast as this header gives it; without its time lines the fields stay
  // empty, rather than showing the times an earlier station left in CastTimeLocal/CastTimeUtc.
  std::string startLocal;
  std::optional<DateTime> startUtc;
  for (const HeaderTime& t : header->times) {
    if (t.kind == HeaderTime::Kind::Upload) {
      st.CastTimeLocal = t.text;
      if (t.time) {
        st.CastTimeLocal = FormatDate(*t.time, "DD-MMM-YYYY HH:MM:SS");
        std::string stamp;
        int minute = 0;
        PstToUtcStamp(*t.time, stamp, minute, "0");
        st.CastTimeUtc = ParseDateTime(stamp);
        startUtc = st.CastTimeUtc;
      }
      startLocal = st.CastTimeLocal;
    } else if (t.kind == HeaderTime::Kind::NmeaUtc && t.time) {
      st.CastTimeUtc = startUtc = *t.time;
    }
  }
  st.CastTable.Set(1, 1, startLocal);
  st.CastTable.Set(1, 2, startUtc ? FormatDate(*startUtc, "DD-MMM-YYYY HH:MM:SS") : std::string());
  st.CastTable.Set(1, 3, header->latitude);
  st.CastTable.Set(1, 4, header->longitude);
  if (st.UseHdrInfo) {
    MainForm& f = cx.main();
    f.LatitudeBox().text = header->latitude;
    f.LongitudeBox().text = header->longitude;
  }
}

void ReadNavFile(Context& cx, const std::string& path) {
  ProgramState& st = cx.state;
  if (!st.UseHdrInfo) return;
  auto nav = ReadNavFix(cx, path);
  if (!nav) return;  // missing, or not usable (told by the reader): nothing to take
  if (nav->tooManyFields) cx.prompter.Message("Too many fields for routine... Max allowed for this is  5");
  const DateTime utc = *nav->utc;
  st.CastTimeUtc = utc;
  st.EventFields[8] = DecimalDegrees(SplitDegreesMinutes(nav->latitude), "0.00000");
  st.EventFields[9] = DecimalDegrees(SplitDegreesMinutes(nav->longitude), "0.00000");
  st.EventFields[13] = FormatDate(utc, "DD-MMM-YYYY");
  st.EventFields[14] = FormatDate(utc, "HH:MM:SS");
  std::string stamp;
  int minute = 0;
  UtcToPstStamp(stamp, utc, minute, "0");
  st.CastTimeLocal = stamp;
  st.EventFields[6] = Left(stamp, 11);
  st.EventFields[7] = Right(stamp, 8);
}

}  // namespace vont
