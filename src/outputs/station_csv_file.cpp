/*
 * Writes the station's csv file, one line for each grid row with a sample, and the station's
 * entries in the cruise's casts file. WriteStationCsvFiles first collects the cast times, opens
 * both outputs and computes the station keys; DataLine then turns each row into a line. DataLine
 * can also change the cast type and load the productivity values, which is why it shares a
 * StationWrite with its caller and can ask for a further cast entry. The lines are gathered in
 * memory and written after the last row.
 */
#include "outputs/station_csv_file.h"

#include "ctd/hdr_file.h"

#include <optional>
#include <vector>

#include "outputs/cast_table.h"
#include "outputs/bottle_values.h"
#include "outputs/output_file.h"
#include "outputs/station_writers.h"
#include "samplelog/order_occ.h"
#include "samplelog/sample_log_text.h"
#include "state/field_helpers.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

// The spaces are part of the layout: BlankFields measures each name between its commas to get the
// width of the empty field below it.
const std::string kHeader =
    std::string("Cruise, Line ,Station,Ord_Occ, Event ,  Date_PST   , Time_PST , Nis ,Samp , Depth ,StdLvl,DPTHNT,") +
    " Press , T1degC , T2degC ,  TDC ,  TPI ,  SaltB  ,  Salt1  ,  Salt2  ,  SDC ,  SPI ," +
    "   OxB  ,  Ox1  ,  Ox2  ,  ODC ,  OPI ," +
    "  PO4 ,  SIL ,  NO2 ,  NO3 ,  NDC ,  NPI ,  NH3 , NHDC , NHPI ,  N:P ," +
    " Chl-a , Phaeo , CPDC , CPPI , %Light ,  C14A  ,  C14B  , C14AVE ,  C14D  , C14DC, C14PI,  Uptake ," +
    "SCIN_DPM-A,SCN%E-A,SCIN_DPM-B,SCN%E-B,SCIN_DPM-D,SCN%E-D,SCINBLNK,SPECACT," +
    "S-thetaB,S-theta1,S-theta2, StDC ,OxSatB ,OxSat1 ,OxSat2 , OxSDC,   PoTB  ,   PoT1  ,   PoT2  , PoTDC," +
    " DynHtB ,  DynHt , DyHDC,   SVAB  ,    SVA  , SVADC," + "RecInd,O2Flsk,O2DrwT, DIC_Btl# ,   DIC    ,    TA    ," +
    "  OxBuM,  Ox1uM,  Ox2uM, OuMDC, OuMPI," + " VONT Comments           , Additional Comments,     TO_DO";

// Must equal the number of names in the header, because DataLine copies this many fields from a
// list sized by the header.
constexpr int kFields = 89;

