#include "samplelog/shared_log.h"

#include <cstdint>
#include <cstdio>

#include "samplelog/order_occ.h"
#include "state/field_helpers.h"
#include "state/text.h"

namespace vont {

std::string LinesFingerprint(const std::vector<std::string>& lines) {
  // FNV-1a over the lines, each ended by one line feed.
  std::uint64_t h = 14695981039346656037ull;
  std::size_t bytes = 0;
  auto add = [&](unsigned char c) {
    h ^= c;
    h *= 1099511628211ull;
  };
  for (const std::string& l : lines) {
    for (char c : l) add(static_cast<unsigned char>(c));
    add('\n');
    bytes += l.size() + 1;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return std::to_string(lines.size()) + ":" + std::to_string(bytes) + ":" + hex;
}

std::string FileFingerprint(const FileSystem& files, const std::string& path) {
  if (!files.FileExists(path)) return kNoFile;
  auto bytes = files.ReadBytes(path);
  if (!bytes) return {};
  return LinesFingerprint(FileSystem::SplitLines(*bytes));
}

std::string StationSampleLogPath(Context& cx) {
  const ProgramState& st = cx.state;
  // As the save names it: the station follows the Proc# box when the two disagree.
  return st.LogsPath + st.StudyCode + Padded(SyncedOrderOcc(cx), 3, "L", "0") + "SLog.csv";
}

void NoteSharedLog(Context& cx, const std::optional<std::vector<std::string>>& shown) {
  ProgramState& st = cx.state;
  if (st.LogsPath.empty()) return;
  st.SharedLogPath = StationSampleLogPath(cx);
  st.SharedLogSeen = shown ? LinesFingerprint(*shown) : FileFingerprint(cx.files, st.SharedLogPath);
}

void NoteSharedLogWritten(Context& cx, const std::string& path, const std::vector<std::string>& lines) {
  cx.state.SharedLogPath = path;
  cx.state.SharedLogSeen = LinesFingerprint(lines);
}

std::string SharedLogSeen(const ProgramState& st, const std::string& path) {
  return !st.SharedLogPath.empty() && Upper(st.SharedLogPath) == Upper(path) ? st.SharedLogSeen : std::string();
}

bool SharedLogChanged(Context& cx, const std::string& path) {
  std::string seen = SharedLogSeen(cx.state, path);
  if (seen.empty()) return false;  // no record of this file, or it could not be read then
  std::string now = FileFingerprint(cx.files, path);
  // A file that is gone holds nothing that the save could lose.
  return !now.empty() && now != kNoFile && now != seen;
}

}  // namespace vont
