/*
 * Maps program paths to host paths and does the reading, writing and listing on them. Resolve
 * finds the host spelling, and WritableHost adds the checks a write needs before its bytes go to
 * ReplaceWhole. Appends and the replaces that keep the old file do their look, read and replace
 * inside UnderFileLock, while WriteBytes takes no lock. The write steps share m_durability, into
 * which an open batch hooks its folder set, and failures come back as return values, with
 * m_lockHolder telling a lock held elsewhere from other causes.
 */
#include "platform/file_system.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/encoding.h"
#include "platform/file_lock.h"

namespace fs = std::filesystem;

namespace vont {
namespace {

std::string LowerAscii(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A host name or path as it is compared: the way Windows does it for the code page's letters.
std::string Folded(const std::string& host) { return UpperCp1252(Utf8ToCp1252(host)); }

// A character without a Windows-1252 form folds to "?" on both sides, so a name that List returned
// with a "?" still matches its entry.
bool SameName(const std::string& hostName, const std::string& wanted) { return Folded(hostName) == Folded(wanted); }

// The bytes of lines as the program writes them, each ended by CR LF.
std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& l : lines) {
    bytes += l;
    bytes += "\r\n";
  }
  return bytes;
}

std::string LineBytes(const std::vector<std::string>& lines, TextFormat format) {
  if (format == TextFormat::Cp1252CrLf) return CrLfLines(lines);
  std::string bytes;
  for (const auto& l : lines) bytes += Cp1252ToUtf8(l) + "\n";
  return bytes;
}

std::vector<std::string> SplitComponents(const std::string& path) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      // Empty parts are dropped, so leading, doubled and trailing separators do not matter:
      // "\CODES\\0701\" gives CODES and 0701.
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

// Whether a host path is the folder or below it. Names are compared without regard to case:
// a folder that does not exist yet keeps the spelling it was named with, and the program
// may name it differently when it writes there.
bool IsUnder(const std::string& hostPath, const std::string& hostFolder) {
  std::string path = Folded(hostPath);
  std::string folder = Folded(hostFolder);
  if (path == folder) return true;
  if (path.size() <= folder.size()) return false;
  if (path.compare(0, folder.size(), folder) != 0) return false;
  // The match must end at a separator, or "/srv/ab" would count as below "/srv/a". A folder that
  // itself ends in "/", such as the root, has already matched it.
  return folder.back() == '/' || path[folder.size()] == '/';
}

// The drive letter a program path starts with ("C:..."); 0 for a path without one.
char DriveLetter(const std::string& path) {
  return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' ? path[0] : 0;
}

// Whether a file is at the host path; nullopt when the file system cannot tell (a share that
// answers with an error), which a write must not take for a missing file.
std::optional<bool> FileThere(const std::string& host) {
  std::error_code ec;
  fs::file_status st = fs::status(host, ec);
  // Asked before ec, because the look at a missing file can set ec as well, and that case is a
  // plain "no".
  if (st.type() == fs::file_type::not_found) return false;
  if (ec) return std::nullopt;
  return true;
}

}  // namespace

FileSystem::FileSystem(DriveMap map) : m_map(std::move(map)) {}

// Looks up one component after another on the disk and takes over the spelling found there. With
// VONT/VONT.cfg in the folder of drive C, "c:\vont\vont.cfg" resolves to VONT/VONT.cfg below that
// folder. The answer depends on what exists at the moment of the call, so the same program path
// can resolve to another spelling later.
std::string FileSystem::Resolve(const std::string& programPath) const {
  std::string base;
  std::string rest = programPath;
  if (char letter = DriveLetter(rest)) {
    base = m_map.HostFolder(letter);
    // Only the letter and colon go; as empty parts are dropped later, "C:x" and "C:\x" mean the
    // same file.
    rest = rest.substr(2);
  } else if (!rest.empty() && rest[0] == '/') {
    base = "/";
  } else {
    // A path without a drive is taken from the program drive.
    base = m_map.HostFolder('c');
  }
  std::vector<std::string> parts = SplitComponents(rest);
  std::vector<std::string> done;  // host components below base
  bool matching = true;
  for (const std::string& raw : parts) {
    if (raw == ".") continue;
    if (raw == "..") {  // never climbs above the drive's folder
      if (!done.empty()) done.pop_back();
      continue;
    }
    std::string name = Cp1252ToUtf8(raw);
    if (matching) {
      fs::path here = base;
      for (const auto& d : done) here /= d;
      std::error_code ec;
      bool found = false;
      // The exact spelling is tried first: it saves listing the folder, and it wins where two
      // names differ only in case.
      if (fs::exists(here / name, ec)) {
        found = true;
      } else if (fs::is_directory(here, ec)) {
        for (const auto& entry : fs::directory_iterator(here, ec)) {
          std::string entryName = entry.path().filename().string();
          if (SameName(entryName, name)) {
            name = entryName;
            found = true;
            break;
          }
        }
      }
      // Nothing can exist below a missing component, so the remaining names are taken as given
      // without looking.
      if (!found) matching = false;
    }
    done.push_back(name);
  }
  fs::path out = base;
  for (const auto& d : done) out /= d;
  return out.lexically_normal().string();
}

