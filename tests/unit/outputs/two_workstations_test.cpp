// Two workstations saving at once on one cruise folder: two real processes, each saving many
// times, on the same station and on two stations. No file is torn, every cruise file has its
// header line once and every line exactly once, and nobody sees a network prompt.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "outputs/save_driver.h"
#include "support/full_save_harness.h"

namespace vont {
namespace {

namespace fs = std::filesystem;
using testing::StationSaver;
using testing::TempDir;

constexpr int kRounds = 30;

// The exit status of a workstation: 0, or what went wrong.
enum Outcome { kClean = 0, kNetworkPrompt = 1, kNotSaved = 2 };

// A workstation in a child process: `rounds` full saves of `station`, each with comments that
// name the workstation and the round ("WA R3 17"). Syncs are left out to keep the test fast; a
// second process sees the same files either way.
pid_t StartWorkstation(const TempDir& root, char name, int station, int rounds) {
  pid_t pid = ::fork();
  if (pid != 0) return pid;
  int outcome = kClean;
  {
    StationSaver s(root.str());
    s.program->files().durability().sync = false;
    for (int r = 1; r <= rounds; ++r) {
      s.PutStationOnScreen(station, std::string("W") + name + " R" + std::to_string(r));
      if (!s.Save()) outcome |= kNotSaved;
    }
    if (s.NetworkPrompts() != 0) outcome |= kNetworkPrompt;
  }
  ::_exit(outcome);
}

int Wait(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// Lines of the file below the folder whose name ends as given (the names the program spells).
std::vector<std::string> LinesOf(const TempDir& root, const std::string& rel) { return root.ReadLines(rel); }

// The comment marks of the lines ("WA R3 17" gives {"WA R3", 17}), in order.
std::vector<std::pair<std::string, int>> Marks(const std::vector<std::string>& lines) {
  static const std::regex mark("W([AB]) R([0-9]+) ([0-9]+)");
  std::vector<std::pair<std::string, int>> out;
  for (const auto& l : lines) {
    std::smatch m;
    if (std::regex_search(l, m, mark))
      out.emplace_back("W" + m[1].str() + " R" + m[2].str(), std::stoi(m[3]));
  }
  return out;
}

// A sample log or station file is whole when all its bottle lines come from one save: the 24
// bottles of one workstation's round, in order.
void ExpectWhole(const TempDir& root, const std::string& rel) {
  auto marks = Marks(LinesOf(root, rel));
  ASSERT_EQ(marks.size(), 24u) << rel;
  for (int b = 1; b <= 24; ++b) {
    EXPECT_EQ(marks[b - 1].first, marks[0].first) << rel << " holds two saves' lines";
    EXPECT_EQ(marks[b - 1].second, b) << rel;
  }
}

// Cruise bottle file: one header, then each bottle of each save exactly once.
void ExpectEveryBottleOnce(const TempDir& root, const std::set<std::string>& saves) {
  auto lines = LinesOf(root, "q/codes/0701/csv/0701BTL.csv");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], kCruiseFileHeader);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(kCruiseFileHeader)), 1);
  std::map<std::pair<std::string, int>, int> seen;
  for (const auto& m : Marks(lines)) ++seen[m];
  EXPECT_EQ(lines.size(), 1 + saves.size() * 24);
  for (const auto& save : saves)
    for (int b = 1; b <= 24; ++b) EXPECT_EQ((seen[{save, b}]), 1) << save << " bottle " << b;
}

// Lines of a cruise file that every save adds to: its first line once, then `perSave` lines a save.
void ExpectAppendedFile(const TempDir& root, const std::string& rel, std::size_t saves, std::size_t perSave) {
  auto lines = LinesOf(root, rel);
  ASSERT_FALSE(lines.empty()) << rel;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), lines[0]), 1) << rel << ": its first line twice";
  EXPECT_EQ(lines.size(), 1 + saves * perSave) << rel;
}

bool LeftoversBelow(const TempDir& root) {
  for (const auto& e : fs::recursive_directory_iterator(root.path())) {
    std::string name = e.path().filename().string();
    if (name.find(".vont-tmp.") != std::string::npos || name.find(".vont-lock") != std::string::npos)
      return true;
  }
  return false;
}

std::set<std::string> SavesOf(const std::string& names) {
  std::set<std::string> saves;
  for (char n : names)
    for (int r = 1; r <= kRounds; ++r) saves.insert(std::string("W") + n + " R" + std::to_string(r));
  return saves;
}

struct TwoWorkstations : ::testing::Test {
  void SetUp() override { root.CopyFixture("out_cruise"); }
  void RunBoth(int stationA, int stationB) {
    pid_t a = StartWorkstation(root, 'A', stationA, kRounds);
    pid_t b = StartWorkstation(root, 'B', stationB, kRounds);
    EXPECT_EQ(Wait(a), kClean) << "workstation A";
    EXPECT_EQ(Wait(b), kClean) << "workstation B";
  }
  TempDir root;
};

TEST_F(TwoWorkstations, SavingTheSameStationTearsNoFileAndLosesNoLine) {
  RunBoth(5, 5);
  ExpectEveryBottleOnce(root, SavesOf("AB"));
  ExpectAppendedFile(root, "q/codes/0701/csv/0701SampID.csv", 2 * kRounds, 1);
  ExpectAppendedFile(root, "q/codes/0701/stacst/stacst", 2 * kRounds, 2);
  ExpectAppendedFile(root, "q/codes/0701/csv/0701casts.csv", 2 * kRounds, 1);
  // The log, the station file and every earlier version kept of them are whole.
  int logs = 0;
  for (const auto& e : fs::directory_iterator(root.path() / "q/codes/0701/LOGS")) {
    std::string name = e.path().filename().string();
    if (name.rfind("0701005SLog", 0) != 0) continue;
    ++logs;
    ExpectWhole(root, "q/codes/0701/LOGS/" + name);
  }
  EXPECT_EQ(logs, 2 * kRounds);  // the last save's log and one kept version of every earlier one
  ExpectWhole(root, "q/codes/0701/csv/0701005.csv");
  for (const auto& e : fs::directory_iterator(root.path() / "q/codes/0701/csv/bak"))
    if (e.path().filename() != ".keep")
      ExpectWhole(root, "q/codes/0701/csv/bak/" + e.path().filename().string());
  EXPECT_FALSE(LeftoversBelow(root));
}

TEST_F(TwoWorkstations, SavingTwoStationsKeepsEveryLineOfBoth) {
  RunBoth(5, 6);
  ExpectEveryBottleOnce(root, SavesOf("AB"));
  ExpectAppendedFile(root, "q/codes/0701/csv/0701SampID.csv", 2 * kRounds, 1);
  ExpectAppendedFile(root, "q/codes/0701/stacst/stacst", 2 * kRounds, 2);
  ExpectAppendedFile(root, "q/codes/0701/csv/0701casts.csv", 2 * kRounds, 1);
  for (const char* log : {"q/codes/0701/LOGS/0701005SLog.csv", "q/codes/0701/LOGS/0701006SLog.csv"})
    ExpectWhole(root, log);
  auto a = Marks(LinesOf(root, "q/codes/0701/LOGS/0701005SLog.csv"));
  auto b = Marks(LinesOf(root, "q/codes/0701/LOGS/0701006SLog.csv"));
  EXPECT_EQ(a.back().first, "WA R" + std::to_string(kRounds));
  EXPECT_EQ(b.back().first, "WB R" + std::to_string(kRounds));
  EXPECT_FALSE(LeftoversBelow(root));
}

}  // namespace
}  // namespace vont
