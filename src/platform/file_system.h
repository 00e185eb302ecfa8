#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/drive_map.h"

namespace vont {

// The one file layer of the program. Paths are program paths as the procedures build them
// (C:\VONT\VONT.cfg, Q:\CODES\0701\LOGS\), resolved here through the drive map with every
// folder and file name matched without regard to letter case; a host-absolute path (/srv/x)
// is used as it is. Texts are Windows-1252 bytes; lines are written with CR LF and read
// ending in CR LF, LF or CR, a last line without an end included.
//
// How the lines of a file are written: the program's own files hold Windows-1252 bytes with
// CR LF line ends; the data office's exchange files are UTF-8 with LF alone (the lines are
// given in Windows-1252 like every text of the program and converted on the way out).
enum class TextFormat { Cp1252CrLf, Utf8Lf };

class FileSystem {
 public:
  explicit FileSystem(DriveMap map);

  // Host path of a program path: existing names reused in their own spelling, the rest as given.
  std::string Resolve(const std::string& programPath) const;

  bool Exists(const std::string& path) const;       // a file or a folder
  bool FileExists(const std::string& path) const;
  bool IsFolder(const std::string& path) const;

  std::optional<std::string> ReadBytes(const std::string& path) const;
  std::optional<std::vector<std::string>> ReadLines(const std::string& path) const;
  static std::vector<std::string> SplitLines(const std::string& bytes);

  // Writes the whole file: a new file is written beside it and then put in its place,
  // so a failed write leaves the old file as it was. Creates missing folders.
  bool WriteLines(const std::string& path, const std::vector<std::string>& lines,
                  TextFormat format = TextFormat::Cp1252CrLf);
  bool WriteBytes(const std::string& path, const std::string& bytes);
  // Appends lines; the earlier content is never touched when the append fails.
  bool AppendLines(const std::string& path, const std::vector<std::string>& lines,
                   TextFormat format = TextFormat::Cp1252CrLf);
  // Renames a file; fails when the new name is taken.
  bool Rename(const std::string& from, const std::string& to);
  bool Copy(const std::string& from, const std::string& to);
  bool Remove(const std::string& path);
  bool MakeFolder(const std::string& path);
  // Names (in their own spelling) of the entries of a folder; empty when it is none.
  std::vector<std::string> List(const std::string& folder) const;

  // From now on writes under that program path fail, as on an unreachable network share.
  void FailWritesUnder(const std::string& path);
  void HealWritesUnder(const std::string& path);
  bool WritesFail(const std::string& path) const;

 private:
  DriveMap m_map;
  std::vector<std::string> m_failing;  // host paths
};

}  // namespace vont
