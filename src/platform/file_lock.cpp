#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace vont {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::string_view kLockTag = ".vont-lock";

long long NowEpoch() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string ReadSmall(const std::string& path, bool& ok) {
  ok = false;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  char buf[512];
  ssize_t n = ::read(fd, buf, sizeof buf);
  ::close(fd);
  if (n < 0) return {};
  ok = true;
  return std::string(buf, static_cast<std::size_t>(n));
}

struct LockInfo {
  std::string host;
  long pid = 0;
  long long time = 0;
};

bool ParseContent(const std::string& content, LockInfo& info) {
  std::istringstream in(content);
  return static_cast<bool>(in >> info.host >> info.pid >> info.time);
}

bool EndsWith(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string FileLock::LockPathFor(const std::string& target) {
  auto slash = target.rfind('/');
  std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  // Every workstation spells the name of the lock alike, whatever the case of the file's name.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folder + name + std::string(kLockTag);
}

bool ParseLockFile(const std::string& path, std::string& host, long& pid) {
  if (!EndsWith(path, kLockTag)) return false;
  bool ok = false;
  std::string content = ReadSmall(path, ok);
  LockInfo info;
  if (!ok || !ParseContent(content, info)) return false;
  host = info.host;
  pid = info.pid;
  return true;
}

FileLock::FileLock(const std::string& target, std::chrono::milliseconds wait, const Durability& d)
    : m_path(LockPathFor(target)), m_d(d) {
  const auto deadline = Clock::now() + wait;
  for (;;) {
    int error = TryOnce();
    if (error == 0) {
      m_held = true;
      return;
    }
    if (error != EEXIST) return;  // no folder, no right to write: not a question of waiting
    if (TakeOverStale()) continue;
    if (Clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
  }
  bool ok = false;
  LockInfo info;
  if (ParseContent(ReadSmall(m_path, ok), info))
    m_holder = info.host + ", process " + std::to_string(info.pid);
  else
    m_holder = "another workstation";
}

FileLock::~FileLock() {
  if (!m_held) return;
  m_d.Step(WriteStep::Remove, m_path);
  ::unlink(m_path.c_str());
}

int FileLock::TryOnce() {
  m_d.Step(WriteStep::Create, m_path);
  int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  std::string content =
      ThisHost() + " " + std::to_string(::getpid()) + " " + std::to_string(NowEpoch()) + "\r\n";
  ssize_t n = ::write(fd, content.data(), content.size());
  ::close(fd);
  (void)n;  // a lock left without its text is judged by its age
  return 0;
}

bool FileLock::TakeOverStale() {
  bool ok = false;
  std::string content = ReadSmall(m_path, ok);
  if (!ok) return errno == ENOENT;  // gone meanwhile: try again at once
  LockInfo info;
  bool stale;
  if (ParseContent(content, info) && info.host == ThisHost()) {
    stale = !ProcessAlive(info.pid);
  } else {
    // Another workstation's, or one created and not yet written (or left so by a killed
    // process): its age tells.
    stale = AgeSeconds() > kStaleLock.count();
  }
  if (!stale) return false;
  // Moved aside first, so that of two workstations taking it over only one succeeds; one that
  // moved a lock taken meanwhile by a third puts it back. The name is a temp name of this
  // process, which the next start removes should this one be killed now.
  std::string aside = TempNameFor(m_path);
  if (::rename(m_path.c_str(), aside.c_str()) != 0) return errno == ENOENT;
  bool same = false;
  std::string moved = ReadSmall(aside, same);
  if (same && moved == content) {
    ::unlink(aside.c_str());
    return true;
  }
  if (::link(aside.c_str(), m_path.c_str()) != 0 && ::access(m_path.c_str(), F_OK) != 0)
    ::rename(aside.c_str(), m_path.c_str());
  ::unlink(aside.c_str());
  return false;
}

long long FileLock::AgeSeconds() {
  struct stat lock {};
  if (::stat(m_path.c_str(), &lock) != 0) return -1;
  if (!m_fileClockAhead) {
    // The time of a file just made beside the lock is the file system's clock now.
    long long created = 0;
    m_fileClockAhead = CanCreateBeside(m_path, &created) ? created - NowEpoch() : 0;
  }
  return NowEpoch() + *m_fileClockAhead - lock.st_mtime;
}

}  // namespace vont
