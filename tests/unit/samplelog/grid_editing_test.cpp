#include <gtest/gtest.h>

#include "createlog/create_log.h"
#include "support/editing_harness.h"
#include "samplelog/bottle_schemes.h"
#include "samplelog/grid_editing.h"
#include "samplelog/initials_window.h"

namespace vont::test {
namespace {

void TenBottleLog(Harness& h) {
  h.program->Start();
  h.actions->Menu("createlog");
  CreateLogWindow(h.cx()).BottlesBox().text = "10";
  h.actions->Push(kCreateLogWindow, CreateLogForm::kCreateButton);
}

// The decimal point of a keyed temperature and the range question at its two limits.
TEST(TemperatureEntry, DecimalPointAndRangeQuestion) {
  struct Case {
    const char* keys;
    bool asked;
    const char* cell;  // after Enter, the question (if any) answered Yes
  } cases[] = {
      {"123", false, "12.3"}, {"35", false, "3.5"},   {"21", false, "2.1"},  {"279", false, "27.9"},
      {"20", true, "2.0"},    {"280", true, "28.0"},  {"305", true, "30.5"}, {"5", true, ".5"},
      {"12.3", false, "12.3"}, {"99.9", false, "99.9"},  // a typed point is neither moved nor tested
  };
  for (const Case& c : cases) {
    Harness h;
    TenBottleLog(h);
    h.actions->GridSelect(4, 6);
    h.actions->GridType(c.keys);
    h.prompter.Queue({Answer::Yes});
    h.actions->GridKey(13);
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(h.Count("Temperature out-of-range! Yes to accept, No to edit"), c.asked ? 1u : 0u);
    EXPECT_EQ(h.G().Text(4, 6), c.cell);
    EXPECT_EQ(h.G().Row(), 5);
  }
}

TEST(BottleSchemes, ATenCaptionFileLeavesOption13WithItsDesignCaption) {
  Harness h;
  std::string file;
  for (int i = 0; i < 10; ++i) file += "NORMAL" + std::to_string(i) + " +ALL SAMPLES\r\n\r\n";
  h.root.Write("c/vont/bottles.txt", file);
  TenBottleLog(h);
  h.actions->GridDblClick(3, 0);
  auto& w = static_cast<BottleOptForm&>(h.W(kBottleOptWindow));
  EXPECT_EQ(h.S().bcnt, 9);
  EXPECT_EQ(w.SchemeOption(9).caption, "NORMAL9 +ALL SAMPLES");
  for (int i = 10; i <= 12; ++i) EXPECT_FALSE(w.SchemeOption(i).visible) << i;
  EXPECT_TRUE(w.SchemeOption(13).visible);
  EXPECT_EQ(w.SchemeOption(13).caption, "QUESTIONABLE -T OFF/ALL SAMPLES");
  h.actions->SelectOption(kBottleOptWindow, BottleOptForm::kSchemeOptions.Name(13));
  h.actions->Push(kBottleOptWindow, BottleOptForm::kOkButton);
  EXPECT_FALSE(w.visible());
  EXPECT_EQ(h.G().Text(3, 17), "") << "option 13 has no caption from the file: nothing is applied";
}

TEST(BottleSchemes, WithoutTheFileOkDoesNothingAndTheWindowStays) {
  Harness h;
  std::filesystem::remove(h.root / "c/vont/bottles.txt");
  TenBottleLog(h);
  h.actions->GridDblClick(3, 0);
  auto& w = static_cast<BottleOptForm&>(h.W(kBottleOptWindow));
  EXPECT_EQ(h.S().bcnt, -1);
  for (int i = 0; i <= 12; ++i) EXPECT_FALSE(w.SchemeOption(i).visible) << i;
  h.actions->Push(kBottleOptWindow, BottleOptForm::kOkButton);
  EXPECT_TRUE(w.visible());
  EXPECT_EQ(h.G().Text(3, 17), "");
}

// A double-click on the initials cell of the Prodo column opens the initials window; the
// initials are not held for the next click, which would write them over a sample number.
TEST(InitialsRow, ProdoInitialsAreNotPickedUp) {
  Harness h;
  TenBottleLog(h);
  h.G().SetText(25, 11, "AB");
  h.actions->GridDblClick(25, 11);
  EXPECT_TRUE(h.W("frmInitials").visible());
  EXPECT_EQ(h.S().PickedText, "");
  EXPECT_EQ(h.G().Text(25, 11), "AB") << "CANCEL must find the initials where they were";
  h.actions->Push(kInitialsWindow, InitialsForm::kCancelButton);
  h.actions->GridClick(3, 8);
  EXPECT_EQ(h.G().Text(3, 8), "3");
}

// A flask held after its pick-up goes back to the cell it came from when it is swapped, whatever
// the handlers remembered in between (a temperature keyed in, the highlight pass, a scheme).
TEST(PickUp, TheSwapReturnsTheFlaskToItsSourceCell) {
  struct Case {
    const char* what;
    void (*between)(Harness&);
  } cases[] = {
      {"a temperature keyed in",
       [](Harness& h) {
         h.actions->GridSelect(4, 6);
         h.actions->GridType("123");
         h.actions->GridKey(13);
       }},
      {"Row Highlights", [](Harness& h) {
         h.actions->GridSelect(4, 6);
         h.actions->Menu("mnuHighlights");
       }},
      {"the partner salt-only scheme on a bottle without salt", [](Harness& h) {
         h.G().SetText(5, 7, "");
         h.actions->GridDblClick(5, 0);
         h.actions->SelectOption(kBottleOptWindow, BottleOptForm::kSchemeOptions.Name(3));
         h.actions->Push(kBottleOptWindow, BottleOptForm::kOkButton);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    TenBottleLog(h);
    h.G().SetText(1, 5, "101");
    h.G().SetText(2, 5, "102");
    h.actions->GridDblClick(1, 5);
    c.between(h);
    const std::string title = h.G().Text(0, 5), temperature = h.G().Text(4, 6);
    h.actions->GridClick(2, 5);
    EXPECT_EQ(h.G().Text(2, 5), "101");
    EXPECT_EQ(h.G().Text(1, 5), "102") << "the displaced flask goes where the held one came from";
    EXPECT_EQ(h.G().Text(4, 6), temperature);
    EXPECT_EQ(h.G().Text(0, 5), title);
    EXPECT_EQ(h.S().PickedText, "");
  }
}

// The comment editor's box takes several lines; the comment cell never carries a line break
// into the sample log file, where it would end the bottle's line.
TEST(CommentEditor, LineBreaksAndCommasBecomeSemicolons) {
  Harness h;
  TenBottleLog(h);
  h.actions->GridDblClick(3, 17);
  h.actions->ChangeText(kCommentsWindow, CommentsForm::kCommentBox, "LEAKY\r\nAJAR,LANYARD\nQUEST\rEND");
  h.actions->Push(kCommentsWindow, CommentsForm::kOkButton);
  EXPECT_EQ(h.G().Text(3, 17), "LEAKY;AJAR;LANYARD;QUEST;END");
}

// The comment marker of each scheme kind: the empty-cell form, the append form, and the test
// word that leaves the comment alone (searched upper-cased for PRODO and SALT, as typed for PARN).
TEST(BottleSchemes, CommentMarkers) {
  struct Case {
    int option;
    const char* before;
    const char* after;
  } cases[] = {
      {1, "", "PRODO;"},          {1, "LEAKY;prodo", "LEAKY;prodo"}, {2, "", "PARN;"},
      {2, "parn", "parn;PARN"},   {3, "LEAKY", "LEAKY;PARN"},        {4, "LEAKY", "LEAKY;SALTONLY"},
      {4, "saltonly;", "saltonly;"}, {5, "LEAKY", "LEAKY;MISTRIP"}, {8, "AJAR", "AJAR;EXTRAS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.option) + " on \"" + c.before + "\"");
    Harness h;
    TenBottleLog(h);
    h.G().SetText(6, 17, c.before);
    h.actions->GridDblClick(6, 0);
    h.actions->SelectOption(kBottleOptWindow, BottleOptForm::kSchemeOptions.Name(c.option));
    h.actions->Push(kBottleOptWindow, BottleOptForm::kOkButton);
    EXPECT_EQ(h.G().Text(6, 17), c.after);
  }
}

// Picking a productivity set up takes its word out of the comment only where spelled "Prodo".
TEST(PickUp, ProdoWordsLeaveTheComment) {
  struct Case {
    const char* before;
    const char* after;
  } cases[] = {
      {"Prodo", ""}, {"pRoDo", ""}, {"LEAKY;Prodo", "LEAKY;"}, {"Prodo,AJAR;Prodo", "AJAR;"},
      {"LEAKY;prodo", "LEAKY;prodo"}, {"LEAKY", "LEAKY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    Harness h;
    TenBottleLog(h);
    h.G().SetText(6, 11, "6ABC");
    h.G().SetText(6, 17, c.before);
    h.actions->GridDblClick(6, 11);
    EXPECT_EQ(h.S().PickedText, "6ABC");
    EXPECT_EQ(h.G().Text(6, 17), c.after);
    EXPECT_EQ(h.G().Color(6, 11), kWhite);
  }
}

// A bottle whose Depth cell was cleared by hand still counts: erasing a row above it moves the
// depths up and keeps the last bottle's line instead of emptying it.
TEST(EraseBottle, ABottleWithoutDepthStillCounts) {
  Harness h;
  TenBottleLog(h);
  h.G().SetText(4, 2, "");
  h.G().SetText(10, 6, "15.1");
  h.actions->GridDblClick(2, 0);
  h.actions->SelectOption(kBottleOptWindow, BottleOptForm::kSchemeOptions.Name(10));
  h.prompter.Queue({Answer::Yes});
  h.actions->Push(kBottleOptWindow, BottleOptForm::kOkButton);
  EXPECT_EQ(h.S().CastRowCount, 10);
  std::vector<std::string> depths;
  for (int r = 1; r <= 10; ++r) depths.push_back(h.G().Text(r, 2));
  EXPECT_EQ(depths, (std::vector<std::string>{"100", "70", "", "50", "40", "30", "20", "10", "2", ""}));
  EXPECT_EQ(h.G().Text(9, 1), "9") << "row 9 keeps its own sample number";
}

}  // namespace
}  // namespace vont::test
