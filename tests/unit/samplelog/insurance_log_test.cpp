/*
 * Exercises the insurance copy of the sample log, which WriteInsuranceLog builds up as a CSV file,
 * and the ways back from it. Row 0 starts the copy afresh with a header line and a title line; a
 * bottle row appends one line, so a bottle written twice has two lines and the later one counts on
 * reading. The copy comes back through the F3 key, ReloadInsuranceEntries or the mnuLoadILog menu.
 * Tests that build a copy fill ProcBox first, because its number goes into the file name, and
 * write row 0 before the bottle rows.
 */
#include <algorithm>

#include "support/slog_cruise_test.h"
#include "samplelog/sample_log_file.h"

namespace vont::test {
namespace {

class InsuranceLog : public SlogCruiseTest {
 protected:
  // 0701 is followed by the station number padded to 007, so tests that let WriteInsuranceLog
  // choose the path put "7" or "007" in ProcBox.
  const std::string kCopy = "C:\\VONT\\0701007SLogI.csv";
};

TEST_F(InsuranceLog, RowZeroStartsTheCopyAndBottleRowsAppend) {
  FillStation();
  main().ProcBox().text = "7";
  // Two stale lines that must be gone afterwards: the count of 5 below would be 7 if row 0
  // appended.
  Write(kCopy, {"an old copy", "of another day"});
  WriteInsuranceLog(cx(), 0);
  EXPECT_EQ(st().OrderOccStr, "007");
  grid().SetText(3, kComments, "LEAKY, OPEN");
  WriteInsuranceLog(cx(), 3);
  WriteInsuranceLog(cx(), 1);
  WriteInsuranceLog(cx(), 3);
  // Rows outside 1 to 24 add no line, the initials row 25 included. That leaves header, titles and
  // three bottle lines, 5 in all.
  for (int other : {25, 26, -1}) WriteInsuranceLog(cx(), other);

  std::vector<std::string> lines = Lines(kCopy);
  ASSERT_EQ(lines.size(), 5u);
  std::vector<std::string> header = Split(lines[0]);
  ASSERT_EQ(header.size(), 25u);
  EXPECT_EQ(header[0], "7");
  EXPECT_EQ(header[19], "A") << "partner codes at the sample log's places";
  EXPECT_EQ(Split(lines[1])[6], "O2 T");
  // The first bottle line stands at index 2, after header and titles. Its 31 fields are 18 of the
  // sample log and 13 of the partner grid, so field 18 is the partner's first.
  std::vector<std::string> row3 = Split(lines[2]);
  ASSERT_EQ(row3.size(), 31u) << "a comma inside a cell does not move the later fields";
  EXPECT_EQ(row3[0], "03");
  EXPECT_EQ(row3[6], "11.5");
  EXPECT_EQ(row3[17], "LEAKY; OPEN");
  EXPECT_EQ(row3[18], "03");
  EXPECT_EQ(Split(lines[3])[0], "01");
  EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(InsuranceLog, TheStationNumberOfTheCopyIsANumber) {
  // What the Proc# box holds names the copy: digits as they stand, padded to 3; any other text
  // by its number, so that a path typed into the box never places the copy (nor the log saved
  // after it) in another folder.
  FillStation();
  struct Case {
    const char* box;
    const char* orderOcc;
  };
  for (const Case& c : {Case{"7", "007"}, Case{"0012", "0012"}, Case{"8\\..\\..\\x", "008"},
                        Case{" 9", "009"}, Case{"", "000"}}) {
    main().ProcBox().text = c.box;
    WriteInsuranceLog(cx(), 0);
    EXPECT_EQ(st().OrderOccStr, c.orderOcc) << c.box;
    EXPECT_FALSE(Lines(std::string("C:\\VONT\\0701") + c.orderOcc + "SLogI.csv").empty()) << c.box;
  }
  // Taken as it stands, the third box text would give C:\VONT\07018\..\..\xSLogI.csv, which
  // resolves to this path.
  EXPECT_FALSE(files().FileExists("C:\\xSLogI.csv"));
}

TEST_F(InsuranceLog, F3PutsTheKeyedEntriesBackExactly) {
  FillStation();
  main().ProcBox().text = "007";
  WriteInsuranceLog(cx(), 0);
  // Entry 0 is a filler, so that the index is the bottle number.
  const char* temps[4] = {"", "10.25", "9.875", "8.5"};
  for (int r = 1; r <= 3; ++r) {
    grid().SetText(r, kO2T, temps[r]);
    WriteInsuranceLog(cx(), r);
  }
  grid().SetText(2, kO2T, "9.9");
  grid().SetText(2, kComments, "LEAKY, OPEN");
  grid().SetText(2, kDIC, "D12");
  WriteInsuranceLog(cx(), 2);

  // The crash: the log on screen is gone, the station shown again from its cast.
  for (int r = 1; r <= 24; ++r)
    for (int c = 5; c <= 17; ++c) grid().SetText(r, c, "");
  // Queued before the key is pressed, because F3 asks its question while it runs.
  prompter.answers.push_back(Answer::Yes);
  Key("F3");
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].title, "Reload pre-crash sample log?");
  EXPECT_EQ(grid().Text(1, kO2T), "10.25");
  EXPECT_EQ(grid().Text(2, kO2T), "9.9") << "the later line of bottle 2 wins";
  EXPECT_EQ(grid().Text(2, kComments), "LEAKY; OPEN");
  EXPECT_EQ(grid().Text(2, kDIC), "D12");
  EXPECT_EQ(grid().Text(3, kO2T), "8.5");
  EXPECT_EQ(grid().Text(3, kProdo), "1ABC");
  EXPECT_EQ(grid().Text(3, kFlask), "") << "only temperatures, Prodo, DIC and comments come back";
  EXPECT_EQ(grid().Text(4, kO2T), "");
  EXPECT_EQ(st().InsuranceTable.Get(2, 6), "9.9");
}

TEST_F(InsuranceLog, HandEditedCopiesNeverWriteOutsideTheTable) {
  // Bottle 04 is a good line. 27 still fits the table although the grid ends at row 25, while 99,
  // -3 and 1e9 lie outside both. The 60 commas make 61 fields, more than the 35 allowed.
  Write(kCopy, {"header",
                "Nisk,Samp",
                "04,04,,,,,7.5",
                "ab",
                "99,99,,,,,1.1",
                "-3,x,,,,,2.2",
                "27,27,,,,,3.3",
                std::string(60, ',') + "x",
                "1e9,,,,,,4.4"});
  ReloadInsuranceEntries(cx(), kCopy);
  EXPECT_EQ(grid().Text(4, kO2T), "7.5");
  EXPECT_EQ(st().InsuranceTable.Get(27, 6), "3.3");
  std::vector<std::string> texts = prompter.Texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), kCopy + " has lines whose bottle number is outside 0 to 27; those lines were not reloaded.");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Too many fields for routine... Max allowed for this is  35"),
            texts.end());

  // A later copy without bottle 4 does not bring back what the earlier one held.
  grid().SetText(4, kO2T, "");
  Write(kCopy, {"header", "Nisk", "05,05,,,,,6.5"});
  ReloadInsuranceEntries(cx(), kCopy);
  EXPECT_EQ(grid().Text(4, kO2T), "");
  EXPECT_EQ(grid().Text(5, kO2T), "6.5");
}

