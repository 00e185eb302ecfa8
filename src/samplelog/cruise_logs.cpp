/*
 * Finds DIC numbers on screen that saved logs of other stations in the cruise also hold. Refresh
 * lists the folders, keeps what it knows of logs whose stamp is the same, has Read parse the
 * others, and rebuilds the index from number to logs. Findings only queries that state, so its
 * answer is as fresh as the last Refresh.
 */
#include "samplelog/cruise_logs.h"

#include <algorithm>

#include "samplelog/sample_log_grid.h"
#include "state/text.h"

namespace vont {
namespace {

constexpr const char* kLogEnd = "SLOG.CSV";

// The station of a saved log's file name, or nothing when the name is no saved log of this
// cruise (a kept older version ends in its date stamp).
bool StationOfName(const std::string& upperName, const std::string& upperStudy, std::string& station) {
  const std::size_t end = std::string(kLogEnd).size();
  // The length test requires at least one character between cruise code and ending, so the two
  // cannot overlap. With code "ABC", "ABC055SLOG.CSV" has 14 characters, and 14 - 8 - 3 leaves the
  // station "055".
  if (upperName.size() <= upperStudy.size() + end || upperName.rfind(upperStudy, 0) != 0 ||
      upperName.compare(upperName.size() - end, end, kLogEnd) != 0)
    return false;
  station = upperName.substr(upperStudy.size(), upperName.size() - end - upperStudy.size());
  return station.size() >= 3 && std::all_of(station.begin(), station.begin() + 3, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void CruiseLogs::Read(const FileSystem& files, SavedLog& log) {
  // Counts attempts, so a log that fails to open is counted too.
  ++m_reads;
  log.problem.clear();
  log.dic.clear();
  auto bytes = files.ReadBytes(log.path);
  if (!bytes) {
    log.problem = "cannot be opened";
    return;
  }
  if (bytes->find('\0') != std::string::npos) {
    log.problem = "holds binary data";
    return;
  }
  std::vector<std::string> lines = FileSystem::SplitLines(*bytes);
  if (lines.size() < 27) {
    log.problem = "is cut short (" + std::to_string(lines.size()) + " of 27 lines)";
    return;
  }
  // Lines 3 to 26 are bottle rows 1 to 24; an old-layout log (its column-title line has the
  // partner's "Nisk" at field 17) has no DIC column.
  auto field = [](const std::string& line, int k) {
    std::size_t start = 0;
    for (int i = 0; i < k; ++i) {
      start = line.find(',', start);
      if (start == std::string::npos) return std::string();
      ++start;
    }
    // Without a further comma, find returns npos and the count runs past the end, so substr gives
    // the rest of the line.
    return line.substr(start, line.find(',', start) - start);
  };
  if (Contains(field(lines[1], 17), "Nisk")) return;
  for (int r = 1; r <= 24; ++r)
    for (std::string& n : DicNumbersOf(field(lines[std::size_t(r + 1)], kDIC))) log.dic.push_back(std::move(n));
}

void CruiseLogs::Refresh(const FileSystem& files, const std::vector<std::string>& folders,
                         const std::string& studyCode) {
  // A change in the list of folders, even in their order alone, drops everything known and reads
  // all logs anew.
  if (folders != m_folders) {
    m_logs.clear();
    m_folders = folders;
  }
  const std::string study = Upper(studyCode);
  std::map<std::string, SavedLog> now;
  for (const std::string& folder : folders)
    for (FileSystem::FileStamp& stamp : files.Stamps(folder)) {
      std::string station;
      if (!StationOfName(Upper(stamp.name), study, station)) continue;
      // Joined without a separator, so each folder must end in its own.
      const std::string path = folder + stamp.name;
      const std::string key = Upper(path);
      if (now.contains(key)) continue;  // one folder named twice
      auto known = m_logs.find(key);
      // A log with a problem is kept the same way, so its problem is reported again without
      // another read until its stamp changes.
      if (known != m_logs.end() && known->second.stamp == stamp) {
        now.emplace(key, std::move(known->second));
        continue;
      }
      SavedLog log{stamp, station, path, {}, {}};
      Read(files, log);
      now.emplace(key, std::move(log));
    }
  // Only logs seen in this pass are in the new map, which is how deleted ones are forgotten.
  m_logs = std::move(now);
  m_logsOf.clear();
  for (const auto& [key, log] : m_logs)
    for (const std::string& n : log.dic) {
      auto& holders = m_logsOf[n];
      // Comparing with the last holder is enough, because all numbers of one log are handled
      // together.
      if (holders.empty() || holders.back() != key) holders.push_back(key);
    }
}

std::vector<Finding> CruiseLogs::Findings(const Grid& g, const std::string& ownStation) const {
  // Station names in m_logs are upper-cased, so the own station must be as well for the comparison
  // to work.
  const std::string own = Upper(ownStation);
  std::vector<Finding> out;
  const int last = LastBottleRow(g);
  for (int r = 1; r <= last; ++r)
    for (const std::string& n : DicNumbersOf(g.Text(r, kDIC))) {
      auto it = m_logsOf.find(n);
      if (it == m_logsOf.end()) continue;
      // A station saved on the share and in the program folder counts once.
      std::vector<std::string> stations;
      for (const std::string& key : it->second)
        if (const std::string& st = m_logs.at(key).station; st != own) stations.push_back(st);
      std::sort(stations.begin(), stations.end());
      stations.erase(std::unique(stations.begin(), stations.end()), stations.end());
      if (stations.empty()) continue;
      std::string text = RowPrefix(r) + "DIC number " + n + " is also in the saved log of station " + stations[0];
      for (std::size_t i = 1; i < stations.size(); ++i) text += ", " + stations[i];
      out.push_back({r, kDIC, text});
    }
  // Unreadable logs are reported whatever their station, after the DIC findings and with no cell
  // to go to.
  for (const auto& [key, log] : m_logs)
    if (!log.problem.empty()) out.push_back({-1, -1, "Saved log " + log.path + " " + log.problem});
  return out;
}

}  // namespace vont
