#include <gtest/gtest.h>

#include "app/check_log_window.h"
#include "createlog/create_log.h"
#include "support/editing_harness.h"

namespace vont::test {
namespace {

struct CheckLogRun : Harness {
  CheckLogRun() {
    program->Start();
    actions->Menu("createlog");
    W(kCreateLogWindow)["Text2(0)"].text = "10";
    actions->Push(kCreateLogWindow, "Command1(0)");
    actions->Key("Ctrl+K");
  }
  Form& Window() { return W(kCheckLogWindow); }
  const std::vector<std::string>& Lines() { return Window()["List1"].items; }
};

TEST(CheckLogWindow, OpensWithTheCountAndFollowsEveryChange) {
  CheckLogRun h;
  EXPECT_TRUE(h.Window().visible());
  EXPECT_FALSE(h.Window().modal);
  EXPECT_EQ(h.Window().caption, "Check Log: no findings");
  // Row 6's Nuts number cleared and keyed as 3: a repeat of row 3, found as it is keyed.
  h.actions->GridDblClick(6, 8);
  h.actions->GridSelect(6, 8);
  h.actions->GridType("3");
  EXPECT_EQ(h.Lines(), (std::vector<std::string>{"Row 06: Nuts 3 repeats row 03"}));
  EXPECT_EQ(h.Window().caption, "Check Log: 1 finding");
  h.actions->GridSelect(1, 1);
  h.actions->ListDblClick(kCheckLogWindow, "List1", 0);
  EXPECT_EQ(std::make_pair(h.G().Row(), h.G().Col()), std::make_pair(6, 8));
  h.actions->Key("Ctrl+Z");
  h.actions->Key("Ctrl+Z");
  EXPECT_EQ(h.Window().caption, "Check Log: no findings");
  EXPECT_TRUE(h.prompter.asked.empty()) << "the check asks nothing";
}

// Keys typed into the grid check the station against the cruise as last read; the saved logs
// of the share are looked at again after any other event.
TEST(CheckLogWindow, LooksAtTheSavedLogsAgainAfterEventsThatAreNoEdit) {
  CheckLogRun h;
  h.actions->GridDblClick(4, 12);
  ASSERT_EQ(h.G().Text(4, 12), "231");
  std::string log = "003,1\r\nNisk,Samp,Depth,MrkT,MrkS,Flask,O2 T,Salt,Nuts,Chl,Phyto,Prodo,DIC\r\n";
  for (int r = 1; r <= 24; ++r) log += std::to_string(r) + ",," + (r == 2 ? ",,,,,,,,,,231" : "") + "\r\n";
  h.root.Write("q/codes/2007/0701/LOGS/0701003SLog.csv", log + ",Init.\r\n");
  h.actions->GridSelect(3, 17);
  h.actions->GridType("x");
  EXPECT_TRUE(h.Lines().empty());
  h.actions->Background();  // no edit
  EXPECT_EQ(h.Lines(), (std::vector<std::string>{"Row 04: DIC number 231 is also in the saved log of station 003"}));
}

}  // namespace
}  // namespace vont::test