TEST_F(InsuranceLog, LoadLocalInsuranceLogPlacesTheCopyByBottle) {
  FillStation(24);
  main().ProcBox().text = "007";
  WriteInsuranceLog(cx(), 0);
  grid().SetText(1, kO2T, "10.1");
  WriteInsuranceLog(cx(), 1);
  // Bottle 6 is the second bottle line of the copy but has to land in row 6, not in row 2.
  grid().SetText(6, kO2T, "7.7");
  WriteInsuranceLog(cx(), 6);
  for (int r = 1; r <= 24; ++r) grid().SetText(r, kO2T, "");

  prompter.files.push_back(kCopy);
  Click("mnuLoadILog");
  ASSERT_EQ(prompter.dialogs.size(), 1u);
  EXPECT_EQ(prompter.fileDialogs[0].folder, "Q:\\CODES\\0701\\");
  EXPECT_EQ(prompter.fileDialogs[0].pattern, "*I.csv");
  EXPECT_EQ(st().LoadMode, "") << "the insurance layout is the load's own";
  EXPECT_EQ(st().SlogFile, kCopy);
  EXPECT_EQ(grid().Text(1, kO2T), "10.1");
  EXPECT_EQ(grid().Text(6, kO2T), "7.7");
  EXPECT_EQ(grid().Text(7, kNiskin), "") << "rows after the highest bottle of the copy are cleared";
  EXPECT_EQ(main().ProcBox().text, "007");
  EXPECT_TRUE(prompter.asked.empty());
}

}  // namespace
}  // namespace vont::test
