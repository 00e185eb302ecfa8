#include "platform/durable_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>  // renameat2
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/file_lock.h"

namespace vont {
namespace {

constexpr std::string_view kTempTag = ".vont-tmp.";

std::atomic<unsigned long> g_tempCounter{0};

std::string FolderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Syncs a folder so that a rename or a new name in it survives a power cut. File systems that
// cannot sync a folder (some network clients) answer with an error, which is not a failure of
// the write.
void SyncFolder(const std::string& folder, const Durability& d) {
  if (d.deferredFolders) {
    d.deferredFolders->insert(folder);
    return;
  }
  d.Step(WriteStep::SyncFolder, folder);
  if (!d.sync) return;
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes bytes to a new temp file beside target and syncs it; its path, or "" (nothing left).
std::string WriteTemp(const std::string& target, const std::string& bytes, const Durability& d) {
  std::string temp = TempNameFor(target);
  d.Step(WriteStep::Create, temp);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return {};
  bool ok = true;
  if (!bytes.empty()) {
    d.Step(WriteStep::Write, temp);
    ok = WriteAll(fd, bytes);
  }
  if (ok) {
    d.Step(WriteStep::Sync, temp);
    if (d.sync) ok = ::fsync(fd) == 0;
  }
  if (::close(fd) != 0) ok = false;
  if (!ok) {
    ::unlink(temp.c_str());
    return {};
  }
  return temp;
}

// Renames from to a name that must stay free: never over a file another process put there
// meanwhile where the file system can tell (elsewhere the name is looked at just before).
bool RenameToFreeName(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP) return false;
  struct stat st {};
  return ::lstat(to.c_str(), &st) != 0 && errno == ENOENT && ::rename(from.c_str(), to.c_str()) == 0;
}

// Writes bytes to a temp file beside target and renames it to target (over it, or only to a
// free name), then syncs the folder; the temp file is removed on any failure.
bool PutInPlace(const std::string& target, const std::string& bytes, bool onlyFreeName, const Durability& d) {
  std::string temp = WriteTemp(target, bytes, d);
  if (temp.empty()) return false;
  d.Step(WriteStep::Rename, target);
  bool moved = onlyFreeName ? RenameToFreeName(temp, target) : ::rename(temp.c_str(), target.c_str()) == 0;
  if (!moved) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(FolderOf(target), d);
  return true;
}

bool IsFile(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

std::optional<std::string> ReadWhole(const std::string& hostPath) {
  int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string out;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

std::string TempNameFor(const std::string& target) {
  return target + std::string(kTempTag) + ThisHost() + "." + std::to_string(::getpid()) + "." +
         std::to_string(++g_tempCounter);
}

const std::string& ThisHost() {
  static const std::string host = [] {
    char buf[256] = {};
    if (::gethostname(buf, sizeof buf - 1) != 0 || !buf[0]) return std::string("localhost");
    std::string h(buf);
    // The name is one field of a file name that is split at dots and blanks.
    for (char& c : h)
      if (c == '.' || c == ' ' || c == '/' || c == '\\') c = '-';
    return h;
  }();
  return host;
}

bool ProcessAlive(long pid) {
  if (pid <= 0 || pid > INT_MAX) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool ReplaceWhole(const std::string& target, const std::string& bytes, const Durability& d) {
  return PutInPlace(target, bytes, false, d);
}

void SyncFolders(const std::set<std::string>& folders, const Durability& d) {
  Durability now = d;
  now.deferredFolders = nullptr;
  for (const std::string& folder : folders) SyncFolder(folder, now);
}

bool CanCreateBeside(const std::string& target, long long* createdAt) {
  std::string temp = TempNameFor(target);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = true;
  if (createdAt) {
    struct stat st {};
    ok = ::fstat(fd, &st) == 0;
    *createdAt = st.st_mtime;
  }
  ::close(fd);
  ::unlink(temp.c_str());
  return ok;
}

bool KeepCopy(const std::string& from, const std::string& to, const Durability& d) {
  if (!IsFile(from) || Exists(to)) return false;
  d.Step(WriteStep::Link, to);
  if (::link(from.c_str(), to.c_str()) == 0) {
    SyncFolder(FolderOf(to), d);
    return true;
  }
  // Only a file system without hard links goes on to the copy; a missing folder or a name
  // that is taken is a failure.
  if (errno != EPERM && errno != EXDEV && errno != ENOTSUP && errno != EOPNOTSUPP && errno != EMLINK &&
      errno != ENOSYS && errno != EACCES)
    return false;
  std::optional<std::string> bytes = ReadWhole(from);
  return bytes && PutInPlace(to, *bytes, true, d);
}

bool ParseTempName(const std::string& fileName, std::string& host, long& pid) {
  auto tag = fileName.rfind(kTempTag);
  if (tag == std::string::npos) return false;
  std::string rest = fileName.substr(tag + kTempTag.size());  // host.pid.n
  auto last = rest.rfind('.');
  if (last == std::string::npos) return false;
  auto mid = rest.rfind('.', last - 1);
  if (mid == std::string::npos || last == 0) return false;
  std::string pidText = rest.substr(mid + 1, last - mid - 1);
  if (pidText.empty() || pidText.find_first_not_of("0123456789") != std::string::npos) return false;
  host = rest.substr(0, mid);
  pid = std::strtol(pidText.c_str(), nullptr, 10);
  return !host.empty();
}

void RemoveStrayFiles(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::vector<std::string> stray;
  while (dirent* e = ::readdir(dir)) {
    std::string name = e->d_name;
    std::string host;
    long pid = 0;
    bool ours = ParseTempName(name, host, pid) || ParseLockFile(folder + "/" + name, host, pid);
    if (ours && host == ThisHost() && !ProcessAlive(pid)) stray.push_back(folder + "/" + name);
  }
  ::closedir(dir);
  for (const auto& path : stray) ::unlink(path.c_str());
}

}  // namespace vont
