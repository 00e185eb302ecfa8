#include "ctd/cast_log.h"

#include "ctd/cast_header.h"
#include "ctd/event_files.h"
#include "ctd/hdr_file.h"
#include "ctd/marker_file.h"
#include "ctd/station_loading.h"
#include "samplelog/sample_log_text.h"
#include "state/configuration.h"
#include "state/field_helpers.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

constexpr int kCastTableRows = 27;  // row 0 the cast header, rows 1 to 26 the marks
constexpr int kCastFields = 25;

// A cast log line cut to the fields the table holds; true when something was cut.
bool CutToFields(std::string& line, int fields) {
  int commas = 0;
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == ',' && ++commas == fields) {
      line.resize(i);
      return true;
    }
  return false;
}

// The station number of a cast log picked by hand: the 3 characters before the extension,
// or the 4 when they hold a cast letter (012B).
std::string StationOfLogName(const std::string& path) {
  // Only the file's own name counts: the station text names the station's files, so a short
  // name (12B.log) must not bring a separator or a drive of its folder into it.
  std::size_t slash = path.find_last_of("\\/:");
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::size_t n = name.size();
  std::string three = n >= 7 ? name.substr(n - 7, 3) : Left(name, n >= 4 ? n - 4 : 0);
  std::string up = Upper(three);
  if (up.find_first_of("ABC") != std::string::npos) return n >= 8 ? name.substr(n - 8, 4) : three;
  return three;
}

// Reads the lines of the cast log at path into CtdLogTable: the event line first (its fields
// into EventFields; a cast header row there is row 0), then one row per line.
void ReadCastLog(Context& cx, const std::string& path, const std::vector<std::string>& lines) {
  ProgramState& st = cx.state;
  StringTable& table = st.CtdLogTable;
  st.ManualLog = false;
  std::string first = lines.empty() ? std::string() : lines[0];
  std::string asRead = first;
  int rowCount = 0;
  bool cut = false;
  SplitEventLine(cx, first);
  if (st.UseHdrInfo) {
    cut |= CutToFields(asRead, kCastFields);
    SplitCsvToRow(asRead, table, 0, cx.prompter);
    rowCount = 1;
    st.UseHdrInfo = false;
  }
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (rowCount >= table.Rows()) {
      cut = true;
      break;
    }
    std::string line = lines[i];
    cut |= CutToFields(line, kCastFields);
    SplitCsvToRow(line, table, rowCount, cx.prompter);
    ++rowCount;
  }
  st.CastRowCount = rowCount - 1;
  st.CastLogRead = true;
  if (cut)
    cx.prompter.Message("The cast log " + path + " holds more than " + std::to_string(table.Rows()) +
                        " lines or more than " + std::to_string(kCastFields) +
                        " fields in a line; only those were read.");
}

}  // namespace

void ClearCastTables(Context& cx) {
  ProgramState& st = cx.state;
  st.CtdLogTable.Clear();
  for (auto& f : st.FlaskList) f.clear();
  for (auto& f : st.EventFields) f.clear();
}

namespace {

// Reads the cast log at path, asking for another while there is none there.
void LoadStationFrom(Context& cx, std::string path) {
  ProgramState& st = cx.state;
  ClearCastTables(cx);
  while (!cx.files.FileExists(path)) {
    std::string chosen = cx.prompter.OpenFile(
        "Cannot find " + path + "! Search then Open or Cancel will load .hdr info.", st.LogsPath,
        "log files (*.log)|*.log");
    if (chosen.empty()) {
      // Inside an import the cast log was just written; a dialog there that is cancelled
      // must not start the import again.
      if (st.CastImportDepth == 0) ImportCtdCast(cx);
      return;
    }
    path = chosen;
    st.OrderOccStr = StationOfLogName(path);
    cx.main().ProcBox().text = st.OrderOccStr;
  }
  auto lines = cx.files.ReadLines(path);
  ReadCastLog(cx, path, lines ? *lines : std::vector<std::string>{});
}

}  // namespace

void LoadStation(Context& cx) {
  ProgramState& st = cx.state;
  PadField(st.OrderOccStr, 3, "L", "0");
  LoadStationFrom(cx, st.LogsPath + st.CruiseYYMM + st.OrderOccStr + ".log");
}

void ImportCtdCast(Context& cx) {
  ProgramState& st = cx.state;
  std::string base = st.DataPath + "CTD\\" + st.CruiseYYMM + st.OrderOccStr;
  std::string header = base + ".HDR";
  std::string navigation = base + ".NAV";
  st.UseHdrInfo = true;
  FindAtDepthSource(cx);
  ReadNavFile(cx, navigation);
  ReadHdrTimes(cx, header);
  ++st.CastImportDepth;
  bool built = BuildCastLog(cx, base);
  // The log just built is read, by the name it was built under: a cast B is built into the
  // log of its main cast, which the station's own cast log name would not find.
  if (built && !st.ManualLog) LoadStationFrom(cx, CastLogPathFor(base));
  --st.CastImportDepth;
  if (built && st.CastLogRead && !st.ManualLog) {
    cx.main().SaveButton().enabled = true;
    FillLogFromMarkers(cx);
  }
}

