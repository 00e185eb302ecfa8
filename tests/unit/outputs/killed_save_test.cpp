// A full save killed at every step that reaches the disk (each create, write, sync, link,
// rename and removal of the file layer, in turn): a real process, stopped by SIGKILL at that
// step. Every file is then its old content or one it has during the save, whole; no old file is
// missing; and the next start removes what the killed run left and saves again without a
// network prompt. The syncs are steps like any other but are not made: a killed process loses
// nothing the system already holds, and they would only slow the test.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "support/full_save_harness.h"

namespace vont {
namespace {

namespace fs = std::filesystem;
using testing::StationSaver;
using testing::TempDir;

// Every file below a root, by its path relative to it.
using Snapshot = std::map<std::string, std::string>;

Snapshot Take(const TempDir& root) {
  Snapshot s;
  for (const auto& e : fs::recursive_directory_iterator(root.path()))
    if (e.is_regular_file()) {
      std::string rel = fs::relative(e.path(), root.path()).string();
      s[rel] = root.Read(rel);
    }
  return s;
}

bool IsLeftover(const std::string& path) {
  return path.find(".vont-tmp.") != std::string::npos || path.find(".vont-lock") != std::string::npos;
}

// Every content each file has at any step of the save (a file written twice in one save, as
// the configuration is, has three), whole.
using Versions = std::map<std::string, std::set<std::string>>;

void Add(Versions& v, const Snapshot& s) {
  for (const auto& [path, bytes] : s)
    if (!IsLeftover(path)) v[path].insert(bytes);
}

// The second save run to its end on root: its number of steps and the versions of every file.
int RunWhole(const TempDir& root, Versions& versions) {
  StationSaver s(root.str());
  Durability& d = s.program->files().durability();
  d.sync = false;
  int steps = 0;
  d.beforeStep = [&](WriteStep, const std::string&) {
    ++steps;
    Add(versions, Take(root));
  };
  s.PutStationOnScreen(5, "SECOND");
  EXPECT_TRUE(s.Save());
  EXPECT_EQ(s.NetworkPrompts(), 0u);
  Add(versions, Take(root));
  return steps;
}

// Runs the second save in a child process that is killed at step k; true when it was.
bool SaveKilledAt(const TempDir& root, int k) {
  pid_t pid = ::fork();
  if (pid == 0) {
    StationSaver s(root.str());
    s.program->files().durability().sync = false;
    int n = 0;
    s.program->files().durability().beforeStep = [&](WriteStep, const std::string&) {
      if (++n == k) ::raise(SIGKILL);
    };
    s.PutStationOnScreen(5, "SECOND");
    s.Save();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(KilledSave, EveryFileIsOldOrNewWholeAfterAKillAtAnyStepAndTheNextStartSavesAgain) {
  // The old files: the fixture cruise after a first save of station 5; the new ones: after a
  // second save of it, with other comments, run to its end.
  TempDir old;
  old.CopyFixture("out_cruise");
  {
    StationSaver first(old.str());
    first.PutStationOnScreen(5, "FIRST");
    ASSERT_TRUE(first.Save());
    ASSERT_EQ(first.NetworkPrompts(), 0u);
  }
  const Snapshot before = Take(old);
  TempDir reference;
  reference.CopyFrom(old.str());
  Versions versions;
  const int steps = RunWhole(reference, versions);
  ASSERT_GT(steps, 20);  // the sample log, the cruise files, the configuration and five station files

  for (int k = 1; k <= steps; ++k) {
    SCOPED_TRACE("killed at step " + std::to_string(k) + " of " + std::to_string(steps));
    TempDir work;
    work.CopyFrom(old.str());
    ASSERT_TRUE(SaveKilledAt(work, k));
    const Snapshot killed = Take(work);
    for (const auto& [path, bytes] : killed) {
      if (IsLeftover(path)) continue;  // the next start removes it (below)
      auto v = versions.find(path);
      EXPECT_TRUE(v != versions.end() && v->second.count(bytes))
          << path << " is none of the contents the save gives it (" << bytes.size() << " bytes)";
    }
    for (const auto& [path, bytes] : before) EXPECT_TRUE(killed.count(path)) << path << " is missing";

    StationSaver again(work.str());
    again.program->files().durability().sync = false;
    again.PutStationOnScreen(5, "SECOND");
    EXPECT_TRUE(again.Save());
    EXPECT_EQ(again.NetworkPrompts(), 0u);
    for (const auto& [path, bytes] : Take(work))
      EXPECT_FALSE(IsLeftover(path)) << path << " left after a start";
  }
}

}  // namespace
}  // namespace vont
