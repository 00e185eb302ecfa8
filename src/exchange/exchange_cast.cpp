/*
 * Turns a saved station into the cast and bottle records of an exchange file. BuildExchangeCast
 * drives the work: it settles station key, time and position first and gives up without a time or
 * a position. It then walks the bottle rows, drops those without a usable sample number or a
 * pressure, and has the helpers work out CTD values, sample flags and the bottle flag. Values
 * travel as text, with -999 for a missing one. Gaps and dropped bottles go to the caller's notes,
 * the reason for giving up to refusal.
 */
#include "exchange/exchange_cast.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <set>

#include "exchange/exchange_settings.h"
#include "exchange/pressure.h"
#include "state/date_time.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

// Grid columns of the sample log.
enum Column { kNiskin = 0, kSample = 1, kDepth = 2, kMrkT = 3, kMrkS = 4, kFlask = 5, kO2Temp = 6, kSalt = 7,
              kNuts = 8, kChl = 9, kPhyto = 10, kProdo = 11, kDic = 12, kFirstExtra = 13, kLastExtra = 16,
              kComments = 17 };
// Cast log fields of a bottle row (CtdLogTable) and of the event line.
constexpr std::size_t kCastTemperature = 5, kCastSalinity = 6;
constexpr std::size_t kEventLat = 8, kEventLon = 9, kEventUtcDate = 14, kEventUtcTime = 15;
// Sample log header fields.
constexpr std::size_t kHeaderDate = 5, kHeaderTime = 6, kHeaderLat = 7, kHeaderLon = 8, kHeaderLine = 9,
                      kHeaderStation = 10, kHeaderCastType = 11;
// A fixed offset, without daylight saving time: 20:30 PST becomes 04:30 UTC of the next day.
constexpr int kPstOffsetSeconds = 8 * 3600;

// The result is used as an index without a check, so a name passed here has to be spelled as in
// kSampleParameters.
std::size_t Param(const char* name) {
  for (std::size_t i = 0; i < kParameterCount; ++i)
    if (std::strcmp(kSampleParameters[i].name, name) == 0) return i;
  return kParameterCount;  // not reached for the names below
}

// Lets a short header or cast line read as blank fields. The reference points into v or to the
// static empty string, so it must not outlive v.
const std::string& At(const std::vector<std::string>& v, std::size_t i) {
  static const std::string none;
  return i < v.size() ? v[i] : none;
}

// Any text but blanks counts as a sample, a "0" included.
bool Drawn(const std::string& cell) { return !Trim(cell).empty(); }

// A cell text fit for one comment line: no line breaks or other control characters.
std::string OneLine(const std::string& text) {
  std::string out;
  // The cast keeps bytes above 127, which are negative where char is signed, from being taken for
  // control characters.
  for (char c : text) out += static_cast<unsigned char>(c) < 32 ? ' ' : c;
  return Trim(out);
}

// A word of a column title, in upper case, and the parameter it stands for. Param finds the
// parameter by its text, so both spellings must agree.
struct TitleWord {
  const char* word;
  const char* param;
};
// Words are compared whole, so each spelling needs its own entry; several may lead to one
// parameter.
constexpr TitleWord kTitleWords[] = {
    {"HPLC", "HPLC"},     {"POC", "POC"},       {"PON", "PON"},       {"C13", "DELC13"},  {"13C", "DELC13"},
    {"D13C", "DELC13"},   {"DELC13", "DELC13"}, {"NH4", "NH4"},       {"AMMONIUM", "NH4"}, {"AMMONI", "NH4"},
    {"O18", "DELO18"},    {"18O", "DELO18"},    {"DELO18", "DELO18"}, {"TOC", "TOC"},     {"DOC", "DOC"},
    {"FCM", "FCM"},       {"DNA", "DNA"},       {"PH", "PH_TOT"},     {"TA", "ALKALI"},   {"ALK", "ALKALI"},
    {"ALKALINITY", "ALKALI"}, {"DIC", "TCARBN"}, {"TCO2", "TCARBN"},
};

// The drawn state of one bottle row, kind by kind, and what of it goes to comments.
struct RowSamples {
  SampleFlags flags{};
  bool any = false;                      // any sample of any kind drawn
  std::vector<std::string> unmapped;     // drawn kinds without a parameter: "Prodo sample 1ABC"
};