// An error during the look counts as "not there", here and in the two queries below; writes that
// must tell the two apart use FileThere.
bool FileSystem::Exists(const std::string& path) const {
  std::error_code ec;
  return fs::exists(Resolve(path), ec);
}

bool FileSystem::FileExists(const std::string& path) const {
  std::error_code ec;
  return fs::is_regular_file(Resolve(path), ec);
}

bool FileSystem::IsFolder(const std::string& path) const {
  std::error_code ec;
  return fs::is_directory(Resolve(path), ec);
}

std::optional<std::string> FileSystem::ReadBytes(const std::string& path) const {
  std::string host = Resolve(path);
  std::error_code ec;
  if (!fs::is_regular_file(host, ec)) return std::nullopt;
  return ReadWhole(host);
}

// "a\r\n\r\nb" gives "a", "" and "b": blank lines are kept, but an end at the very end of the text
// adds no empty line after it.
std::vector<std::string> FileSystem::SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string cur;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(cur);
      cur.clear();
      // Steps over the LF of a CR LF pair, which would otherwise count as a second, empty line.
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

std::optional<std::vector<std::string>> FileSystem::ReadLines(const std::string& path) const {
  auto bytes = ReadBytes(path);
  if (!bytes) return std::nullopt;
  return SplitLines(*bytes);
}

bool FileSystem::WritesFail(const std::string& path) const {
  std::string host = Resolve(path);
  return std::any_of(m_failing.begin(), m_failing.end(),
                     [&](const std::string& f) { return IsUnder(host, f); });
}

void FileSystem::FailWritesUnder(const std::string& path) {
  std::string host = Resolve(path);
  if (std::find(m_failing.begin(), m_failing.end(), host) == m_failing.end()) m_failing.push_back(host);
}

void FileSystem::HealWritesUnder(const std::string& path) {
  // Compared folded, since the folder may have resolved to another spelling when it was added. A
  // failing folder above this one stays in the list and keeps the path failing.
  std::string host = Folded(Resolve(path));
  m_failing.erase(std::remove_if(m_failing.begin(), m_failing.end(),
                                 [&](const std::string& f) { return Folded(f) == host; }),
                  m_failing.end());
}

std::string FileSystem::WritableHost(const std::string& path) {
  // Comes first, so that a path set to fail does not get its drive folder made either.
  if (WritesFail(path)) return {};
  if (char letter = DriveLetter(path); letter && m_map.IsDefaultFolder(letter)) {
    std::error_code ec;
    fs::create_directories(m_map.HostFolder(letter), ec);
  }
  fs::path host = Resolve(path);
  std::error_code ec;
  if (!host.has_parent_path() || !fs::is_directory(host.parent_path(), ec)) return {};
  if (fs::is_directory(host, ec)) return {};
  return host.string();
}

// Takes no lock, so of two writers the later one wins. The holder is cleared so that LockHolder()
// does not name one from an earlier call.
bool FileSystem::WriteBytes(const std::string& path, const std::string& bytes) {
  m_lockHolder.clear();
  std::string host = WritableHost(path);
  return !host.empty() && ReplaceWhole(host, bytes, m_durability);
}

bool FileSystem::WriteLines(const std::string& path, const std::vector<std::string>& lines, TextFormat format) {
  return WriteBytes(path, LineBytes(lines, format));
}

bool FileSystem::ReplaceKeeping(const std::string& path, const std::vector<std::string>& lines,
                                const std::function<bool()>& keepOld, TextFormat format) {
  return ReplaceBytesKeeping(path, LineBytes(lines, format), keepOld);
}

bool FileSystem::ReplaceBytesKeeping(const std::string& path, const std::string& bytes,
                                     const std::function<bool()>& keepOld) {
  return UnderFileLock(path, [&](const std::string& host) {
    std::optional<bool> there = FileThere(host);
    // An unknown state fails the write rather than skipping keepOld and losing a version. keepOld
    // runs with the lock held, so it must not append to or replace this same path through the
    // lock: it would wait for its own process and fail.
    if (!there || (*there && !keepOld())) return false;
    return ReplaceWhole(host, bytes, m_durability);
  });
}

bool FileSystem::AppendLines(const std::string& path, const std::vector<std::string>& lines,
                             const std::vector<std::string>& headerIfNew) {
  return UnderFileLock(path, [&](const std::string& host) {
    std::string bytes;
    std::optional<bool> there = FileThere(host);
    // Going on as if the file were missing would replace its lines with the new ones alone; the
    // failed read below stops for the same reason.
    if (!there) return false;
    if (*there) {
      // Read under the lock, so it holds every line another workstation appended before.
      std::optional<std::string> old = ReadWhole(host);
      if (!old) return false;
      bytes = std::move(*old);
    }
    // Covers both a missing file and one of zero length, as neither has put anything into bytes.
    if (bytes.empty()) bytes = CrLfLines(headerIfNew);
    bytes += CrLfLines(lines);
    return ReplaceWhole(host, bytes, m_durability);
  });
}

