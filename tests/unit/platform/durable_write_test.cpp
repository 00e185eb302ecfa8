// The durable writes of the file layer: temp names no other process uses, backups that leave
// the old file in place, appends under a lock that every workstation honours, and the clean-up
// of what a killed run left.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/durable_file.h"
#include "platform/file_lock.h"
#include "platform/file_system.h"
#include "support/test_support.h"

namespace vont {
namespace {

using testing::TempDir;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Pid() { return std::to_string(::getpid()); }
constexpr long kDeadPid = INT_MAX;  // no process has it

long long Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

class DurableWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Write("c/vont/VONT.cfg", "old\r\n");
    t.Write("q/codes/0701/csv/0701BTL.csv", "head\r\nline 1\r\n");
    files.SetLockWait(60ms);
  }
  // Names in a folder of the root, sorted.
  std::vector<std::string> Names(const std::string& rel) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(t.path() / rel)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  TempDir t;
  FileSystem files{DriveMap::WithRoot(t.str())};
};

TEST_F(DurableWrite, AReplaceGoesThroughATempFileOfThisProcessBesideTheFile) {
  std::vector<std::pair<WriteStep, std::string>> steps;
  files.durability().beforeStep = [&](WriteStep s, const std::string& p) { steps.emplace_back(s, p); };
  ASSERT_TRUE(files.WriteLines("C:\\VONT\\VONT.cfg", {"new"}));
  EXPECT_EQ(t.Read("c/vont/VONT.cfg"), "new\r\n");
  EXPECT_EQ(Names("c/vont"), std::vector<std::string>{"VONT.cfg"});

  std::vector<WriteStep> kinds;
  for (const auto& s : steps) kinds.push_back(s.first);
  EXPECT_EQ(kinds, (std::vector<WriteStep>{WriteStep::Create, WriteStep::Write, WriteStep::Sync,
                                           WriteStep::Rename, WriteStep::SyncFolder}));
  const std::string temp = steps.at(0).second;
  EXPECT_EQ(fs::path(temp).parent_path(), t.path() / "c/vont");
  std::string host;
  long pid = 0;
  ASSERT_TRUE(ParseTempName(fs::path(temp).filename().string(), host, pid)) << temp;
  EXPECT_EQ(host, ThisHost());
  EXPECT_EQ(pid, ::getpid());
  EXPECT_EQ(fs::path(temp).filename().string().rfind("VONT.cfg.", 0), 0u) << temp;

  // Without syncing (the benchmark's switch) the same steps lead to the same file.
  steps.clear();
  files.durability().sync = false;
  ASSERT_TRUE(files.WriteLines("C:\\VONT\\VONT.cfg", {"newer"}));
  EXPECT_EQ(t.Read("c/vont/VONT.cfg"), "newer\r\n");
  EXPECT_EQ(steps.size(), kinds.size());
}

// A batch (a save) syncs each folder once, after its last rename there.
TEST_F(DurableWrite, ABatchSyncsEachFolderOnceAtItsEnd) {
  std::vector<std::pair<WriteStep, std::string>> steps;
  files.durability().beforeStep = [&](WriteStep s, const std::string& p) {
    if (s == WriteStep::Rename || s == WriteStep::SyncFolder)
      steps.emplace_back(s, fs::path(p).filename().string());
  };
  {
    WriteBatch batch(files);
    ASSERT_TRUE(files.WriteLines("Q:\\CODES\\0701\\csv\\a.csv", {"a"}));
    ASSERT_TRUE(files.AppendLines("Q:\\CODES\\0701\\csv\\0701BTL.csv", {"line 2"}));
    ASSERT_TRUE(files.WriteLines("C:\\VONT\\VONT.cfg", {"new"}));
    EXPECT_EQ(steps.size(), 3u);  // renames only, so far
  }
  std::vector<std::pair<WriteStep, std::string>> want{{WriteStep::Rename, "a.csv"},
                                                      {WriteStep::Rename, "0701BTL.csv"},
                                                      {WriteStep::Rename, "VONT.cfg"},
                                                      {WriteStep::SyncFolder, "vont"},
                                                      {WriteStep::SyncFolder, "csv"}};
  std::sort(want.begin() + 3, want.end());
  std::sort(steps.begin() + std::min<std::size_t>(3, steps.size()), steps.end());
  EXPECT_EQ(steps, want);
  // After the batch, every rename syncs its folder again at once.
  steps.clear();
  ASSERT_TRUE(files.WriteLines("C:\\VONT\\VONT.cfg", {"newer"}));
  EXPECT_EQ(steps, (std::vector<std::pair<WriteStep, std::string>>{{WriteStep::Rename, "VONT.cfg"},
                                                                   {WriteStep::SyncFolder, "vont"}}));
}

