#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/drive_map.h"
#include "platform/durable_file.h"

namespace vont {

// How the lines of a file are written: the program's own files hold Windows-1252 bytes with
// CR LF line ends; the data office's exchange files are UTF-8 with LF alone (the lines are
// given in Windows-1252 like every text of the program and converted on the way out).
enum class TextFormat { Cp1252CrLf, Utf8Lf };

// The one file layer of the program. Paths are program paths as the procedures build them
// (C:\VONT\VONT.cfg, Q:\CODES\0701\LOGS\), resolved here through the drive map with every
// folder and file name matched without regard to letter case; a host-absolute path (/srv/x)
// is used as it is. Texts are Windows-1252 bytes; lines are written with CR LF and read
// ending in CR LF, LF or CR, a last line without an end included.
class FileSystem {
 public:
  explicit FileSystem(DriveMap map);

  // Host path of a program path: existing names reused in their own spelling, the rest as given.
  std::string Resolve(const std::string& programPath) const;

  bool Exists(const std::string& path) const;  // a file or a folder
  bool FileExists(const std::string& path) const;
  bool IsFolder(const std::string& path) const;

  std::optional<std::string> ReadBytes(const std::string& path) const;
  std::optional<std::vector<std::string>> ReadLines(const std::string& path) const;
  static std::vector<std::string> SplitLines(const std::string& bytes);

  // Writes the whole file. The file is at every moment its old or its new content, whole,
  // also when the program is killed or the power fails: the bytes go to a temp file beside it,
  // are synced and renamed over it in one step. The folder must exist (a missing folder is a
  // failure, as on a share that is not there); only the folder of a drive letter that lives in
  // its default place is made when first written to.
  bool WriteLines(const std::string& path, const std::vector<std::string>& lines,
                  TextFormat format = TextFormat::Cp1252CrLf);
  bool WriteBytes(const std::string& path, const std::string& bytes);
  // Writes the whole file as WriteLines does, first keeping the file that is there: keepOld is
  // called when the file exists and keeps it under another name (KeepCopy), false from it fails
  // the write with the file untouched. The look, the keeping and the replace are made under the
  // file's lock (the one appends take), so that of two workstations replacing one file the later
  // keeps the version the earlier put there: no version is lost. When another workstation holds
  // the lock longer than the lock wait, the write fails and LockHolder() names it.
  bool ReplaceKeeping(const std::string& path, const std::vector<std::string>& lines,
                      const std::function<bool()>& keepOld, TextFormat format = TextFormat::Cp1252CrLf);
  bool ReplaceBytesKeeping(const std::string& path, const std::string& bytes, const std::function<bool()>& keepOld);
  // Appends lines as one block, with headerIfNew first when the file is missing or empty.
  // Under the file's lock (shared by every workstation) the file is read and replaced by its
  // old content and the new lines, as WriteBytes does: no workstation's lines are lost or
  // doubled, and a failure leaves the file as it was. When another workstation holds the lock
  // longer than the lock wait, the append fails and LockHolder() names it.
  bool AppendLines(const std::string& path, const std::vector<std::string>& lines,
                   const std::vector<std::string>& headerIfNew = {});
  // Keeps the content of a file under a new name that no file has, the file itself untouched
  // (a hard link, or a synced copy where the file system has no links).
  bool KeepCopy(const std::string& from, const std::string& to);
  // Whether a file could be written at the path now (its folder there and writable).
  bool CanWrite(const std::string& path);
  // Renames a file; fails when the new name is taken or its folder is missing.
  bool Rename(const std::string& from, const std::string& to);
  bool Copy(const std::string& from, const std::string& to);
  bool Remove(const std::string& path);
  // The one way folders are made: the folder and any missing parent.
  bool MakeFolder(const std::string& path);
  // Removes what killed runs of this workstation left in the folder (temp and lock files).
  void RemoveStrayFiles(const std::string& folder);
  // Names (in their own spelling) of the entries of a folder; empty when it is none.
  std::vector<std::string> List(const std::string& folder) const;
  // The files of a folder with what tells whether one changed since it was last read.
  struct FileStamp {
    std::string name;        // in its own spelling
    std::uintmax_t size = 0;
    std::int64_t modified = 0;  // the file system's own time count
    bool operator==(const FileStamp&) const = default;
  };
  std::vector<FileStamp> Stamps(const std::string& folder) const;

  // From now on writes under that program path fail, as on an unreachable network share.
  void FailWritesUnder(const std::string& path);
  void HealWritesUnder(const std::string& path);
  bool WritesFail(const std::string& path) const;

  // Who held the lock when the last append or replace failed for it ("host, process pid"); ""
  // when the last failure was no lock's.
  const std::string& LockHolder() const { return m_lockHolder; }
  // How long an append or replace waits for a lock another process holds.
  void SetLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }
  Durability& durability() { return m_durability; }

  // The writes of one batch (a save) sync each folder they renamed files in once, when the last
  // batch begun ends, rather than after every rename: on most file systems one folder sync makes
  // every rename before it durable. Files are old or new, whole, at every moment all the same;
  // until the end a power cut may bring back an old version.
  void BeginBatch();
  void EndBatch();

 private:
  // Host path of a file about to be written, with its folder checked (and a default drive
  // folder made); "" when the file cannot be written there.
  std::string WritableHost(const std::string& path);
  // Runs `write` on the host path of `path` while holding the file's lock; false (and the
  // holder named by LockHolder()) when the lock cannot be had.
  bool UnderFileLock(const std::string& path, const std::function<bool(const std::string&)>& write);

  DriveMap m_map;
  std::vector<std::string> m_failing;  // host paths
  Durability m_durability;
  std::chrono::milliseconds m_lockWait{3000};
  std::string m_lockHolder;
  int m_batchDepth = 0;
  std::set<std::string> m_batchFolders;
};

// A batch of writes for the length of a scope.
class WriteBatch {
 public:
  explicit WriteBatch(FileSystem& files) : m_files(files) { m_files.BeginBatch(); }
  ~WriteBatch() { m_files.EndBatch(); }
  WriteBatch(const WriteBatch&) = delete;
  WriteBatch& operator=(const WriteBatch&) = delete;

 private:
  FileSystem& m_files;
};

}  // namespace vont
