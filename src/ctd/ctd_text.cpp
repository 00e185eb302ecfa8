/*
 * Turns the raw bytes of a cast's header, marker or navigation file into lines fit for parsing,
 * and words what is wrong with them. ReadCtdText fetches the bytes and CtdTextOfBytes tests them
 * in order: binary content, over-long lines, a cut last line, then blank lines and the cap. Faults
 * gather as phrases in the CtdText; TellCtdFaults joins them into one message and remembers it in
 * CtdFaultsTold. The position helpers work on a single text and touch no state.
 */
#include "ctd/ctd_text.h"

#include "ctd/hdr_file.h"
#include "state/number.h"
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

namespace {

const char* KindName(CtdFileKind kind) {
  switch (kind) {
    case CtdFileKind::Header: return "header";
    case CtdFileKind::Marker: return "marker";
    case CtdFileKind::Navigation: return "navigation";
  }
  return "CTD";
}

// Text files of the acquisition hold printable characters, blanks, tabs and line ends; the
// code page's upper half (0xE9 in the sigma-theta names) is text too.
bool IsBinary(const std::string& bytes) {
  // The bytes are taken as unsigned: where char is signed, 0xE9 would be negative, fall below 0x20
  // and make the file binary.
  for (unsigned char c : bytes)
    if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != '\f') || c == 0x7F) return true;
  return false;
}

}  // namespace

CtdText CtdTextOfBytes(const std::string& bytes, CtdFileKind kind) {
  CtdText t;
  // Faults found earlier stay in the list, but the lines are dropped so that no caller parses part
  // of a refused file.
  auto unusable = [&](std::string fault) {
    t.faults.push_back(std::move(fault));
    t.usable = false;
    t.lines.clear();
    return t;
  };
  if (IsBinary(bytes)) return unusable("holds binary data, not text; it was not read");
  std::vector<std::string> lines = FileSystem::SplitLines(bytes);
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].size() > kMaxCtdLineLength)
      return unusable("has a line of more than " + std::to_string(kMaxCtdLineLength) + " characters (line " +
                      std::to_string(i + 1) + "); it was not read");
  // A file the acquisition was still writing (or a copy cut short) ends inside its last line.
  const bool cutShort = !bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r';
  // A closing "*END*" is complete even without a line end, and a last line of blanks loses
  // nothing, so neither counts as cut.
  if (cutShort && !lines.empty() && !Trim(lines.back()).empty() && Trim(lines.back()) != "*END*") {
    lines.pop_back();
    t.faults.push_back("ends in the middle of a line (the file was cut short); its last line was left out");
  }
  const std::size_t cap = CtdLineCap(kind);
  for (const std::string& line : lines) {
    if (Trim(line).empty()) continue;
    // The count runs on past the cap: a marker file of 70 filled lines keeps 61, stays usable and
    // gets the fault below.
    if (++t.linesInFile <= cap) t.lines.push_back(line);
  }
  // Also reached when the only line was cut off above; the message then gives both faults.
  if (t.linesInFile == 0) return unusable("is empty");
  if (t.linesInFile > cap && kind != CtdFileKind::Navigation)
    t.faults.push_back("has more than " + std::to_string(cap) + " lines; only the first " + std::to_string(cap) +
                       " were read");
  return t;
}

DegreesMinutes SplitDegreesMinutes(const std::string& text) {
  DegreesMinutes d;
  std::string t = Trim(text);
  std::size_t b = t.find(' ');
  d.degrees = t.substr(0, b);
  if (b == std::string::npos) return d;
  // Trimming again lets several blanks stand between degrees and minutes.
  std::string rest = Trim(t.substr(b + 1));
  std::size_t c = rest.find(' ');
  d.minutes = rest.substr(0, c);
  // Whatever follows the minutes lands here, so "50.12 N x" gives "N x", which IsPositionText
  // refuses for its length.
  if (c != std::string::npos) d.hemisphere = Trim(rest.substr(c + 1));
  return d;
}

bool IsPositionText(const std::string& text, int maxDegrees, const char* hemispheres) {
  DegreesMinutes d = SplitDegreesMinutes(text);
  if (!IsNumeric(d.degrees) || !IsNumeric(d.minutes)) return false;
  double deg = Val(d.degrees), min = Val(d.minutes);
  if (deg < 0 || deg > maxDegrees || min < 0 || min >= 60) return false;
  // The length is tested as well because a search alone would find "NS" inside "NS"; a small
  // letter passes through Upper.
  return d.hemisphere.empty() || (d.hemisphere.size() == 1 && Contains(hemispheres, Upper(d.hemisphere)));
}

// An unusable file still comes back, carrying its faults for the caller to tell; nullopt means
// only that there were no bytes to judge.
std::optional<CtdText> ReadCtdText(const FileSystem& files, const std::string& path, CtdFileKind kind) {
  auto bytes = files.FileExists(path) ? files.ReadBytes(path) : std::nullopt;
  if (!bytes) return std::nullopt;
  CtdText t = CtdTextOfBytes(*bytes, kind);
  t.path = path;
  return t;
}

std::string CtdFaultText(CtdFileKind kind, const std::string& path, const std::vector<std::string>& faults) {
  std::string text = std::string("The ") + KindName(kind) + " file " + path + " ";
  for (std::size_t i = 0; i < faults.size(); ++i) text += (i ? "; " : "") + faults[i];
  return text + ".";
}

void TellCtdFaults(Context& cx, CtdFileKind kind, const std::string& path, const std::vector<std::string>& faults) {
  if (faults.empty()) return;
  // The readers of one action name a file in different spellings (.HDR, .hdr): it is one file.
  std::string told = cx.files.Resolve(path);
  // The fault phrases are part of the key, so the same file with a different fault is told again.
  for (const std::string& f : faults) told += "\n" + f;
  if (!cx.state.CtdFaultsTold.insert(told).second) return;
  std::string text = CtdFaultText(kind, path, faults);
  cx.prompter.Message(text, "VONT", Icon::Warning);
}

}  // namespace vont
