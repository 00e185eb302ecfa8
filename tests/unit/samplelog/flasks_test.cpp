/*
 * Tests how the flask numbers of an O2 case travel between its file, the remembered FlaskList and
 * the flask column of the grid. LoadFlasks reads a case file into FlaskList and fills the rows
 * that have samples, or opens the chooser when the case box says "cont'd"; ReadFlaskList only
 * refreshes the list. SaveFlaskFile goes the other way: it asks first, keeps the old file under a
 * time-stamped name and writes the column back. The case box decides which file is written, so
 * several tests change it between loading and saving.
 */
#include "samplelog/flask_chooser_window.h"
#include "samplelog/flasks.h"
#include "support/empty_root_harness.h"

namespace vont::emptyroot {
namespace {

// Builds the lines of a case file with consecutive numbers: Flasks(201, 24) runs from "201" to
// "224".
std::vector<std::string> Flasks(int first, int count) {
  std::vector<std::string> v;
  for (int i = 0; i < count; ++i) v.push_back(std::to_string(first + i));
  return v;
}

TEST(FlaskFilePath, CaseNumbersToFiles) {
  ProgramState st;
  st.ProgPath = "C:\\VONT\\";
  struct Case {
    int number;
    const char* path;
  };
  // Twelve case numbers share six files, so 7 to 12 start again at file 01: case 8 reads 02.
  // Numbers outside 1 to 12 give an empty path.
  for (Case c : {Case{1, "C:\\VONT\\O2Case01.txt"}, Case{6, "C:\\VONT\\O2Case06.txt"},
                 Case{7, "C:\\VONT\\O2Case01.txt"}, Case{8, "C:\\VONT\\O2Case02.txt"},
                 Case{12, "C:\\VONT\\O2Case06.txt"}, Case{0, ""}, Case{13, ""}, Case{-1, ""}})
    EXPECT_EQ(FlaskFilePath(st, c.number), c.path) << c.number;
}

TEST(LoadFlasks, FillsRowsWithSamplesAndSkipsTheOthers) {
  Harness h;
  h.Write("C:\\VONT\\O2Case02.txt", Flasks(101, 24));
  h.FillSamples(12);
  // Rows 3 and 4 without samples still use up their places: row 5 gets 105, not 103, because a
  // flask belongs to the row of its position in the case.
  h.grid().SetText(3, kSample, "");
  h.grid().SetText(4, kSample, "");
  h.main().O2Case().text = "08";
  LoadFlasks(h.cx(), 8);  // case 8 reads O2Case02.txt
  EXPECT_EQ(h.grid().Text(1, kFlask), "101");
  EXPECT_EQ(h.grid().Text(2, kFlask), "102");
  EXPECT_EQ(h.grid().Text(3, kFlask), "");
  EXPECT_EQ(h.grid().Text(4, kFlask), "");
  EXPECT_EQ(h.grid().Text(5, kFlask), "105");
  EXPECT_EQ(h.grid().Text(12, kFlask), "112");
  EXPECT_EQ(h.grid().Text(13, kFlask), "");  // no sample, no flask
  // FlaskList counts from 1 and takes the whole file, though only rows up to 12 have samples.
  EXPECT_EQ(h.st().FlaskList[24], "124");
  EXPECT_TRUE(h.prompter.asked.empty());
}

TEST(LoadFlasks, MissingFileOrCaseWithoutFileIsReported) {
  struct Case {
    int number;
    const char* message;
  };
  // Case 13 has an empty path, which leaves two spaces in the message.
  for (Case c : {Case{3, "Flask file C:\\VONT\\O2Case03.txt not found."}, Case{13, "Flask file  not found."}}) {
    Harness h;
    h.FillSamples(3);
    // Row 1 has a sample and would be filled, so the surviving 77 shows that a failed load leaves
    // the grid alone.
    h.grid().SetText(1, kFlask, "77");
    LoadFlasks(h.cx(), c.number);
    EXPECT_EQ(h.prompter.Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(h.grid().Text(1, kFlask), "77");
  }
}

TEST(ReadFlaskFile, TakesNonEmptyLinesAsTheyStandUpTo24) {
  Harness h;
  // Empty and blank lines take no place in the list, so "502" becomes flask 2. Other lines keep
  // their spaces, as " 501 " shows.
  std::vector<std::string> lines = {" 501 ", "", "   ", "502"};
  // i is the place in the list: flask 3 is 513, flask 24 is 534, and the last six lines go beyond
  // the 24 places.
  for (int i = 3; i <= 30; ++i) lines.push_back("5" + std::to_string(i + 10));
  h.Write("C:\\VONT\\O2Case04.txt", lines);
  h.FillSamples(24);
  h.main().O2Case().text = "04";
  LoadFlasks(h.cx(), 4);
  EXPECT_EQ(h.st().FlaskList[1], " 501 ");
  EXPECT_EQ(h.st().FlaskList[2], "502");
  EXPECT_EQ(h.st().FlaskList[24], "534");
  EXPECT_EQ(h.grid().Text(24, kFlask), "534");
  // The file is used all the same, but a single message names it.
  ASSERT_EQ(h.prompter.asked.size(), 1u);
  EXPECT_NE(h.prompter.asked[0].text.find("C:\\VONT\\O2Case04.txt"), std::string::npos);
}

TEST(ReadFlaskList, ReadsTheBoxCaseWithoutTouchingTheGrid) {
  Harness h;
  h.Write("C:\\VONT\\O2Case05.txt", {"1", "2", "3"});
  h.st().FlaskList[4] = "old";
  h.FillSamples(3);
  // Only the number of the box text is used here; unlike in LoadFlasks, "cont'd" must not open the
  // chooser.
  h.main().O2Case().text = "05 cont'd";
  ReadFlaskList(h.cx());
  EXPECT_EQ(h.st().FlaskList[1], "1");
  EXPECT_EQ(h.st().FlaskList[3], "3");
  EXPECT_EQ(h.st().FlaskList[4], "old");  // a shorter file leaves the rest
  EXPECT_EQ(h.grid().Text(1, kFlask), "");
  EXPECT_FALSE(h.cx().forms.IsLoaded(kFlaskChooserWindow));

  h.main().O2Case().text = "03";  // no file: nothing, no message
  ReadFlaskList(h.cx());
  EXPECT_EQ(h.st().FlaskList[1], "1");
  EXPECT_TRUE(h.prompter.asked.empty());
}

TEST(FlaskChooser, ContinuedCaseStartsWhereTheUserPicks) {
  struct Case {
    int option;       // Option1(k) stands for flask k + 1
    int lastBottle;
    bool enough;
    const char* firstFlask;
    const char* lastFlask;  // of row lastBottle
  };
  // Option 9 starts at flask 10, so 12 bottles take 210 to 221. Option 12 just fits, ending at
  // 224, while option 13 would need a flask 225. Option 0 with 24 bottles uses the whole case.
  for (Case c : {Case{9, 12, true, "210", "221"}, Case{12, 12, true, "213", "224"}, Case{13, 12, false, "", ""},
                 Case{0, 24, true, "201", "224"}}) {
    Harness h;
    h.Write("C:\\VONT\\O2Case05.txt", Flasks(201, 24));
    h.FillSamples(c.lastBottle);
    h.st().LastBottle = c.lastBottle;
    // A leftover flask shows what OK does to the column: it is replaced when the flasks suffice
    // and emptied, not kept, when they do not.
    h.grid().SetText(1, kFlask, "x");
    h.main().O2Case().text = "05 cont'd";
    LoadFlasks(h.cx(), 5);
    auto* w = static_cast<FlaskChooserForm*>(h.cx().forms.Get(kFlaskChooserWindow));
    ASSERT_TRUE(w && w->visible());
    EXPECT_EQ(w->caption, "Select first flask");
    EXPECT_EQ(w->FlaskOption(0).caption, "201");
    EXPECT_EQ(w->FlaskOption(23).caption, "224");
    EXPECT_FALSE(w->Item(FlaskChooserForm::kFrames, 0).visible);
    EXPECT_EQ(h.grid().Text(1, kFlask), "x");  // the chooser does the filling

    // Every option is set, so exactly one is on whatever the form had chosen before.
    for (int k = 0; k < 24; ++k) w->FlaskOption(k).value = k == c.option;
    h.Click(kFlaskChooserWindow, FlaskChooserForm::kOkButton);
    EXPECT_EQ(h.grid().Text(1, kFlask), c.firstFlask) << c.option;
    EXPECT_EQ(h.grid().Text(c.lastBottle, kFlask), c.lastFlask) << c.option;
    // The filling must stop at the last bottle; with 24 bottles the next row is the initials row.
    EXPECT_EQ(h.grid().Text(c.lastBottle + 1, kFlask), "");
    // With too few flasks the window stays open so that another start can be picked.
    EXPECT_EQ(w->visible(), !c.enough);
    if (c.enough) EXPECT_TRUE(h.prompter.asked.empty());
    else EXPECT_EQ(h.prompter.Texts(), std::vector<std::string>{"Not enough flasks to draw 12 samples."});
  }
}

TEST(FlaskChooser, CancelKeepsTheFlasksAndShorterCaseKeepsOldCaptions) {
  Harness h;
  h.Write("C:\\VONT\\O2Case05.txt", Flasks(201, 24));
  h.Write("C:\\VONT\\O2Case06.txt", Flasks(301, 3));
  h.FillSamples(4);
  h.grid().SetText(2, kFlask, "keep");
  h.main().O2Case().text = "05 cont'd";
  LoadFlasks(h.cx(), 5);
  h.Click(kFlaskChooserWindow, FlaskChooserForm::kCancelButton);
  // Cancel only hides the form. The same object serves the next case, so w stays usable after the
  // second load.
  auto& w = static_cast<FlaskChooserForm&>(*h.cx().forms.Get(kFlaskChooserWindow));
  EXPECT_FALSE(w.visible());
  EXPECT_EQ(h.grid().Text(2, kFlask), "keep");
  h.main().O2Case().text = "06 cont'd";
  LoadFlasks(h.cx(), 6);
  EXPECT_EQ(w.FlaskOption(2).caption, "303");
  // Case 06 has three flasks, so the fourth option still shows the caption of case 05.
  EXPECT_EQ(w.FlaskOption(3).caption, "204");
}

// Each test starts with case 05 loaded into 24 rows, then row 2 changed and row 3 emptied, so the
// grid, FlaskList and the file differ in known places.
class FlaskSave : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock is fixed because the name of the kept file ends in the time of saving.
    h.clock.Fix(DateTime::FromCivil(2015, 7, 16, 14, 32, 5).seconds);
    h.Write("C:\\VONT\\O2Case05.txt", Flasks(201, 24));
    h.main().O2Case().text = "05";
    // The samples must be in place before LoadFlasks, which gives no flask to a row without one.
    h.FillSamples(24);
    LoadFlasks(h.cx(), 5);
    h.grid().SetText(2, kFlask, "999");
    h.grid().SetText(3, kFlask, "");
  }
  Harness h;
};

TEST_F(FlaskSave, NoChangesNothing) {
  h.prompter.answers = {Answer::No};
  SaveFlaskFile(h.cx());
  ASSERT_EQ(h.prompter.asked.size(), 1u);
  EXPECT_EQ(h.prompter.asked[0].text, "Do you want to save the flask changes to files? Y/N");
  EXPECT_EQ(h.prompter.asked[0].title, "Update Flask File?");
  EXPECT_EQ(h.prompter.asked[0].buttons, Buttons::YesNo);
  EXPECT_EQ(h.Read("C:\\VONT\\O2Case05.txt"), Flasks(201, 24));
  // Declining must not leave a kept copy behind either.
  EXPECT_FALSE(h.files().Exists("C:\\VONT\\O2Case05.txt16Jul15143205"));
}

TEST_F(FlaskSave, WritesTheColumnAndKeepsEveryOlderVersion) {
  // One answer for each of the three saves below.
  h.prompter.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
  SaveFlaskFile(h.cx());
  std::vector<std::string> first = Flasks(201, 24);
  first[1] = "999";  // row 2 changed; row 3's empty cell keeps FlaskList(3)
  EXPECT_EQ(h.Read("C:\\VONT\\O2Case05.txt"), first);
  EXPECT_EQ(h.Read("C:\\VONT\\O2Case05.txt16Jul15143205"), Flasks(201, 24));

  h.grid().SetText(4, kFlask, "888");
  // The time-stamped name is already taken, so the copy gets the suffix "a" and the next one "b";
  // otherwise the first set of flasks would be overwritten.
  SaveFlaskFile(h.cx());  // the same second
  EXPECT_EQ(h.Read("C:\\VONT\\O2Case05.txt16Jul15143205"), Flasks(201, 24));
  EXPECT_EQ(h.Read("C:\\VONT\\O2Case05.txt16Jul15143205a"), first);
  SaveFlaskFile(h.cx());
  // The third save keeps what the second one wrote, hence 888 in row 4, which is index 3 here.
  EXPECT_EQ(h.Read("C:\\VONT\\O2Case05.txt16Jul15143205b")[3], "888");
  EXPECT_EQ(h.Read("C:\\VONT\\O2Case05.txt").size(), 24u);
}

TEST_F(FlaskSave, ContinuedAndRepeatedCasesWriteTheFileTheyReadFrom) {
  struct Case {
    const char* box;
    const char* file;
  };
  // "11" goes back to file 05, as 11 is the second number of that file, and "2" finds file 02
  // without its leading zero. File 02 does not exist yet and is created by the save.
  for (Case c : {Case{"05 cont'd", "C:\\VONT\\O2Case05.txt"}, Case{"11", "C:\\VONT\\O2Case05.txt"},
                 Case{"2", "C:\\VONT\\O2Case02.txt"}}) {
    h.main().O2Case().text = c.box;
    h.prompter.answers = {Answer::Yes};
    SaveFlaskFile(h.cx());
    EXPECT_EQ(h.Read(c.file)[1], "999") << c.box;
  }
  // The file name is built from the case number, never from the box text as typed.
  EXPECT_FALSE(h.files().Exists("C:\\VONT\\O2Case05 cont'd.txt"));
}

// Rows without a flask keep the flasks of the file being written: the flasks read last may be
// gone (a station change empties them) or another case's (a saved log names its own case).
TEST_F(FlaskSave, EmptyCellsKeepTheFlasksOfTheCaseWritten) {
  for (int r = 13; r <= 24; ++r) h.grid().SetText(r, kFlask, "");  // a 12-bottle station
  // With the remembered flasks gone, rows 3 and 13 to 24 can only come from the file itself.
  h.cx().state.FlaskList.fill({});
  h.prompter.answers = {Answer::Yes};
  SaveFlaskFile(h.cx());
  std::vector<std::string> want = Flasks(201, 24);
  want[1] = "999";
  EXPECT_EQ(h.Read("C:\\VONT\\O2Case05.txt"), want);

  h.Write("C:\\VONT\\O2Case02.txt", Flasks(101, 24));
  LoadFlasks(h.cx(), 5);  // the flasks of case 05 read last
  for (int r = 13; r <= 24; ++r) h.grid().SetText(r, kFlask, "");
  // The box is changed after loading, so grid and FlaskList hold case 05 while case 02 is the one
  // written.
  h.main().O2Case().text = "02";
  h.prompter.answers = {Answer::Yes};
  SaveFlaskFile(h.cx());
  want = Flasks(201, 12);
  // 999 is here again because the first save put it into the file of case 05, which was then
  // reloaded.
  want[1] = "999";
  const std::vector<std::string> case02 = Flasks(101, 24);
  // Rows 1 to 12 come from the grid, rows 13 to 24 from case 02's own file, that is 113 to 124.
  want.insert(want.end(), case02.begin() + 12, case02.end());
  EXPECT_EQ(h.Read("C:\\VONT\\O2Case02.txt"), want) << "no flask of case 05 goes into case 02's file";

  // A case file not written yet takes the flasks read last for the rows without one.
  h.files().Remove("C:\\VONT\\O2Case02.txt");
  h.prompter.answers = {Answer::Yes};
  SaveFlaskFile(h.cx());
  // With no file to fall back on, the empty rows take 213 to 224 from FlaskList.
  want = Flasks(201, 24);
  want[1] = "999";
  EXPECT_EQ(h.Read("C:\\VONT\\O2Case02.txt"), want);
}

TEST_F(FlaskSave, CaseWithoutFileOrFailingFolderSavesNothingAndSaysSo) {
  // The text is not a case number, so there is no path to write to; the message repeats it as
  // typed.
  h.main().O2Case().text = "..\\..\\x";
  h.prompter.answers = {Answer::Yes};
  SaveFlaskFile(h.cx());
  EXPECT_EQ(h.prompter.asked.back().text, "O2 case ..\\..\\x has no flask file; the flask changes were not saved.");

  h.main().O2Case().text = "05";
  // Every write into the folder fails, the kept copy included; the message must name the case
  // file, and its old contents must still be there.
  h.files().FailWritesUnder("C:\\VONT\\");
  h.prompter.answers = {Answer::Yes};
  SaveFlaskFile(h.cx());
  EXPECT_NE(h.prompter.asked.back().text.find("C:\\VONT\\O2Case05.txt"), std::string::npos);
  EXPECT_EQ(h.Read("C:\\VONT\\O2Case05.txt"), Flasks(201, 24));
}

}  // namespace
}  // namespace vont::emptyroot