// Sets the flags from the fixed columns first, then from the extra columns by their titles, so an
// extra column can add to a parameter that a fixed one has set.
RowSamples SamplesOfRow(const SavedStation& s, const std::vector<std::string>& row) {
  RowSamples out;
  auto set = [&](const char* name, bool drawn) {
    // Drawn wins whatever the order of the columns: 1 replaces any flag, while 9 is set only over
    // 0. An empty second column thus leaves a 1 as it is, and an empty extra DIC column leaves the
    // 5 of an old layout.
    char& f = out.flags[Param(name)];
    if (drawn) f = 1;
    else if (f == 0) f = 9;
  };
  // Either cell is enough: a draw temperature without a flask still counts as an oxygen sample.
  bool o2 = Drawn(row[kFlask]) || Drawn(row[kO2Temp]);
  set("OXYGEN", o2);
  set("SALNTY", Drawn(row[kSalt]));
  for (const char* n : {"SILCAT", "NITRAT", "NITRIT", "PHSPHT"}) set(n, Drawn(row[kNuts]));
  set("CHLORA", Drawn(row[kChl]));
  set("PPHYTN", Drawn(row[kChl]));
  set("PHYTOP", Drawn(row[kPhyto]));
  if (s.oldLayout) out.flags[Param("TCARBN")] = 5;  // the log has no DIC column: not reported
  else set("TCARBN", Drawn(row[kDic]));
  out.any = o2 || Drawn(row[kSalt]) || Drawn(row[kNuts]) || Drawn(row[kChl]) || Drawn(row[kPhyto]) ||
            (!s.oldLayout && Drawn(row[kDic]));
  // Row 0 of the saved log holds the column titles.
  const auto& titles = s.rows[0];
  auto unmapped = [&](int col, const std::string& fallback) {
    if (!Drawn(row[static_cast<std::size_t>(col)])) return;
    std::string title = OneLine(titles[static_cast<std::size_t>(col)]);
    out.unmapped.push_back((title.empty() ? fallback : title) + " sample " + OneLine(row[static_cast<std::size_t>(col)]));
  };
  // Prodo has no parameter and so no flag, but it still counts as a sample; otherwise a bottle
  // drawn for it alone would be flagged 9.
  if (Drawn(row[kProdo])) out.any = true;
  unmapped(kProdo, "Prodo");
  for (int c = kFirstExtra; c <= kLastExtra; ++c) {
    const std::string& cell = row[static_cast<std::size_t>(c)];
    std::vector<std::size_t> params = ParametersOfTitle(titles[static_cast<std::size_t>(c)]);
    if (Drawn(cell)) out.any = true;
    // No parameter for the title: the sample is kept as a comment text, and the column number
    // stands in for a blank title.
    if (params.empty()) {
      unmapped(c, "column " + std::to_string(c));
      continue;
    }
    for (std::size_t p : params) set(kSampleParameters[p].name, Drawn(cell));
  }
  return out;
}

// The first match decides, so the order of the tests matters: a remark with both LEAK and MISTRIP
// gives 4, and a leaking bottle without samples gives 3, not 9. The comment must come in upper
// case, like the words it is searched for.
int BottleFlag(const std::string& upperComment, bool niskinKnown, bool anyDrawn) {
  if (!niskinKnown) return 1;  // nothing known of the bottle: its number is missing
  if (Contains(upperComment, "MISTRIP")) return 4;
  for (const char* w : {"LEAK", "AJAR", "OPEN"})
    if (Contains(upperComment, w)) return 3;
  for (const char* w : {"QUEST", "LANY"})
    if (Contains(upperComment, w)) return 7;
  if (!anyDrawn) return 9;
  return 2;
}

