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
};

// The most lines of each kind a reader takes: a file with more keeps its first ones.
std::size_t CtdLineCap(CtdFileKind kind);

// The file at path, or when it is missing the same name in the cast's MRK\ folder (where the
// acquisition keeps a second copy); path itself when neither exists.
std::string CastFileOrMrk(const FileSystem& files, const std::string& path);

// Reads the file at path (no fallback); nullopt when it is missing or cannot be read.
std::optional<CtdText> ReadCtdText(const FileSystem& files, const std::string& path, CtdFileKind kind);
// The lines of a file's text as its reader takes them.
CtdText CtdTextOfLines(const std::vector<std::string>& lines, CtdFileKind kind);

}  // namespace vont
