#pragma once
#include <chrono>
#include <optional>
#include <string>

#include "platform/durable_file.h"

namespace vont {

// The lock of one file, shared by every workstation that writes it: a lock file beside it,
// "<name in lower case>.vont-lock", created exclusively (which works on a network share where
// other locks do not) and holding "host pid time". A lock whose process is gone (this
// workstation) or that is older than kStaleLock (another one) is taken over. The age is told by
// the clock of the file system that holds the lock, so that workstations whose clocks differ
// agree on it.
class FileLock {
 public:
  static constexpr std::chrono::seconds kStaleLock{30};

  // Takes the lock of the file at host path target, trying for up to `wait`. When it cannot be
  // had, held() is false and holder() names who has it ("host, process pid").
  FileLock(const std::string& target, std::chrono::milliseconds wait, const Durability& d);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return m_held; }
  const std::string& holder() const { return m_holder; }

  static std::string LockPathFor(const std::string& target);

 private:
  int TryOnce();  // 0, or the error of the exclusive create
  bool TakeOverStale();
  // Seconds since the lock file was written, by the file system's clock; -1 when it is gone.
  long long AgeSeconds();

  std::string m_path;
  const Durability& m_d;
  bool m_held = false;
  std::string m_holder;
  std::optional<long long> m_fileClockAhead;  // seconds the file system's clock is ahead of this one's
};

// The host and process of a lock file; false when the path is no lock file or unreadable.
bool ParseLockFile(const std::string& path, std::string& host, long& pid);

}  // namespace vont