// The header answers are typed by the CTD operator: a comma in one of them becomes ";", so
// that it opens no field of its own and every later field of the line stays in its place.
std::string CastLogEventLine(const ProgramState& st) {
  const auto& E = st.EventFields;
  std::vector<std::string> f = {st.CruiseYYMM, "", E[2], E[3], "", "", E[6], E[7], E[8], "-" + E[9], "CTD",
                                "CTD AT DEPTH", "", "", E[13], E[14], "STATION TYPE: " + Trim(E[15]), E[16]};
  for (auto& field : f) field = NoCommas(field);
  return JoinFields(f);
}

std::string CastLogRowLine(const StringTable& table, int row) {
  std::vector<std::string> f;
  for (int k = 1; k <= 24; ++k) f.push_back(NoCommas(table.Get(row, k)));
  std::string line = JoinFields(f);
  if (line.compare(0, 5, ",,,,,") == 0) return {};
  return line;
}

std::string CastLogPathFor(const std::string& base) {
  std::string path = ReplaceCastFolder(base, "CTD\\", "LOGS\\") + ".Log";
  if (!base.empty() && Upper(Right(base, 1)) == "B") {
    path = Upper(path);
    path.erase(path.size() - 5, 1);  // the letter before ".LOG"
  }
  return path;
}

bool BuildCastLog(Context& cx, const std::string& base) {
  ProgramState& st = cx.state;
  // Whether this station has CTD files behind it is decided here afresh.
  st.ManualLog = false;
  auto missing = [&](const std::string& name) {
    cx.prompter.Message("Unable to find file " + name + ". Use Create Log menu option to manually create a sample log.");
    st.ManualLog = true;
    return false;
  };
  std::string marker = base + ".MRK";
  if (!cx.files.FileExists(marker)) marker = base + "B.MRK";
  if (!cx.files.FileExists(marker)) return missing(base + ".MRK");
  std::string header = base + ".HDR";
  if (!cx.files.FileExists(header)) header = base + "B.HDR";
  if (!cx.files.FileExists(header)) return missing(base + ".HDR");

  // A file that is there but not usable was told of by its reader; the station has no cast
  // behind it, as when a file is missing.
  auto marks = ReadBottleMarks(cx, marker);
  auto castHeader = ReadCastHeader(cx, header);
  if (!marks || !castHeader) {
    st.ManualLog = true;
    return false;
  }
  StringTable table(kCastTableRows, kCastFields);
  FillCastHeaderRow(st, *castHeader, table);
  std::string eventLine = CastLogEventLine(st);
  FillMarkerRows(*marks, table, cx.prompter);

  st.LogsPath = st.DataPath + "LOGS\\";
  std::string logPath = CastLogPathFor(base);
  std::vector<std::string> out;
  bool append = false;
  if (cx.files.FileExists(logPath)) {
    Answer a = cx.prompter.Ask(logPath + " exists! Overwrite? Y/N", "File already exists?  Overwrite it? Y/N",
                               Buttons::YesNo, Icon::Critical);
    append = a != Answer::Yes;
  } else {
    out.push_back(eventLine);
  }
  for (int r = 0; r <= 24; ++r) {
    std::string line = CastLogRowLine(table, r);
    if (!line.empty()) out.push_back(line);
  }
  if (append) {
    // A log whose last line has no line end (edited by hand) gets one first, or the cast
    // header row would be glued to its last bottle row.
    auto bytes = cx.files.ReadBytes(logPath);
    if (bytes && !bytes->empty() && bytes->back() != '\n' && bytes->back() != '\r') out.insert(out.begin(), "");
  }
  bool ok = append ? cx.files.AppendLines(logPath, out) : cx.files.WriteLines(logPath, out);
  if (!ok) {
    cx.prompter.Message("Unable to write to " + logPath + ". The cast log was not written.");
    return false;
  }
  return true;
}

void LoadBackupCastLog(Context& cx, const std::string& path) {
  ProgramState& st = cx.state;
  auto lines = cx.files.FileExists(path) ? cx.files.ReadLines(path) : std::nullopt;
  if (!lines) return;
  std::string first = lines->empty() ? std::string() : (*lines)[0];
  // The splitters add a line's first field to what its cell holds: the event record and each
  // row the file fills start empty, or the station shown before would be glued to them
  // (cruise 0701 read as 07010701, bottle 12 as 1212). The rows after the file's last one are
  // emptied as well: a shorter cast left the bottles of the cast shown before in them, whose
  // depths the partner log then took and whose CTD values a bottle inserted there was filed with.
  for (std::size_t i = 1; i < st.EventFields.size(); ++i) st.EventFields[i].clear();
  SplitEventLine(cx, first);
  StringTable& table = st.CtdLogTable;
  int row = 0;
  for (std::size_t i = 1; i < lines->size() && row < table.Rows(); ++i) {
    std::string line = (*lines)[i];
    CutToFields(line, kCastFields);
    table.ClearRow(row);
    SplitCsvToRow(line, table, row, cx.prompter);
    ++row;
  }
  for (int r = row; r < table.Rows(); ++r) table.ClearRow(r);
  st.CastRowCount = row - 1;
  st.CastLogRead = true;
}

}  // namespace vont