bool FileSystem::UnderFileLock(const std::string& path, const std::function<bool(const std::string&)>& write) {
  m_lockHolder.clear();
  std::string host = WritableHost(path);
  if (host.empty()) return false;
  // Lives until the return below, so the lock file is removed only after write has finished.
  FileLock lock(host, m_lockWait, m_durability);
  if (!lock.held()) {
    // Stays empty when the lock file could not be created for a reason other than being taken,
    // such as a missing right to write.
    m_lockHolder = lock.holder();
    return false;
  }
  return write(host);
}

bool FileSystem::KeepCopy(const std::string& from, const std::string& to) {
  m_lockHolder.clear();
  std::string dst = WritableHost(to);
  return !dst.empty() && vont::KeepCopy(Resolve(from), dst, m_durability);
}

// Tests by really creating a temp file, and through WritableHost may make a default drive folder.
bool FileSystem::CanWrite(const std::string& path) {
  std::string host = WritableHost(path);
  return !host.empty() && CanCreateBeside(host);
}

bool FileSystem::Rename(const std::string& from, const std::string& to) {
  if (WritesFail(from) || WritesFail(to)) return false;
  std::string src = Resolve(from);
  std::string dst = WritableHost(to);
  std::error_code ec;
  if (dst.empty() || !fs::exists(src, ec)) return false;
  // A rename would silently replace an existing file on POSIX systems, so a taken name is refused
  // here, unless both paths lead to the same file.
  if (fs::exists(dst, ec) && !fs::equivalent(src, dst, ec)) return false;
  fs::rename(src, dst, ec);
  return !ec;
}

// Reads the whole source into memory and writes it with WriteBytes, so the target too is replaced
// in one step.
bool FileSystem::Copy(const std::string& from, const std::string& to) {
  auto bytes = ReadBytes(from);
  if (!bytes) return false;
  return WriteBytes(to, *bytes);
}

// False also when nothing was there. An empty folder is removed like a file; one with entries
// fails.
bool FileSystem::Remove(const std::string& path) {
  if (WritesFail(path)) return false;
  std::error_code ec;
  return fs::remove(Resolve(path), ec);
}

bool FileSystem::MakeFolder(const std::string& path) {
  if (WritesFail(path)) return false;
  std::error_code ec;
  std::string host = Resolve(path);
  fs::create_directories(host, ec);
  // Asks the disk, because create_directories returns false for a folder that already exists,
  // which is a success here.
  return fs::is_directory(host, ec);
}

void FileSystem::BeginBatch() {
  // Only the outermost batch hooks in the set; inner ones just count. The pointer leads into this
  // object, so it must not be copied or moved while a batch is open.
  if (m_batchDepth++ == 0) m_durability.deferredFolders = &m_batchFolders;
}

void FileSystem::EndBatch() {
  // An end without a begin is ignored, and an inner end leaves the syncing to the outermost one.
  if (m_batchDepth == 0 || --m_batchDepth > 0) return;
  m_durability.deferredFolders = nullptr;
  SyncFolders(m_batchFolders, m_durability);
  // Emptied so that the next batch does not sync these folders again.
  m_batchFolders.clear();
}

void FileSystem::RemoveStrayFiles(const std::string& folder) { vont::RemoveStrayFiles(Resolve(folder)); }

std::vector<std::string> FileSystem::List(const std::string& folder) const {
  std::vector<std::string> names;
  std::error_code ec;
  std::string host = Resolve(folder);
  if (!fs::is_directory(host, ec)) return names;
  for (const auto& entry : fs::directory_iterator(host, ec))
    names.push_back(Utf8ToCp1252(entry.path().filename().string()));
  // The directory gives its entries in no fixed order; sorting without regard to ASCII case makes
  // the result steady.
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return LowerAscii(a) < LowerAscii(b); });
  return names;
}

// Unlike List, this leaves out subfolders and keeps the order the directory gives, so two results
// should not be compared by position.
std::vector<FileSystem::FileStamp> FileSystem::Stamps(const std::string& folder) const {
  std::vector<FileStamp> out;
  std::error_code ec;
  std::string host = Resolve(folder);
  if (!fs::is_directory(host, ec)) return out;
  for (const auto& entry : fs::directory_iterator(host, ec)) {
    std::error_code fileEc;
    if (!entry.is_regular_file(fileEc)) continue;
    // With fileEc a file that vanishes during the listing does not throw; its stamp then holds the
    // library's error values, such as the largest possible size.
    FileStamp s{Utf8ToCp1252(entry.path().filename().string()), entry.file_size(fileEc),
                std::int64_t(entry.last_write_time(fileEc).time_since_epoch().count())};
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace vont
