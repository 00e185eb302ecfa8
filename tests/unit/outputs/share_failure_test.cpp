// A full save on a share that is not as it should be: a folder missing (as on a share that is
// not mounted) is a network failure with its prompt, Cancel writes locally, and no folder is
// made; a cruise file another workstation keeps locked says who holds it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/full_save_harness.h"

namespace vont {
namespace {

namespace fs = std::filesystem;
using testing::StationSaver;
using testing::TempDir;

const std::string kHint = "Fix network path (re-login) then select Retry; Cancel will write locally";
const std::string kHintIe = "Fix network path (ie re-login) then select Retry; Cancel will write locally";

TEST(ShareFailure, AMissingFolderGetsTheNetworkPromptAndCancelWritesLocally) {
  struct Case {
    const char* folder;  // removed from the share, below q/codes/0701
    bool secondSave;     // the folder is needed only when a file is replaced
    std::string prompt;  // the network prompt's text
    const char* local;   // what Cancel writes, below c/vont
  } cases[] = {
      {"salt", false, "Unable to write to Q:\\CODES\\0701\\salt\\salt005. " + kHint, "0701salt005"},
      {"LOGS", false, "Unable to write to Q:\\CODES\\0701\\LOGS\\0701005SLog.csv. " + kHintIe,
       "0701005SLog.csv"},
      {"stacst", false, "Unable to write to Q:\\CODES\\0701\\stacst\\stacst. " + kHint, "0701stacst"},
      {"csv", false, "Unable to write to Q:\\CODES\\0701\\CSV\\0701BTL.csv. " + kHintIe, "0701005BTL.csv"},
      // The backup folder of the station csv files: the program never makes it.
      {"csv/bak", true, "Unable to write to Q:\\CODES\\0701\\csv\\0701005.csv. " + kHint, "0701005.csv"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    TempDir root;
    root.CopyFixture("out_cruise");
    if (c.secondSave) {
      StationSaver first(root.str());
      first.PutStationOnScreen(5);
      ASSERT_TRUE(first.Save());
      ASSERT_EQ(first.NetworkPrompts(), 0u);
    }
    fs::remove_all(root.path() / "q/codes/0701" / c.folder);
    StationSaver s(root.str());
    s.PutStationOnScreen(5);
    s.Save();
    EXPECT_TRUE(s.prompter.Saw(c.prompt)) << ::testing::PrintToString(s.prompter.Texts());
    EXPECT_TRUE(root.Has(std::string("c/vont/") + c.local));
    EXPECT_FALSE(fs::exists(root.path() / "q/codes/0701" / c.folder));
  }
}

TEST(ShareFailure, ACruiseFileLockedByAnotherWorkstationSaysWhoHasIt) {
  TempDir root;
  root.CopyFixture("out_cruise");
  root.Write("q/codes/0701/csv/0701btl.csv.vont-lock",
             "ship-wks2 4242 " +
                 std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count()) +
                 "\r\n");
  StationSaver s(root.str());
  s.program->files().SetLockWait(std::chrono::milliseconds(20));
  s.PutStationOnScreen(5);
  s.Save();
  EXPECT_TRUE(s.prompter.Saw(
      "Unable to write to Q:\\CODES\\0701\\CSV\\0701BTL.csv: it is being written by ship-wks2, "
      "process 4242. Wait a moment, then select Retry; Cancel will write locally"))
      << ::testing::PrintToString(s.prompter.Texts());
  // Cancel wrote the station's bottle lines locally; the other workstation's lock is its own.
  EXPECT_TRUE(root.Has("c/vont/0701005BTL.csv"));
  EXPECT_TRUE(root.Has("q/codes/0701/csv/0701btl.csv.vont-lock"));
  EXPECT_FALSE(root.Has("q/codes/0701/csv/0701BTL.csv"));
}

}  // namespace
}  // namespace vont
