/*
 * Exercises picks in the main form's header combo boxes, made through UserActions as a user would
 * make them. Each test starts from the same header, writes the list files the pick should read
 * into the harness, makes the pick, and then compares the main form, the partner form, the grid
 * and the prompter's messages. Boxes 0, 1, 2 and 4 are line, station, cast type and O2 case. All
 * state lives in the harness, so files and grid cells written by one pick are still there for the
 * next one in the same test.
 */
#include "app/header_combos.h"
#include "app/user_actions.h"
#include "partner/partner_window.h"
#include "reference/station_list.h"
#include "samplelog/flask_chooser_window.h"
#include "support/empty_root_harness.h"

namespace vont::emptyroot {
namespace {

class HeaderCombos : public ::testing::Test {
 protected:
  void SetUp() override {
    MainForm& f = h.main();
    f.caption = "Vastrin 0701: Sta 90.0  53.0 Sample Log";
    f.Line().items = {"90.0", "93.3", "\\..\\evil", ".."};
    f.Line().text = "90.0";
    f.Station().items = {"53.0", "60.0"};
    f.Station().text = "53.0";
    f.CastType().items = {"ROS", "Prodo"};
    f.O2Case().items = {"02", "08", "05 cont'd"};
    // Parn() dereferences the partner window without a check, so the form has to be loaded before
    // a test body runs.
    h.cx().forms.Load("frmPARN");
  }
  bool Pick(int box, const std::string& item) { return actions.Pick("frmSampForm", "Combo1(" + std::to_string(box) + ")", item); }
  PartnerForm& Parn() { return *PartnerWindow(h.cx()); }
  // Must stay declared before actions, which is constructed from h.program; members are
  // initialised in declaration order.
  Harness h;
  UserActions actions{*h.program};
};

TEST_F(HeaderCombos, LinePickLoadsTheStationsOfTheLineAndRebuildsCaptions) {
  // The dot is dropped for the file name, so 93.3 reads Line933.txt. Blank lines are skipped but
  // the leading space of " 30.0" is kept, which is why the captions show three spaces: two
  // separators and the item's own.
  h.Write("C:\\VONT\\Line933.txt", {" 30.0", "", "   ", "40.0"});
  ASSERT_TRUE(Pick(0, "93.3"));
  EXPECT_EQ(h.main().Station().items, (std::vector<std::string>{" 30.0", "40.0"}));
  EXPECT_EQ(h.main().Station().text, " 30.0");
  EXPECT_EQ(h.main().caption, "Vastrin 0701: Sta 93.3   30.0 Sample Log");
  EXPECT_EQ(Parn().caption, "Vastrin 0701: Sta 93.3   30.0 PARN Sample Log");
  EXPECT_EQ(Parn().Line().text, "93.3");
  EXPECT_EQ(Parn().Station().text, " 30.0");
}

TEST_F(HeaderCombos, LineWithoutListOrLeadingOutOfTheFolderKeepsTheStations) {
  h.Write("C:\\VONT\\evil.txt", {"666"});
  h.Write("C:\\VONT\\Line\\keep.txt", {"x"});  // a Line folder, so "Line\..\evil.txt" would resolve
  // Without its dots ".." is empty, so the name built from it would be Line.txt; 777 would show up
  // if that file were used.
  h.Write("C:\\VONT\\Line.txt", {"777"});
  for (const char* line : {"\\..\\evil", "..", "90.0"}) {
    // Moved off the first item in each pass, otherwise the 53.0 left by the previous pass would
    // satisfy the check.
    h.main().Station().text = "60.0";
    ASSERT_TRUE(Pick(0, line));
    EXPECT_EQ(h.main().Station().items, (std::vector<std::string>{"53.0", "60.0"})) << line;
    EXPECT_EQ(h.main().Station().text, "53.0") << line;  // the first item of the list
  }
  EXPECT_TRUE(h.prompter.asked.empty());
}

TEST_F(HeaderCombos, StaPickRebuildsCaptionsOnlyWhenTheStationIsNew) {
  ASSERT_TRUE(Pick(1, "53.0"));
  EXPECT_EQ(h.main().caption, "Vastrin 0701: Sta 90.0  53.0 Sample Log");
  // SetUp fills only the main form, so an empty box here shows that nothing was copied across.
  EXPECT_EQ(Parn().Station().text, "");
  ASSERT_TRUE(Pick(1, "60.0"));
  EXPECT_EQ(h.main().caption, "Vastrin 0701: Sta 90.0  60.0 Sample Log");
  EXPECT_EQ(Parn().Station().text, "60.0");
}

TEST_F(HeaderCombos, ProdoPickMarksTheSetsOfTheProductivityFile) {
  h.st().OrderOccStr = "005";
  h.main().ProcBox().text = "005";  // the station on screen
  h.st().LastBottle = 12;
  // Two header lines, then groups of three whose third line holds a bottle number. The nth group
  // writes nABC in that bottle's row: 7 gets 1ABC, 12 gets 2ABC, 3 gets 3ABC. The last a and b
  // form an incomplete group.
  h.Write("Q:\\CODES\\0701\\Prodo\\PRD005",
          {"head 1", "head 2", "a", "b", "  7 set one", "a", "b", "012", "a", "b", "003", "a", "b", "099", "a", "b"});
  // An existing comment is kept and gets a separator, giving LEAKY;Prodo;, while a row that
  // already says Prodo; must not get it twice.
  h.grid().SetText(12, kComments, "LEAKY");
  h.grid().SetText(3, kComments, "Prodo;");
  ASSERT_TRUE(Pick(2, "Prodo"));
  struct Row {
    int row;
    const char* prodo;
    const char* comment;
  };
  for (Row r : {Row{7, "1ABC", "Prodo;"}, Row{12, "2ABC", "LEAKY;Prodo;"}, Row{3, "3ABC", "Prodo;"}}) {
    EXPECT_EQ(h.grid().Text(r.row, kProdo), r.prodo);
    EXPECT_EQ(h.grid().Color(r.row, kProdo), 0x80FF80);
    EXPECT_EQ(h.grid().Text(r.row, kComments), r.comment);
  }
  EXPECT_EQ(h.grid().Text(0, kProdo), "");  // bottle numbers outside 1 to 24 mark nothing
  EXPECT_EQ(h.main().CastType().text, "PRODO");
  EXPECT_EQ(Parn().CastType().text, "PRODO");
  EXPECT_EQ(h.st().LastBottle, 12);  // the bottles in use stay as they were
}

TEST_F(HeaderCombos, DamagedProductivityFilesMarkOnlyBottleRows) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* row5;  // the Prodo cell of bottle row 5 afterwards
  };
  std::vector<std::string> many = {"h", "h"};
  // Every group names bottle 5, so each overwrites the one before and the last leaves 10000ABC.
  for (int i = 0; i < 10000; ++i) many.insert(many.end(), {"a", "b", "005"});
  // The binary file ends at its third line, before the first bottle number on line five. In the
  // long-line file 005 is followed by 100000 nines and must still mean row 5, so the digits after
  // the first three may not count.
  const std::vector<Case> cases = {
      {"empty", {}, ""},
      {"binary", {std::string("\0\x01\xff", 3), "\x80", std::string("5\0\xfe", 3)}, ""},
      {"100 000-character lines", {std::string(100000, 'h'), "h", "a", "b", "005" + std::string(100000, '9')}, "1ABC"},
      {"30 002 lines", many, "10000ABC"},
  };
  h.st().OrderOccStr = "007";
  h.main().ProcBox().text = "007";
  for (const auto& c : cases) {
    // Clears the marks of the previous case, including rows 0 and 25 on either side of the bottle
    // rows.
    for (int r = 0; r <= 25; ++r) h.grid().SetText(r, kProdo, "");
    h.Write("Q:\\CODES\\0701\\Prodo\\PRD007", c.lines);
    ASSERT_TRUE(Pick(2, "Prodo")) << c.what;
    EXPECT_EQ(h.grid().Text(5, kProdo), c.row5) << c.what;
    EXPECT_EQ(h.grid().Text(0, kProdo), "") << c.what;
    EXPECT_EQ(h.main().CastType().text, "PRODO") << c.what;
  }
}