// The blank fields of a data line, by field number 1..89: as wide as their header names,
// the OxB field one narrower.
const std::vector<std::string>& BlankFields() {
  // Built once, on the first call. The empty entry at index 0 makes the index of a field equal its
  // number.
  static const std::vector<std::string> blanks = [] {
    std::vector<std::string> b{std::string()};
    std::size_t start = 0;
    for (;;) {
      std::size_t comma = kHeader.find(',', start);
      std::size_t end = comma == std::string::npos ? kHeader.size() : comma;
      b.push_back(std::string(end - start, ' '));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    b[23] = std::string(7, ' ');
    return b;
  }();
  return blanks;
}

bool ContainsAny(const std::string& s, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (Contains(s, w)) return true;
  return false;
}

// Note letters from the comment, after the Prodo letter.
std::string CommentLetters(const std::string& upperComment) {
  // Expects upper case. The order of the tests is the order of the letters, so "TEST, DIC" gives
  // "DT".
  std::string letters;
  if (Contains(upperComment, "DIC")) letters += "D";
  if (Contains(upperComment, "TEST")) letters += "T";
  if (Contains(upperComment, "PARN")) letters += "L";
  if (ContainsAny(upperComment, {"LEAK", "AJAR", "QUEST", "LANY"})) letters += "Q";
  if (Contains(upperComment, "MISTRIP")) letters += "M";
  if (Contains(upperComment, "SKIP")) letters += "S";
  if (Contains(upperComment, "EXTRA")) letters += "X";  // "EXTRAS" or "EXTRA"
  if (ContainsAny(upperComment, {"AJAR", "OPEN", "LANYARD", "LEAK"})) letters += "Q";
  return letters;
}

std::string CleanComment(const std::string& comment) {
  // Commas are replaced before the first character is checked, so a comment that began with a
  // comma loses it: ",DIC" becomes "DIC".
  std::string c = Trim(ReplaceAll(comment, ",", ";"));
  if (!c.empty() && c[0] == ';') c.erase(0, 1);
  return c;
}

// Everything one call works with.
struct StationWrite {
  StationKeys keys;
  std::string vessel;
  std::string leg;
  std::string bottleCount;
  // Filled only when the cast type is PRODO and the file at prodoPath exists, either at the start
  // or after a Yes in DataLine.
  std::optional<ProdoValues> prodo;
  std::string prodoPath;
};

// Starts from the blank fields and fills only those known at this point, so the others keep their
// column width. Sets entryMarked when the cast needs another entry because productivity values
// were loaded during this row.
std::string DataLine(Context& cx, int r, StationWrite& w, bool& entryMarked) {
  Grid& g = cx.grid();
  // A cell's text as a field: its commas written as ";", so that no line gains a column.
  auto cell = [&](int c) { return NoCommas(g.Text(r, c)); };
  Control& castType = cx.main().CastType();
  std::vector<std::string> f = BlankFields();
  const StationKeys& k = w.keys;
  f[1] = " " + k.cruise + " ";
  f[2] = " " + k.line + " ";
  f[3] = " " + k.station + " ";
  f[4] = "  " + k.orderOcc + "  ";
  f[5] = " " + k.event + " ";
  f[6] = " " + k.date + " ";
  f[7] = " " + k.time + " ";
  f[8] = " " + Padded(cell(0), 3, "L", "0") + " ";
  f[9] = " " + Padded(cell(1), 3, "L", "0") + " ";
  f[10] = Padded(cell(2), 6, "L", "S") + " ";
  // The fixed text and the blanks are both six characters wide, like the header name.
  f[11] = IsStandardDepth(g.Text(r, 2)) ? "  OSL " : std::string(6, ' ');
  f[14] = " " + StationTemperature(cx, r) + " ";
  f[19] = " " + StationSalinity(cx, r) + " ";
  f[77] = Padded(cell(5), 5, "L", "S") + " ";
  double drawn = Val(g.Text(r, 6));
  std::string drawnText = "    ";
  // Kept four characters wide: 9.5 gives " 9.5" and 12.3 gives "12.3". Zero or an empty cell
  // leaves four blanks.
  if (drawn > 0) drawnText = (drawn < 10 ? " " : "") + Format(drawn, "0.0");
  f[78] = " " + drawnText + " ";

  std::string letters;
  if (!Trim(g.Text(r, 11)).empty()) {
    letters = "P";
    // After a Yes the cast type is PRODO and later rows do not ask; after a No the next row with
    // text in this column asks again.
    if (Upper(castType.text) != "PRODO") {
      Answer a = cx.prompter.Ask("Cast type is not set as Prodo! Should I change it? Y/N",
                                 "Cast Type is not set as Prodo!", Buttons::YesNo, Icon::Critical);
      if (a == Answer::Yes) {
        castType.text = "PRODO";
        if (cx.files.FileExists(w.prodoPath)) {
          w.prodo = ReadProdoFile(cx, w.prodoPath);
          entryMarked = true;
        }
      }
    }
  }
  f[79] = Padded(cell(12), 10, "R", "S");
  std::string upper = Upper(g.Text(r, 17));
  letters += CommentLetters(upper);
  f[87] = Padded(CleanComment(g.Text(r, 17)), 25, "R", "S");
  // Up to five letters follow a blank and are padded to six, so "PD" becomes " PD" and three
  // blanks. Six or more take the field without the leading blank.
  f[12] = letters.size() < 6 ? Padded(" " + letters, 6, "R", "S") : letters;
  // The words in the comment win over the temperature: a skipped bottle gets 9 even with a drawn
  // temperature above zero. Otherwise a temperature gives 3 and none gives 6.
  char indicator = ContainsAny(upper, {"EXTRA", "SKIP", "TEST"}) ? '9' : drawn > 0 ? '3' : '6';
  f[76] = std::string("    ") + indicator + " ";

  // Leaves out the placeholder at index 0.
  return JoinFields(std::vector<std::string>(f.begin() + 1, f.begin() + 1 + kFields));
}

}  // namespace