TEST_F(DurableWrite, AMissingFolderIsAFailureAndNoFolderIsMade) {
  EXPECT_FALSE(files.WriteLines("Q:\\CODES\\0701\\salt\\salt005", {"x"}));
  EXPECT_FALSE(files.AppendLines("Q:\\CODES\\0701\\stacst\\stacst", {"x"}, {"title"}));
  EXPECT_FALSE(
      files.KeepCopy("Q:\\CODES\\0701\\csv\\0701BTL.csv", "Q:\\CODES\\0701\\csv\\bak\\0701BTL.vont"));
  EXPECT_FALSE(files.CanWrite("Q:\\CODES\\0701\\Chl\\CHL005"));
  EXPECT_FALSE(files.CanWrite("R:\\x.txt"));  // a drive folder that is not there
  EXPECT_EQ(Names("q/codes/0701"), std::vector<std::string>{"csv"});
  EXPECT_FALSE(t.Has("r"));
  EXPECT_TRUE(files.CanWrite("Q:\\CODES\\0701\\CSV\\0701005.csv"));
  EXPECT_EQ(Names("q/codes/0701/csv"), std::vector<std::string>{"0701BTL.csv"});  // the probe left nothing
}

TEST_F(DurableWrite, AKeptCopyLeavesTheFileInPlaceAndNeverTakesANameInUse) {
  ASSERT_TRUE(files.KeepCopy("C:\\VONT\\VONT.cfg", "C:\\VONT\\VONT.cfg16Jul15_1432"));
  EXPECT_EQ(t.Read("c/vont/VONT.cfg"), "old\r\n");
  EXPECT_EQ(t.Read("c/vont/VONT.cfg16Jul15_1432"), "old\r\n");
  // A replace afterwards leaves the kept copy as it was (a hard link shares nothing written later).
  ASSERT_TRUE(files.WriteLines("C:\\VONT\\VONT.cfg", {"new"}));
  EXPECT_EQ(t.Read("c/vont/VONT.cfg16Jul15_1432"), "old\r\n");
  t.Write("c/vont/taken", "taken\r\n");
  EXPECT_FALSE(files.KeepCopy("C:\\VONT\\VONT.cfg", "C:\\VONT\\TAKEN"));
  EXPECT_EQ(t.Read("c/vont/taken"), "taken\r\n");
  EXPECT_FALSE(files.KeepCopy("C:\\VONT\\missing", "C:\\VONT\\missing.bak"));
  EXPECT_FALSE(t.Has("c/vont/missing.bak"));
}

// Where the file system has no hard link between the two names (here: two file systems), the
// copy is written and synced like any replaced file.
TEST_F(DurableWrite, WithoutHardLinksTheKeptCopyIsAWholeCopy) {
  struct stat tmp {
  }, shm{};
  if (::stat(t.str().c_str(), &tmp) != 0 || ::stat("/dev/shm", &shm) != 0 || tmp.st_dev == shm.st_dev)
    GTEST_SKIP() << "no second file system at /dev/shm";
  fs::path other = fs::path("/dev/shm") / ("vont-keep-" + Pid());
  fs::create_directories(other);
  std::vector<WriteStep> kinds;
  files.durability().beforeStep = [&](WriteStep s, const std::string&) { kinds.push_back(s); };
  bool kept = files.KeepCopy("C:\\VONT\\VONT.cfg", (other / "VONT.bak").string());
  EXPECT_TRUE(kept);
  std::ifstream in(other / "VONT.bak", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, "old\r\n");
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), WriteStep::Sync), kinds.end());
  EXPECT_EQ(t.Read("c/vont/VONT.cfg"), "old\r\n");
  fs::remove_all(other);
}

