#include "ctd/ctd_text.h"

#include "ctd/hdr_file.h"
#include "state/text.h"

namespace vont {

std::size_t CtdLineCap(CtdFileKind kind) {
  switch (kind) {
    case CtdFileKind::Header: return 151;
    case CtdFileKind::Marker: return 61;
    case CtdFileKind::Navigation: return 2;  // only the second line is used
  }
  return 0;
}

std::string CastFileOrMrk(const FileSystem& files, const std::string& path) {
  if (files.FileExists(path)) return path;
  std::string mrk = ReplaceCastFolder(path, "\\CTD\\", "\\MRK\\");
  return files.FileExists(mrk) ? mrk : path;
}

CtdText CtdTextOfLines(const std::vector<std::string>& lines, CtdFileKind kind) {
  CtdText t;
  const std::size_t cap = CtdLineCap(kind);
  for (const std::string& line : lines) {
    if (Trim(line).empty()) continue;
    if (++t.linesInFile <= cap) t.lines.push_back(line);
  }
  return t;
}

std::optional<CtdText> ReadCtdText(const FileSystem& files, const std::string& path, CtdFileKind kind) {
  auto lines = files.FileExists(path) ? files.ReadLines(path) : std::nullopt;
  if (!lines) return std::nullopt;
  CtdText t = CtdTextOfLines(*lines, kind);
  t.path = path;
  return t;
}

}  // namespace vont