TEST_F(HeaderCombos, ProdoWithoutFileAndOtherTypes) {
  h.st().OrderOccStr = "006";
  ASSERT_TRUE(Pick(2, "Prodo"));
  EXPECT_EQ(h.main().CastType().text, "PRODO");
  ASSERT_TRUE(Pick(2, "ROS"));
  EXPECT_EQ(h.main().CastType().text, "ROS");
  // Picking ROS changes the main form only; the partner keeps the type from the earlier Prodo
  // pick.
  EXPECT_EQ(Parn().CastType().text, "PRODO");
  EXPECT_TRUE(h.prompter.asked.empty());
}

TEST_F(HeaderCombos, O2CasePickLoadsItsFlasks) {
  h.Write("C:\\VONT\\O2Case02.txt", {"11", "12", "13"});
  h.FillSamples(3);
  ASSERT_TRUE(Pick(4, "08"));
  EXPECT_EQ(h.grid().Text(3, kFlask), "13");
  // Only the leading 05 goes into the file name. The file does not exist yet, so this pick just
  // reports it; the same pick after the write opens the chooser.
  ASSERT_TRUE(Pick(4, "05 cont'd"));
  EXPECT_EQ(h.prompter.Texts(), std::vector<std::string>{"Flask file C:\\VONT\\O2Case05.txt not found."});
  h.Write("C:\\VONT\\O2Case05.txt", {"51", "52"});
  ASSERT_TRUE(Pick(4, "05 cont'd"));
  EXPECT_TRUE(h.cx().forms.Get(kFlaskChooserWindow)->visible());
}

TEST_F(HeaderCombos, ManualLogTakesThePositionFromTheStationList) {
  h.st().Holdcfg[Cfg::StationList] = "StationList113.csv";
  h.Write("C:\\VONT\\StationList113.csv", {"title", "90.0, 53.0, 33.4, 121.8, SHELF, 420",
                                           "90.0, 60.0, 33.1, 122.2, SLOPE, 3900"});
  LoadStationListWindow(h.cx());
  h.main().LatitudeBox().text = "keep";
  ASSERT_TRUE(Pick(1, "60.0"));
  EXPECT_EQ(h.main().LatitudeBox().text, "keep");  // a log from CTD files keeps its position
  h.st().ManualLog = true;
  for (int box : {1, 3, 5, 6}) {
    h.main().LatitudeBox().text = "";
    h.main()["Combo1(" + std::to_string(box) + ")"].items = {"60.0"};
    ASSERT_TRUE(Pick(box, "60.0"));
    EXPECT_EQ(h.main().LatitudeBox().text, "33.1") << box;
    EXPECT_EQ(h.main().LongitudeBox().text, "-122.2") << box;
  }
}

}  // namespace
}  // namespace vont::emptyroot