const std::string& StationCsvHeader() { return kHeader; }

bool IsStandardDepth(const std::string& depthText) {
  long d = CLng(Val(depthText));
  static constexpr long kDepths[] = {0,   1,   10,  20,  30,   50,   75,   100,  125,  150,  200,  250,  300,  400,
                                     500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1800};
  for (long s : kDepths)
    if (d == s) return true;
  // Beyond the list, every 200 from 2000 to 7000 counts: 2200 does, 2100 does not.
  return d >= 2000 && d <= 7000 && d % 200 == 0;
}

void WriteStationCsvFiles(Context& cx) {
  SyncOrderOcc(cx);
  ProgramState& st = cx.state;
  // Read once, so the date and the time in the backup name belong to the same moment.
  DateTime now = NowLocal(cx);
  std::string date = FormatDate(now, "DD-MMM-YYYY");
  std::string time = ShortTime(now);

  std::string csv = st.DataPath + "csv\\" + st.CruiseYYMM + st.OrderOccStr + ".csv";
  std::string casts = st.DataPath + "csv\\" + st.CruiseYYMM + "casts.csv";
  std::string base = st.DataPath + "CTD\\" + st.CruiseYYMM + st.OrderOccStr;
  StationWrite w;
  w.prodoPath = st.DataPath + "Prodo\\Prd" + st.OrderOccStr;

  // The table lives in the program state; without clearing, times of an earlier station could
  // remain in this one's entry.
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 4; ++c) st.CastTable.Set(r, c, {});
  ReadHdrTimes(cx, base + ".hdr");
  w.bottleCount = CollectCastTimes(cx, base + ".mrk", base + ".nav");
  if (Upper(cx.main().CastType().text) == "PRODO" && cx.files.FileExists(w.prodoPath))
    w.prodo = ReadProdoFile(cx, w.prodoPath);

  OutputFile::Target csvTarget;
  csvTarget.path = csv;
  csvTarget.localPath = st.ProgPath + st.StudyCode + st.OrderOccStr + ".csv";
  csvTarget.hint = kNetworkHint;
  csvTarget.backupName = [&](const std::string& p) {
    // The copy goes to the bak folder under csv, with "-", the date and the time in place of the
    // extension. A path without a csv folder keeps its own folder.
    return ReplaceAll(ReplaceAll(p, ".csv", "-"), "\\csv\\", "\\csv\\bak\\") + RemoveBlanks(date) + "_" +
           ReplaceAll(time, ":", "") + ".vont";
  };
  csvTarget.backupExt = ".vont";
  OutputFile csvFile(cx, csvTarget);
  // Without the station file no cast entry is written either. A casts file that fails to open, by
  // contrast, does not stop the station file.
  if (!csvFile.Open()) return;

  OutputFile::Target castTarget;
  castTarget.path = casts;
  castTarget.localPath = st.ProgPath + st.StudyCode + "casts.csv";
  castTarget.hint = kNetworkHint;
  castTarget.askExists = false;
  OutputFile castFile(cx, castTarget);
  bool castsOpen = castFile.Open();

  w.keys = ComputeStationKeys(cx);
  w.vessel = VesselField(cx.main().VesselBox().text);
  w.leg = NoCommas(cx.main().LegBox().text);
  Grid& g = cx.grid();
  std::vector<std::string> rows, entries;
  for (int r = 1; r <= 24; ++r) {
    // A row without a sample is skipped rather than ending the loop, so rows below a gap are still
    // written.
    if (g.Text(r, 1).empty()) continue;
    bool marked = false;
    rows.push_back(DataLine(cx, r, w, marked));
    // Tested after DataLine, so the entry carries a cast type changed in this row. A Yes in row 5
    // with a productivity file present adds a second entry beside that of row 1.
    if (r == 1 || marked)
      entries.push_back(BuildCastEntry(w.keys, w.vessel, w.leg, NoCommas(cx.main().CastType().text), st.CastTable,
                                       w.bottleCount, w.prodo));
  }
  bool ok = csvFile.Write({kHeader}, rows);
  // The write stands before "&& ok" so that the cast entries are written even when the station
  // file failed.
  if (castsOpen) ok = castFile.Write({CastTableHeader()}, entries) && ok;
  if (ok) cx.main().SetStatus(1, "Casts & Sta.csvs saved");
}

}  // namespace vont
