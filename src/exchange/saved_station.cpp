#include "exchange/saved_station.h"

#include <algorithm>
#include <cctype>

#include "ctd/bottle_marks.h"
#include "ctd/ctd_text.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

constexpr int kMainColumns = 18;
constexpr int kLogLines = 27;

const std::string& Field(const std::vector<std::string>& f, std::size_t i) {
  static const std::string none;
  return i < f.size() ? f[i] : none;
}

// The lines of the last log in the file (a file of several 27-line logs yields the last,
// as the load does); missing lines are empty.
std::vector<std::vector<std::string>> LastLog(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> table(kLogLines);
  std::size_t k = 0;
  for (const std::string& line : lines) {
    if (k == kLogLines) {
      if (Trim(line).empty()) continue;
      table.assign(kLogLines, {});
      k = 0;
    }
    table[k++] = SplitTrimmedFields(line);
  }
  return table;
}

void ReadCastLog(const FileSystem& files, const std::string& path, SavedStation& s) {
  auto lines = files.ReadLines(path);
  if (!lines || lines->empty()) return;
  std::size_t first = 0;
  // A cast log begins with its event line, or (one from elsewhere) with the cast header row,
  // which always begins with a blank.
  if (!(*lines)[0].empty() && (*lines)[0][0] != ' ') {
    s.castEvent = SplitTrimmedFields((*lines)[0]);
    first = 1;
  }
  for (std::size_t i = first; i < lines->size(); ++i) s.castRows.push_back(SplitTrimmedFields((*lines)[i]));
}

}  // namespace

std::optional<SavedStation> ReadSavedStation(const FileSystem& files, const ProgramState& st,
                                             const std::string& logPath, const std::string& orderOcc,
                                             std::string& why) {
  auto lines = files.ReadLines(logPath);
  if (!lines) {
    why = "it could not be read";
    return std::nullopt;
  }
  auto table = LastLog(*lines);
  // A sample log has its header boxes and the title row of the grid.
  if (table[0].size() < 9 || table[1].size() < 17) {
    why = "it is not a sample log";
    return std::nullopt;
  }
  SavedStation s;
  s.orderOcc = orderOcc;
  s.logPath = logPath;
  s.header = table[0];
  s.header.resize(25);
  s.oldLayout = Contains(Field(table[1], 17), "Nisk");
  s.rows.assign(26, std::vector<std::string>(kMainColumns));
  for (int k = 1; k <= 26; ++k) {
    const auto& f = table[static_cast<std::size_t>(k)];
    // A comma typed into a cell of a log edited elsewhere (the save writes ";"): the cells are
    // still taken by position, as the load takes them.
    if (k > 1 && f.size() > table[1].size()) s.overlongRows.push_back(k - 1);
    for (int j = 0; j < kMainColumns; ++j) {
      if (s.oldLayout && j == 17) break;  // 17 main fields: columns 0 to 11 and 13 to 17
      int col = s.oldLayout && j > 11 ? j + 1 : j;
      s.rows[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(col)] = Field(f, static_cast<std::size_t>(j));
    }
  }
  ReadCastLog(files, st.LogsPath + st.CruiseYYMM + orderOcc + ".log", s);
  // The pressure at each mark, where the marker file has a pressure column (a later mark of
  // the same number wins, as at the import).
  std::string marker = CastFileOrMrk(files, st.DataPath + "CTD\\" + st.CruiseYYMM + orderOcc + ".MRK");
  if (auto text = ReadCtdText(files, marker, CtdFileKind::Marker))
    for (const BottleMark& m : ParseBottleMarks(text->lines).marks)
      if (IsNumeric(m.pressure)) s.markerPressure[m.number] = Val(m.pressure);
  return s;
}

std::vector<std::pair<std::string, std::string>> SavedLogsOfCruise(const FileSystem& files, const ProgramState& st) {
  std::vector<std::pair<std::string, std::string>> out;
  const std::string prefix = Upper(st.StudyCode), suffix = "SLOG.CSV";
  for (const std::string& name : files.List(st.LogsPath)) {
    std::string upper = Upper(name);
    if (upper.size() <= prefix.size() + suffix.size() || upper.compare(0, prefix.size(), prefix) != 0 ||
        upper.compare(upper.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    std::string station = name.substr(prefix.size(), upper.size() - prefix.size() - suffix.size());
    // Three digits, and a cast letter for a further cast of the station.
    bool digits = station.size() >= 3 && std::all_of(station.begin(), station.begin() + 3,
                                                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    bool letter = station.size() == 3 || (station.size() == 4 && std::isalpha(static_cast<unsigned char>(station[3])));
    if (!digits || !letter) continue;
    station = Upper(station);
    out.emplace_back(st.LogsPath + name, station);
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return out;
}

}  // namespace vont