// The cast's UTC date and time, from the CTD-at-depth time the header boxes hold (PST), else
// from the cast log's event line (UTC).
bool CastTime(const SavedStation& s, std::string& date, std::string& time) {
  std::optional<DateTime> utc;
  std::string d = At(s.header, kHeaderDate), t = At(s.header, kHeaderTime);
  if (!d.empty() && !t.empty())
    if (auto local = ParseDateTime(d + " " + t)) utc = local->AddSeconds(kPstOffsetSeconds);
  // Reached when a header box is blank and also when the two do not read as a date-time.
  if (!utc) {
    std::string ud = At(s.castEvent, kEventUtcDate), ut = At(s.castEvent, kEventUtcTime);
    if (!ud.empty() && !ut.empty()) utc = ParseDateTime(ud + " " + ut);
  }
  if (!utc) return false;
  // Adding half a minute and then leaving out the seconds rounds the time. The date is taken after
  // that, because 23:59:40 becomes 00:00 of the next day.
  DateTime m = utc->AddSeconds(30);  // to the nearest minute
  date = FormatDate(m, "YYYY") + FormatDate(m, "MM") + FormatDate(m, "DD");
  time = Format(m.Hour(), "00") + Format(m.Minute(), "00");
  return true;
}

bool CastPosition(const SavedStation& s, std::string& lat, std::string& lon) {
  auto la = DecimalPosition(At(s.header, kHeaderLat), 90), lo = DecimalPosition(At(s.header, kHeaderLon), 180);
  // One unusable coordinate replaces both, so latitude and longitude come from the same source.
  if (!la || !lo) {
    la = DecimalPosition(At(s.castEvent, kEventLat), 90);
    lo = DecimalPosition(At(s.castEvent, kEventLon), 180);
  }
  if (!la || !lo) return false;
  lat = *la;
  lon = *lo;
  return true;
}

// A CTD value of bottle row r: its cast log row, else the marker cell, as the station file
// takes it; "-999" when neither holds one.
std::string CtdValue(const SavedStation& s, std::size_t r, std::size_t castField, int cell) {
  // Zero counts as no value in both places: a cast log value of 0 falls through to the marker
  // cell, and a 0 there gives "-999".
  if (r < s.castRows.size()) {
    const std::string& v = At(s.castRows[r], castField);
    if (Val(v) != 0)
      if (auto n = ExchangeNumber(v)) return *n;
  }
  const std::string& m = s.rows[r][static_cast<std::size_t>(cell)];
  if (Val(m) != 0)
    if (auto n = ExchangeNumber(m)) return *n;
  return "-999";
}

}  // namespace

// The result holds indexes into kSampleParameters in the order of the title's words, without
// repeats: "POC; PON" gives two, "13C DELC13" one.
std::vector<std::size_t> ParametersOfTitle(const std::string& title) {
  std::vector<std::size_t> out;
  std::string upper = Upper(title), word;
  // Ends the current word and starts a new one, whether or not it was found. Two separators in a
  // row only pass an empty word, which matches no entry.
  auto take = [&] {
    for (const TitleWord& w : kTitleWords)
      if (word == w.word) {
        std::size_t p = Param(w.param);
        if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
      }
    word.clear();
  };
  for (char c : upper) {
    if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 128) word += c;
    else take();
  }
  // The last word has no separator behind it to end it.
  take();
  return out;
}