TEST_F(DurableWrite, AppendsAddOneBlockAndTheHeaderOnlyToAFileTheyCreate) {
  struct Case {
    const char* what;
    std::string before;  // "" with exists false: no file
    bool exists;
    std::string after;
  } cases[] = {
      {"no file", "", false, "H\r\na\r\nb\r\n"},
      {"an empty file", "", true, "H\r\na\r\nb\r\n"},
      {"a file with lines", "H\r\nx\r\n", true, "H\r\nx\r\na\r\nb\r\n"},
      {"a last line without its end", "H\r\nx", true, "H\r\nxa\r\nb\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    t.Remove("q/codes/0701/csv/x.csv");
    if (c.exists) t.Write("q/codes/0701/csv/x.csv", c.before);
    ASSERT_TRUE(files.AppendLines("Q:\\CODES\\0701\\CSV\\x.csv", {"a", "b"}, {"H"}));
    EXPECT_EQ(t.Read("q/codes/0701/csv/x.csv"), c.after);
    EXPECT_EQ(Names("q/codes/0701/csv"), (std::vector<std::string>{"0701BTL.csv", "x.csv"}));
  }
}

// The lock of a cruise file: who holds it, when it is waited for, when it is taken over.
TEST_F(DurableWrite, TheLockOfAnotherWorkstationIsWaitedForAndAStaleOneTakenOver) {
  const std::string lock = "q/codes/0701/csv/0701btl.csv.vont-lock";
  EXPECT_EQ(FileLock::LockPathFor(t / "q/codes/0701/csv/0701BTL.csv"), t / lock);
  struct Case {
    const char* what;
    std::string content;
    int age;  // seconds since the lock file was written
    bool appended;
    std::string holder;
  } cases[] = {
      {"another workstation, now", "ship-wks2 4242 " + std::to_string(Now()) + "\r\n", 0, false,
       "ship-wks2, process 4242"},
      {"another workstation, a minute ago", "ship-wks2 4242 " + std::to_string(Now() - 60) + "\r\n", 60, true,
       ""},
      // Its own time is not what tells: the clocks of two workstations differ.
      {"another workstation whose clock is behind, now", "ship-wks2 4242 " + std::to_string(Now() - 600) + "\r\n",
       0, false, "ship-wks2, process 4242"},
      {"another workstation whose clock is ahead, a minute ago",
       "ship-wks2 4242 " + std::to_string(Now() + 600) + "\r\n", 60, true, ""},
      {"this workstation, a live process",
       ThisHost() + " " + Pid() + " " + std::to_string(Now() - 600) + "\r\n", 600, false,
       ThisHost() + ", process " + Pid()},
      {"this workstation, a process gone",
       ThisHost() + " " + std::to_string(kDeadPid) + " " + std::to_string(Now()), 0, true, ""},
      {"a lock just created, its text not written yet", "", 0, false, "another workstation"},
      {"a lock left without its text a minute ago", "", 60, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    t.Write("q/codes/0701/csv/0701BTL.csv", "head\r\nline 1\r\n");
    t.Write(lock, c.content);
    fs::last_write_time(t.path() / lock, fs::file_time_type::clock::now() - std::chrono::seconds(c.age));
    bool ok = files.AppendLines("Q:\\CODES\\0701\\CSV\\0701BTL.csv", {"line 2"}, {"head"});
    EXPECT_EQ(ok, c.appended);
    EXPECT_EQ(files.LockHolder(), c.holder);
    EXPECT_EQ(t.Read("q/codes/0701/csv/0701BTL.csv"),
              ok ? "head\r\nline 1\r\nline 2\r\n" : "head\r\nline 1\r\n");
    // A lock taken over is gone after the append; one that was held stays for its holder.
    EXPECT_EQ(t.Has(lock), !ok);
    if (!ok) {
      EXPECT_EQ(t.Read(lock), c.content);
    }
    t.Remove(lock);
  }
  // The next append without a lock in the way says nothing of one.
  ASSERT_TRUE(files.AppendLines("Q:\\CODES\\0701\\CSV\\0701BTL.csv", {"line 3"}));
  EXPECT_EQ(files.LockHolder(), "");
}

// A replace that keeps the file it replaces: the keeping is asked for only when there is a file,
// made under the file's lock, and a failure of either leaves the file as it was.
TEST_F(DurableWrite, AReplaceKeepsTheFileThereUnderTheLockOrLeavesItAsItWas) {
  const std::string log = "q/codes/0701/logs/0701005SLog.csv", lock = "q/codes/0701/logs/0701005slog.csv.vont-lock";
  struct Case {
    const char* what;
    bool exists;
    bool keeps;               // what keeping answers
    std::string lockContent;  // "" for no lock
    bool written;
    int keepCalls;
  } cases[] = {
      {"no file", false, true, "", true, 0},
      {"a file", true, true, "", true, 1},
      {"a file that cannot be kept", true, false, "", false, 1},
      {"a lock another workstation holds", true, true, "ship-wks2 4242 " + std::to_string(Now()) + "\r\n", false,
       0},
  };
  t.Write(log, "old\r\n");  // makes the folder
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    t.Remove(log);
    t.Remove(log + ".kept");
    if (c.exists) t.Write(log, "old\r\n");
    if (!c.lockContent.empty()) t.Write(lock, c.lockContent);
    int calls = 0;
    bool ok = files.ReplaceKeeping("Q:\\CODES\\0701\\LOGS\\0701005SLog.csv", {"new"}, [&] {
      ++calls;
      EXPECT_TRUE(t.Has(lock)) << "kept without the lock";
      return c.keeps && files.KeepCopy("Q:\\CODES\\0701\\LOGS\\0701005SLog.csv",
                                       "Q:\\CODES\\0701\\LOGS\\0701005SLog.csv.kept");
    });
    EXPECT_EQ(ok, c.written);
    EXPECT_EQ(calls, c.keepCalls);
    if (c.written) {
      EXPECT_EQ(t.Read(log), "new\r\n");
      if (c.exists) {
        EXPECT_EQ(t.Read(log + ".kept"), "old\r\n");
      }
    } else {
      EXPECT_EQ(t.Read(log), "old\r\n");
    }
    EXPECT_EQ(files.LockHolder(), c.lockContent.empty() ? "" : "ship-wks2, process 4242");
    EXPECT_EQ(t.Has(lock), !c.lockContent.empty());  // this process's own lock is gone
    t.Remove(lock);
  }
}

// A file the file system answers about with an error (a share that is failing; here a link to
// itself) is not taken for a missing one, which an append or a replace would put in its place.
TEST_F(DurableWrite, AFileThatCannotBeToldAboutIsNotWrittenOver) {
  const fs::path file = t.path() / "q/codes/0701/csv/0701SampID.csv";
  fs::create_symlink(file.filename(), file);
  EXPECT_FALSE(files.AppendLines("Q:\\CODES\\0701\\CSV\\0701SampID.csv", {"line"}, {"head"}));
  EXPECT_FALSE(files.ReplaceKeeping("Q:\\CODES\\0701\\CSV\\0701SampID.csv", {"line"}, [] { return true; }));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
  EXPECT_EQ(Names("q/codes/0701/csv"), (std::vector<std::string>{"0701BTL.csv", "0701SampID.csv"}));
}

TEST_F(DurableWrite, AnAppendWhoseRenameFailsLeavesNoTempFileAndNoLock) {
  const fs::path file = t.path() / "q/codes/0701/csv/0701BTL.csv", aside = t.path() / "aside";
  files.durability().beforeStep = [&](WriteStep s, const std::string&) {
    if (s != WriteStep::Rename) return;
    // A folder with something in it takes the file's place, so the rename over it fails.
    fs::rename(file, aside);
    fs::create_directories(file / "x");
  };
  EXPECT_FALSE(files.AppendLines("Q:\\CODES\\0701\\CSV\\0701BTL.csv", {"line 2"}));
  fs::remove_all(file);
  fs::rename(aside, file);
  EXPECT_EQ(t.Read("q/codes/0701/csv/0701BTL.csv"), "head\r\nline 1\r\n");
  EXPECT_EQ(Names("q/codes/0701/csv"), std::vector<std::string>{"0701BTL.csv"});
}

TEST_F(DurableWrite, AStartRemovesWhatKilledRunsOfThisWorkstationLeftAndNothingElse) {
  const std::string dead = std::to_string(kDeadPid);
  struct Case {
    std::string name, content;
    bool removed;
  } cases[] = {
      {"0701BTL.csv.vont-tmp." + ThisHost() + "." + dead + ".3", "half", true},
      {"0701005.csv.vont-tmp." + ThisHost() + "." + Pid() + ".1", "in use", false},  // a running process
      {"0701005.csv.vont-tmp.ship-wks2." + dead + ".1", "theirs", false},            // another workstation
      {"0701btl.csv.vont-lock", ThisHost() + " " + dead + " 1\r\n", true},
      {"0701casts.csv.vont-lock", "ship-wks2 " + dead + " 1\r\n", false},
      {"0701005.csv.vont-tmp.x", "not a temp name", false},
      {"0701005.csv", "a file", false},
  };
  for (const auto& c : cases) t.Write("q/codes/0701/csv/" + c.name, c.content);
  files.RemoveStrayFiles("Q:\\CODES\\0701\\CSV\\");
  for (const auto& c : cases) EXPECT_EQ(!t.Has("q/codes/0701/csv/" + c.name), c.removed) << c.name;
}

}  // namespace
}  // namespace vont
