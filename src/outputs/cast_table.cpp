/*
 * Builds the lines of the cast table: the fixed header, a station's padded key values and entries
 * of 63 fields that follow the header's order. CollectCastTimes puts times and positions into rows
 * 2 and 3 of the shared CastTable, and BuildCastEntry prints rows 1 to 3 of the table it is
 * handed, so the collecting has to come first. ReadProdoFile cuts the productivity values that
 * fill six of the fields for a PRODO cast.
 */
#include "outputs/cast_table.h"

#include "ctd/bottle_marks.h"
#include "ctd/hdr_file.h"
#include "ctd/nav_fix.h"

#include <vector>

#include "samplelog/sample_log_text.h"
#include "state/field_helpers.h"
#include "state/number.h"
#include "state/text.h"
#include "state/vessel_tables.h"

namespace vont {
namespace {

const std::string kHeader =
    std::string("Cruise,Ship, Line ,Station,Leg,Ord_Occ, Event#,CastType,FtnCode,    StartCast_PST     ,    "
                "StartCast_UTC     ,StartCastLat, StartCastLon,") +
    "   AtDepthDate_PST    ,   AtDepthDate_UTC    ,AtDepthLat, AtDepthLon,   EndCastDate_PST    ,   "
    "EndCastDate_UTC    ,EndCastLat, EndCastLon," +
    "Ttlbts,BotmDp,CartrDp,WavDir, WavHt,WavPrd,WindDr,WindSp,Baromtr,ArTDry,ArTWet, Wea,CldTyp,CldAmt, "
    "Vis,Secc, SurfT,  Wea Remarks  , Portasal ,SalSubStd, SalIAPSO,SalTavStd," +
    "SalOffset,Fluorometr,FlBlank ,PreFlTau,PreAcidR,PstFlTau,PstAcidR,AveFlTau,AveAcidR, O2Stnd, O2Blnk,  LAN "
    ",CivilT,BegInc,EndInc,SpecAct,14CBlk, Int14C , IntChl,PRODO_TUBE_LL";

// Widths of the header names, by field number 1..63.
const std::vector<std::size_t>& HeaderWidths() {
  // Worked out once, on the first call, by cutting kHeader at its commas. The 0 in front makes the
  // index equal the field number: widths[1] is 6, the length of "Cruise".
  static const std::vector<std::size_t> widths = [] {
    std::vector<std::size_t> w{0};
    std::size_t start = 0;
    for (;;) {
      std::size_t comma = kHeader.find(',', start);
      w.push_back((comma == std::string::npos ? kHeader.size() : comma) - start);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    return w;
  }();
  return widths;
}

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

}  // namespace

std::string StationKey(const std::string& sta) {
  if (sta.size() >= 5) return sta;
  // Compared as a number: 120 takes the zeros and becomes "00120", while 26.7 takes the blank and
  // becomes " 26.7".
  if (Val(sta) > 99) return Padded(sta, 5, "L", "0");
  return Padded(" " + sta, 5, "R", "0");
}

StationKeys ComputeStationKeys(Context& cx) {
  MainForm& f = cx.main();
  // The boxes' commas are written as ";", so that no line gains a column.
  auto box = [](const Control& c) { return NoCommas(c.text); };
  StationKeys k;
  // Upper-casing comes first so that the prefix is found however it was typed. A rest of "93"
  // becomes "0093".
  k.cruise = Padded(ReplaceAll(Upper(box(f.ExpeditionBox())), "VASTRIN ", ""), 4, "L", "0");
  k.line = Padded(box(f.Line()), 4, "L", "0");
  k.station = StationKey(box(f.Station()));
  k.orderOcc = Padded(box(f.ProcBox()), 3, "L", "0");
  k.event = Padded(box(f.EventBox()), 5, "L", "S");
  k.date = Padded(Trim(box(f.DateBox())), 11, "L", "S");
  k.time = Padded(Trim(box(f.TimeBox())), 8, "L", "S");
  return k;
}

std::string CollectCastTimes(Context& cx, const std::string& markerPath, const std::string& navPath) {
  ProgramState& st = cx.state;
  StringTable& ct = st.CastTable;
  const std::string markerFile = CastFileOrMrk(cx.files, markerPath);
  auto marks = ReadBottleMarks(cx, markerFile);
  if (!marks) {
    // A marker file that is there but not usable was told of by its reader.
    if (!cx.files.FileExists(markerFile)) cx.prompter.Message("No mrk found...");
    // The navigation file is not read in this case, so no fix goes into row 2.
    return {};
  }
  // Set by the fix, if there is one, and then written with each mark's times; this is why the
  // navigation file is read before the marks are gone through. With UseHdrInfo they stay empty
  // here.
  std::string lat, lon;  // position texts of the marks
  if (cx.files.FileExists(navPath)) {
    if (st.UseHdrInfo) {
      ReadNavFile(cx, navPath);
    } else if (auto nav = ReadNavFix(cx, navPath)) {
      std::string local, utc;
      // Without a UTC time both stamps stay empty, and mark 1 may then still fill row 2 below.
      if (nav->utc) {
        int minute = 0;
        UtcToPstStamp(local, *nav->utc, minute, "0");
        utc = FormatDate(*nav->utc, "DD-MMM-YYYY HH:MM:SS");
      }
      lat = DecimalDegrees(SplitDegreesMinutes(nav->latitude), "00.00000");
      lon = DecimalDegrees(SplitDegreesMinutes(nav->longitude), "000.00000");
      ct.Set(2, 1, local);
      ct.Set(2, 2, utc);
      ct.Set(2, 3, lat);
      ct.Set(2, 4, lon);
    }
  }
  std::string count;
  for (const BottleMark& mark : marks->marks) {
    // Taken before the skip below, so a cast with marks 1 to 20 returns "20" although its times
    // stop at mark 9.
    count = Trim(mark.numberText);
    // Only a mark of one digit gives its time (so the end of the cast is mark 9 at most).
    if (mark.number > 9) continue;
    std::string local, utc;
    if (auto t = ParseDateTime(mark.time)) {
      local = FormatDate(*t, "DD-MMM-YYYY HH:MM:SS");
      int minute = 0;
      PstToUtcStamp(*t, utc, minute, "2");
    }
    // Mark 1 goes to row 2 only while that row has no local time; a fix, or a time left there
    // earlier, sends it to row 3. The other marks overwrite row 3 in turn, so the last one written
    // stays. With marks 1 to 6 and no fix, row 2 holds mark 1 and row 3 ends with mark 6.
    int row = !ct.Get(2, 1).empty() || mark.number != 1 ? 3 : 2;
    ct.Set(row, 1, local);
    ct.Set(row, 2, utc);
    ct.Set(row, 3, lat);
    ct.Set(row, 4, lon);
  }
  return count;
}

ProdoValues ReadProdoFile(Context& cx, const std::string& path) {
  auto lines = cx.files.ReadLines(path).value_or(std::vector<std::string>{});
  if (lines.size() < 2)
    cx.prompter.Message("The productivity file " + path + " has " + std::to_string(lines.size()) +
                            " of its 2 lines; the missing values are left blank.",
                        "VONT", Icon::Warning);
  std::string l1 = lines.size() > 0 ? lines[0] : std::string();
  std::string l2 = lines.size() > 1 ? lines[1] : std::string();
  struct Cut {
    const std::string* line;
    std::size_t start, length;
  };
  // Entry 0 is a filler so that the index is the value's number. Values 1 to 6 come from the first
  // line, 7 to 13 from the second.
  const Cut cuts[14] = {{&l1, 0, 0},  {&l1, 1, 4},  {&l1, 6, 4},  {&l1, 11, 4}, {&l1, 16, 4},
                        {&l1, 21, 5}, {&l1, 27, 5}, {&l2, 1, 1},  {&l2, 3, 4},  {&l2, 8, 4},
                        {&l2, 13, 4}, {&l2, 18, 4}, {&l2, 23, 5}, {&l2, 29, 4}};
  ProdoValues v{};
  for (int i = 1; i <= 13; ++i) {
    const Cut& c = cuts[i];
    // A cut of "1234" becomes " 1234 ". Value 12 is one wider because it goes into field 59,
    // SpecAct, whose name has 7 characters; the other printed values have names of 6.
    v[static_cast<std::size_t>(i)] = Padded(Mid(*c.line, c.start, c.length) + " ", i == 12 ? 7 : 6, "L", "S");
  }
  return v;
}

std::string VesselField(const std::string& vesselText) {
  std::string code = VesselCode(vesselText);
  return code.empty() ? Blanks(4) : " " + code + " ";
}

const std::string& CastTableHeader() { return kHeader; }

std::string BuildCastEntry(const StationKeys& keys, const std::string& vesselField, const std::string& leg,
                           const std::string& castType, const StringTable& castTable,
                           const std::string& bottleCount, const std::optional<ProdoValues>& prodo) {
  const auto& widths = HeaderWidths();
  std::vector<std::string> f;
  f.push_back(" " + keys.cruise + " ");
  f.push_back(vesselField);
  f.push_back(" " + keys.line + " ");
  f.push_back(" " + keys.station);
  f.push_back(Padded(leg, 3, "L", "S") + " ");
  f.push_back("  " + keys.orderOcc + "  ");
  f.push_back(" " + keys.event + " ");
  f.push_back(Padded(castType, 7, "L", "S"));
  f.push_back(Blanks(8));
  // The rows are the start, depth and end of the cast, the columns PST, UTC, latitude and
  // longitude. Together they make fields 10 to 21, in the order of the header.
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 4; ++c) f.push_back(" " + castTable.Get(r, c) + " ");
  f.push_back(Padded(Trim(bottleCount) + " ", 6, "L", "S"));
  // Not filled here, but blanked to the header's widths so that the columns stay aligned.
  for (std::size_t n = 23; n <= 54; ++n) f.push_back(Blanks(widths[n]));
  bool withProdo = prodo && Upper(castType) == "PRODO";
  // Subtracting 47 turns fields 55 to 60 into values 8 to 13; values 1 to 7 are not printed.
  for (std::size_t n = 55; n <= 60; ++n) f.push_back(withProdo ? (*prodo)[n - 47] : Blanks(widths[n]));
  f.push_back(Blanks(8));
  f.push_back(Blanks(7));
  // The empty field 63 gives the line its closing comma.
  f.push_back({});
  return JoinFields(f);
}

}  // namespace vont
