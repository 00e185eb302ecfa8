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
  if (upperName.size() <= upperStudy.size() + end || upperName.rfind(upperStudy, 0) != 0 ||
      upperName.compare(upperName.size() - end, end, kLogEnd) != 0)
    return false;
  station = upperName.substr(upperStudy.size(), upperName.size() - end - upperStudy.size());
  return station.size() >= 3 && std::all_of(station.begin(), station.begin() + 3, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void CruiseLogs::Read(const FileSystem& files, SavedLog& log) {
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
    return line.substr(start, line.find(',', start) - start);
  };
  if (Contains(field(lines[1], 17), "Nisk")) return;
  for (int r = 1; r <= 24; ++r)
    for (std::string& n : DicNumbersOf(field(lines[std::size_t(r + 1)], kDIC))) log.dic.push_back(std::move(n));
}

void CruiseLogs::Refresh(const FileSystem& files, const std::string& logsPath, const std::string& studyCode) {
  if (logsPath != m_folder) {
    m_logs.clear();
    m_folder = logsPath;
  }
  const std::string study = Upper(studyCode);
  std::map<std::string, SavedLog> now;
  for (FileSystem::FileStamp& stamp : files.Stamps(logsPath)) {
    const std::string key = Upper(stamp.name);
    std::string station;
    if (!StationOfName(key, study, station)) continue;
    auto known = m_logs.find(key);
    if (known != m_logs.end() && known->second.stamp == stamp) {
      now.emplace(key, std::move(known->second));
      continue;
    }
    SavedLog log{stamp, station, logsPath + stamp.name, {}, {}};
    Read(files, log);
    now.emplace(key, std::move(log));
  }
  m_logs = std::move(now);
  m_logsOf.clear();
  for (const auto& [key, log] : m_logs)
    for (const std::string& n : log.dic) {
      auto& holders = m_logsOf[n];
      if (holders.empty() || holders.back() != key) holders.push_back(key);
    }
}

std::vector<Finding> CruiseLogs::Findings(const Grid& g, const std::string& ownLog) const {
  const std::string own = Upper(ownLog);
  std::vector<Finding> out;
  const int last = LastBottleRow(g);
  for (int r = 1; r <= last; ++r)
    for (const std::string& n : DicNumbersOf(g.Text(r, kDIC))) {
      auto it = m_logsOf.find(n);
      if (it == m_logsOf.end()) continue;
      std::string others;
      for (const std::string& key : it->second)
        if (key != own) others += (others.empty() ? "" : ", ") + m_logs.at(key).station;
      if (!others.empty())
        out.push_back({r, kDIC, RowPrefix(r) + "DIC number " + n + " is also in the saved log of station " + others});
    }
  for (const auto& [key, log] : m_logs)
    if (!log.problem.empty()) out.push_back({-1, -1, "Saved log " + log.path + " " + log.problem});
  return out;
}

}  // namespace vont
