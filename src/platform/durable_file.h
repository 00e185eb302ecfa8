#pragma once
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace vont {

// The steps of a durable write that reach the disk, in the order a replace takes them.
enum class WriteStep { Create, Write, Sync, Link, Rename, SyncFolder, Remove };

// How durable writes behave. Syncing is off only where its cost is measured (the benchmark) and
// where a test kills the program (a killed process loses nothing the system has not written);
// `beforeStep` is called before every step, synced or not, so a test can stop the program at any
// one of them (a kill point).
struct Durability {
  bool sync = true;
  std::function<void(WriteStep, const std::string& hostPath)> beforeStep;
  // Set while a batch of writes runs (a save): the folders to sync once at its end, instead of
  // after every rename in them.
  std::set<std::string>* deferredFolders = nullptr;
  void Step(WriteStep step, const std::string& hostPath) const {
    if (beforeStep) beforeStep(step, hostPath);
  }
};

// This workstation's name, as temp and lock files carry it (no blanks, no dots).
const std::string& ThisHost();

// Whether a process of this workstation is alive.
bool ProcessAlive(long pid);

// The whole content of the file at a host path; nullopt when it cannot be opened or read to
// its end.
std::optional<std::string> ReadWhole(const std::string& hostPath);

// Host paths below. Every function leaves the target either as it was or whole in its new
// content, whatever step fails or wherever the program stops.

// Puts bytes in place of target: they go to a temp file beside it whose name no other process
// uses (host, process id and a counter in it), which is synced and renamed over the target in
// one step; then the folder is synced. The folder must exist. False on any failure, with the
// temp file removed.
bool ReplaceWhole(const std::string& target, const std::string& bytes, const Durability& d);

// Syncs each folder once (the end of a batch of writes).
void SyncFolders(const std::set<std::string>& folders, const Durability& d);

// Whether a file could be created in target's folder now: a temp file is made and removed.
// createdAt, when given, receives its time by the file system's clock (seconds since 1970).
bool CanCreateBeside(const std::string& target, long long* createdAt = nullptr);

// Keeps the content of `from` under the new name `to` without touching `from`: a hard link
// where the file system has them, else a synced copy put in place by a rename. False when `to`
// is taken or anything fails.
bool KeepCopy(const std::string& from, const std::string& to, const Durability& d);

// Removes the temp and lock files of this workstation that a process no longer running left
// in the folder (a killed run); those of other workstations and of running processes stay.
void RemoveStrayFiles(const std::string& folder);

// A new temp name beside target that no other process uses: "<target>.vont-tmp.<host>.<pid>.<n>".
std::string TempNameFor(const std::string& target);

// The name parts of a temp file "<name>.vont-tmp.<host>.<pid>.<n>"; false for other names.
bool ParseTempName(const std::string& fileName, std::string& host, long& pid);

}  // namespace vont