// Digits are gathered from the whole text, and the last letter decides the cast. "012" and "012A"
// therefore give the same pair, so a caller with several stations has to check for duplicates.
void StationKey(const std::string& orderOcc, std::string& stnnbr, int& castno) {
  std::string digits;
  char letter = 0;
  for (char c : orderOcc) {
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    else if (std::isalpha(static_cast<unsigned char>(c))) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  // Leading zeros dropped as text: a station typed with many digits is no number to overflow.
  std::size_t first = digits.find_first_not_of('0');
  // "012" gives "12" and "000" gives "0"; a text without digits stays empty for the step below.
  stnnbr = first == std::string::npos ? (digits.empty() ? std::string() : "0") : digits.substr(first);
  if (stnnbr.empty()) {  // no digits at all: the name's letters, digits and underscores
    for (char c : orderOcc)
      if (IsExchangeIdentifier(std::string(1, c))) stnnbr += c;
    if (stnnbr.empty()) stnnbr = "0";
  }
  // Without a letter, letter is 0 and the cast is 1, the same as for A; C gives 3.
  castno = letter > 'A' ? letter - 'A' + 1 : 1;
}

// A plain number keeps its digits as written, so its precision does not change: "+.50" becomes
// "0.50" and "-5." becomes "-5".
std::optional<std::string> ExchangeNumber(const std::string& text) {
  std::string t = Trim(text);
  if (t.empty() || !IsNumeric(t)) return std::nullopt;
  bool plain = true;
  std::size_t start = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  int points = 0;
  for (std::size_t i = start; i < t.size(); ++i) {
    if (t[i] == '.') ++points;
    else if (!std::isdigit(static_cast<unsigned char>(t[i]))) plain = false;
  }
  // Whatever is numeric but not plain digits with one point goes through Val and gets four
  // decimals: "1.5E1" becomes "15.0000".
  if (!plain || points > 1 || start == t.size()) return Format(Val(t), "0.0000");  // an exponent
  std::string sign = t[0] == '-' ? "-" : "";
  std::string body = t.substr(start);
  if (body[0] == '.') body = "0" + body;
  if (body.back() == '.') body.pop_back();
  return sign + body;
}

std::optional<std::string> DecimalPosition(const std::string& text, double limit) {
  std::string t = Upper(Trim(text));
  double sign = 1;
  // The letter gives the sign and is cut off: "117 30.20 W" leaves "117 30.20" and ends as
  // -117.5033.
  if (!t.empty() && (t.back() == 'N' || t.back() == 'S' || t.back() == 'E' || t.back() == 'W')) {
    if (t.back() == 'S' || t.back() == 'W') sign = -1;
    // Trimmed again because a blank left from "117.5 W" would make the number look like degrees
    // and minutes.
    t = Trim(t.substr(0, t.size() - 1));
  }
  if (t.empty()) return std::nullopt;
  double value;
  std::size_t blank = t.find(' ');
  if (blank == std::string::npos) {
    if (!IsNumeric(t)) return std::nullopt;
    value = Val(t);
  } else {
    std::string deg = t.substr(0, blank), min = Trim(t.substr(blank + 1));
    if (!IsNumeric(deg) || !IsNumeric(min) || Val(min) < 0 || Val(min) >= 60) return std::nullopt;
    double d = Val(deg);
    value = std::fabs(d) + Val(min) / 60;
    // The minutes are added to the size of the degrees before the sign is applied, so "-117 30" is
    // -117.5, not -116.5. The test for "-" catches "-0 30", whose degrees do not compare below
    // zero.
    if (d < 0 || Trim(deg)[0] == '-') value = -value;
  }
  value *= sign;
  // Written as a negation so that a value that is not a number is refused too.
  if (!(std::fabs(value) <= limit)) return std::nullopt;
  std::string out = Format(value, "0.0000");
  // A tiny negative value such as -0.00001 rounds to "-0.0000"; the sign is dropped.
  if (out == "-0.0000") out = "0.0000";
  return out;
}

std::optional<ExchangeCast> BuildExchangeCast(const SavedStation& s, std::vector<std::string>& notes,
                                              std::string& refusal) {
  ExchangeCast cast;
  StationKey(s.orderOcc, cast.stnnbr, cast.castno);
  // Both are worked out before the test, so that the refusal can name both when both are missing.
  bool timed = CastTime(s, cast.date, cast.time);
  bool placed = CastPosition(s, cast.latitude, cast.longitude);
  if (!timed || !placed) {
    refusal = std::string("it has no ") + (!timed && !placed ? "cast time and no position" : !timed ? "cast time" : "position");
    return std::nullopt;
  }
  double latitude = Val(cast.latitude);
  std::string where = "station " + s.orderOcc;
  std::string line = OneLine(At(s.header, kHeaderLine)), sta = OneLine(At(s.header, kHeaderStation));
  std::string about = "station " + s.orderOcc;
  if (!line.empty() || !sta.empty()) about += ", line " + line + " station " + sta;
  if (!OneLine(At(s.header, kHeaderCastType)).empty()) about += ", cast type " + OneLine(At(s.header, kHeaderCastType));
  cast.comments.push_back(about);
  if (s.oldLayout) cast.comments.push_back("old-layout sample log without a DIC column: TCARBN not reported (flag 5)");
  bool computed = false;
  std::set<std::string> samples;
  // Row 0 is the title row; r also picks the matching cast log row in CtdValue.
  for (std::size_t r = 1; r <= 24; ++r) {
    const std::vector<std::string>& row = s.rows[r];
    std::string sampno = Trim(row[kSample]);
    if (sampno.empty()) continue;  // no bottle on this row
    std::string bottle = where + " row " + std::to_string(r);
    if (!IsExchangeIdentifier(sampno)) {
      notes.push_back(bottle + ": sample number \"" + sampno + "\" is not letters and digits, bottle left out");
      continue;
    }
    // The insert tests and records in one step: the first row with a sample number keeps it.
    if (!samples.insert(sampno).second) {
      notes.push_back(bottle + ": sample number " + sampno + " a second time, bottle left out");
      continue;
    }
    // This only adds a note; the bottle is still exported.
    if (std::find(s.overlongRows.begin(), s.overlongRows.end(), static_cast<int>(r)) != s.overlongRows.end())
      notes.push_back(bottle + ": its line holds more fields than the title line (a comma in a cell), "
                               "cells taken by position as the load takes them");
    ExchangeBottle b;
    b.sampno = sampno;
    std::string niskin = Trim(row[kNiskin]);
    bool niskinKnown = IsExchangeIdentifier(niskin);
    if (!niskinKnown) notes.push_back(bottle + ": no Niskin number, BTLNBR -999 with flag 1");
    // The pressure at the mark, else from the bottle depth at the cast's latitude.
    int mark = CInt(Val(niskin));
    // The marker pressures are keyed by mark number, taken here from the Niskin text. niskinKnown
    // keeps a row without a Niskin from matching by the number Val makes of its text.
    if (auto it = s.markerPressure.find(mark); niskinKnown && it != s.markerPressure.end()) {
      b.ctdprs = Format(it->second, "0.0");
    } else if (IsNumeric(row[kDepth]) && Val(row[kDepth]) >= 0) {
      b.ctdprs = Format(PressureFromDepth(Val(row[kDepth]), latitude), "0.0");
      computed = true;
    } else {
      notes.push_back(bottle + ": no depth and no CTD pressure, bottle left out");
      continue;
    }
    b.ctdtmp = CtdValue(s, r, kCastTemperature, kMrkT);
    b.ctdsal = CtdValue(s, r, kCastSalinity, kMrkS);
    RowSamples samplesOfRow = SamplesOfRow(s, row);
    b.flags = samplesOfRow.flags;
    std::string comment = OneLine(row[kComments]);
    b.btlFlag = BottleFlag(Upper(comment), niskinKnown, samplesOfRow.any);
    // Flag 9 is given only with a known Niskin, so its number, withheld here, is kept in the
    // comment below.
    b.btlnbr = (b.btlFlag == 1 || b.btlFlag == 9) ? "-999" : niskin;
    if (b.btlFlag == 9) b.comments.push_back("Niskin " + niskin + ", no samples drawn");
    std::string flask = OneLine(row[kFlask]), drawTemp = OneLine(row[kO2Temp]);
    if (!flask.empty() || !drawTemp.empty()) {
      std::string o2 = "O2";
      if (!flask.empty()) o2 += " flask " + flask;
      // Gives "O2 flask 12, draw temperature 15.2 C", or "O2 draw temperature 15.2 C" without a
      // flask.
      if (!drawTemp.empty()) o2 += (flask.empty() ? " " : ", ") + std::string("draw temperature ") + drawTemp + " C";
      b.comments.push_back(o2);
    }
    for (auto& u : samplesOfRow.unmapped) b.comments.push_back(u);
    if (!comment.empty()) b.comments.push_back("remark: " + comment);
    cast.bottles.push_back(std::move(b));
  }
  // Added after the loop because a single depth-based pressure changes the text for the whole
  // cast.
  cast.comments.push_back(computed ? "CTDPRS of bottles without a CTD pressure from their depth at latitude " +
                                         cast.latitude + " (TEOS-10 p_from_z form)"
                                   : "CTDPRS from the marker file's pressure column");
  if (cast.bottles.empty()) {
    refusal = "it has no bottle with a sample number";
    return std::nullopt;
  }
  return cast;
}

}  // namespace vont
