#pragma once
#include <optional>
#include <string>
#include <vector>

#include "form/context.h"

namespace vont {

// The three files the CTD acquisition writes for a cast. Each is read once per use by its
// own reader (cast_header.h, bottle_marks.h, nav_fix.h), which all start here.
enum class CtdFileKind { Header, Marker, Navigation };

// The lines of one CTD file as its reader takes them.
struct CtdText {
  std::string path;                 // the program path read
  std::vector<std::string> lines;   // the lines that are not empty, at most the kind's cap
  std::size_t linesInFile = 0;      // the lines that are not empty in the whole file
  // What is wrong with the file, each a phrase that follows its name ("is empty"); a file that
  // is not usable (empty, binary, a line longer than any real file) is read as if missing.
  std::vector<std::string> faults;
  bool usable = true;
};

// The longest line of a real CTD file is a marker data line of a few hundred characters.
inline constexpr std::size_t kMaxCtdLineLength = 1024;

// The most lines of each kind a reader takes: a file with more keeps its first ones.
std::size_t CtdLineCap(CtdFileKind kind);

// The file at path, or when it is missing the same name in the cast's MRK\ folder (where the
// acquisition keeps a second copy); path itself when neither exists.
std::string CastFileOrMrk(const FileSystem& files, const std::string& path);

// Reads the file at path (no fallback); nullopt when it is missing or cannot be read.
std::optional<CtdText> ReadCtdText(const FileSystem& files, const std::string& path, CtdFileKind kind);
// The lines of a file's bytes as its reader takes them, with what is wrong with them: empty,
// binary, a line longer than kMaxCtdLineLength, more lines than the kind's cap, a last line cut
// short (left out).
CtdText CtdTextOfBytes(const std::string& bytes, CtdFileKind kind);

// The one message of a reader about what is wrong with a CTD file: "The marker file
// Q:\CODES\0701\CTD\0701001.MRK is empty." (the faults joined by "; "), title "VONT". A fault of
// a file is told once in one action of the user, however often the action reads the file.
void TellCtdFaults(Context& cx, CtdFileKind kind, const std::string& path, const std::vector<std::string>& faults);
// The text of that message.
std::string CtdFaultText(CtdFileKind kind, const std::string& path, const std::vector<std::string>& faults);
// The common part of the readers: reads the file at path, parses its lines (a file that is not
// usable is not parsed), sets path and faults and tells the faults; nullopt when the file is
// missing or either it or what parse made of it is not usable.
template <class Parsed, class Parse>
std::optional<Parsed> ReadParsedCtdFile(Context& cx, const std::string& path, CtdFileKind kind, Parse parse) {
  auto text = ReadCtdText(cx.files, path, kind);
  if (!text) return std::nullopt;
  Parsed p = text->usable ? parse(text->lines) : Parsed{};
  p.path = path;
  p.faults.insert(p.faults.begin(), text->faults.begin(), text->faults.end());
  TellCtdFaults(cx, kind, path, p.faults);
  if (!text->usable || !p.usable) return std::nullopt;
  return p;
}

// A position text of degrees, blank, minutes and perhaps a hemisphere letter ("32 50.1234",
// "117 20.46 W") split at its blanks: degrees "117", minutes "20.46", hemisphere "W".
struct DegreesMinutes {
  std::string degrees, minutes, hemisphere;
};
DegreesMinutes SplitDegreesMinutes(const std::string& text);

// Whether a position text of degrees, minutes and perhaps a hemisphere letter ("32 50.12 N",
// "117 20.4560") is one: degrees 0 to maxDegrees, minutes 0 to under 60, the letter one of the two.
bool IsPositionText(const std::string& text, int maxDegrees, const char* hemispheres);

}  // namespace vont
