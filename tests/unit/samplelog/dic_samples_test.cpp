/*
 * Tests how DIC samples are planned, numbered and extended with pH check samples. DicScheme picks
 * a scheme from line and station, and AssignDicSamples applies it to the depths by colouring the
 * DIC cell and marking the comment, without issuing numbers. A double-click on a DIC cell issues
 * or takes back numbers, and the pH window issues a block of them. Both numbering paths share the
 * running number in Holdcfg, which is held as text and is the last number issued, not the next
 * one.
 */
#include "samplelog/dic_samples.h"
#include "samplelog/ph_window.h"
#include "support/empty_root_harness.h"

namespace vont::emptyroot {
namespace {

// The colour expected in the DIC cell of a bottle with one sample; kDup is the one for a
// duplicate.
constexpr int kSingle = 0xFFC0C0;
constexpr int kDup = 0xFF80FF;

TEST(DicScheme, StationTable) {
  struct Case {
    int line, sta;
    const char* scheme;
  };
  for (Case c : {Case{78, 55, "10DIC"}, Case{79, 55, "10DIC"}, Case{81, 55, "10DIC"}, Case{80, 80, "10SURFDIC"},
                 Case{80, 37, "10DIC"}, Case{80, 38, "10DIC"}, Case{80, 55, "10DIC"}, Case{80, 57, "10DIC"},
                 Case{80, 58, "10DIC"}, Case{80, 90, "2DEEPDIC"}, Case{82, 47, "8DIC"}, Case{82, 55, "10DIC"},
                 Case{87, 35, "8DIC"}, Case{90, 30, "8DIC"}, Case{90, 53, "10DIC"}, Case{90, 60, "10DIC"},
                 Case{90, 90, "12DIC"}, Case{93, 30, "8DIC"}, Case{85, 55, ""}, Case{80, 60, ""}, Case{77, 55, ""},
                 Case{0, 0, ""}})
    EXPECT_EQ(DicScheme(c.line, c.sta), c.scheme) << c.line << " " << c.sta;
}

// What each bottle of a profile gets: '-' nothing, 's' single, 'd' duplicate.
struct Profile {
  // marks is read by the index of the depth, so it needs one character for each entry of depths.
  const char* line;
  const char* sta;
  std::vector<const char*> depths;
  const char* marks;
};

class DicProfiles : public ::testing::TestWithParam<Profile> {};

TEST_P(DicProfiles, MarksTheBottlesOfTheScheme) {
  const Profile& p = GetParam();
  Harness h;
  h.main().Line().text = p.line;
  h.main().Station().text = p.sta;
  // Depth i goes to row i + 1 because row 0 holds the titles.
  for (std::size_t i = 0; i < p.depths.size(); ++i) h.grid().SetText(int(i) + 1, kDepth, p.depths[i]);
  AssignDicSamples(h.cx());
  for (std::size_t i = 0; i < p.depths.size(); ++i) {
    int r = int(i) + 1;
    char m = p.marks[i];
    // A bottle the scheme passes over must keep the default colour as well as an empty comment.
    int want = m == 's' ? kSingle : m == 'd' ? kDup : Grid::kDefaultColor;
    EXPECT_EQ(h.grid().Color(r, kDIC), want) << "depth " << p.depths[i];
    EXPECT_EQ(h.grid().Text(r, kComments), m == 's' ? "DIC" : m == 'd' ? "DICx2" : "") << "depth " << p.depths[i];
    EXPECT_EQ(h.grid().Text(r, kDIC), "");  // numbers come from the double-click only
  }
}

// Listed from the deepest up, as the bottles stand in the log. The same depths serve several
// stations, so differences in the marks come from the scheme.
const std::vector<const char*> kDeep = {"4300.0", "520.0", "320.0", "250.0", "170.0", "100.0",
                                        "50.0",   "30.0",  "20.0",  "10.0",  "2.0"};

INSTANTIATE_TEST_SUITE_P(
    Stations, DicProfiles,
    ::testing::Values(Profile{"90.0", "90.0", kDeep, "ddssssss-sd"},  // 20 m is 10 m from the 30 m mark
                      Profile{"80.0", "58.0", kDeep, "-sssssss-ss"},  // no deep window, 500 m single
                      Profile{"80.0", "55.0", kDeep, "-dssssss-sd"},  // line 80 other than 58: duplicates
                      Profile{"80.0", "90.0", kDeep, "s--------s-"},  // deep only; line 80 single
                      Profile{"90", "53", kDeep, "-dssssss-sd"},
                      Profile{"93.3", "30", kDeep, "-sssssss-ss"},    // 8DIC: all single
                      Profile{"85.0", "55.0", kDeep, "-----------"},  // line without DIC
                      Profile{"abc", "55", kDeep, "-----------"},
                      Profile{"80.0", "80.0", {"41.0", "30.0", "11.0", "10.0", "3.0", "2.0"}, "sssss-"},
                      Profile{"90.0", "53.0", {"41.0", "30.0"}, "-s"},  // 40 to 42 m serves 10SURFDIC only
                      Profile{"90.0", "90.0", {"24.0", "20.0", "11.0", "10.0"}, "s-ss"},
                      Profile{"90.0", "90.0", {"539.4", "535", "491", "490", "3491", "3490"}, "d-d-d-"},
                      Profile{"90.0", "90.0", {"100", "", "10"}, "s--"}),  // an empty depth ends the log
    [](const ::testing::TestParamInfo<Profile>& p) { return "profile" + std::to_string(p.index); });

// The marker is added after what is already there. "Prodo;" ends in a semicolon and gets no second
// one, while the plain DIC on the 2 m bottle is replaced by DICx2, since this station takes a
// duplicate there.
TEST(AssignDicSamples, KeepsOtherCommentEntriesAndRunsAgainUnchanged) {
  Harness h;
  h.main().Line().text = "90.0";
  h.main().Station().text = "90.0";
  h.grid().SetText(1, kDepth, "10.0");
  h.grid().SetText(2, kDepth, "2.0");
  h.grid().SetText(1, kComments, "Prodo;");
  h.grid().SetText(2, kComments, "LEAKY;DIC");
  AssignDicSamples(h.cx());
  EXPECT_EQ(h.grid().Text(1, kComments), "Prodo;DIC");
  EXPECT_EQ(h.grid().Text(2, kComments), "LEAKY;DICx2");
  // The second run must recognise its own markers, or each run would lengthen the comments.
  AssignDicSamples(h.cx());
  EXPECT_EQ(h.grid().Text(1, kComments), "Prodo;DIC");
  EXPECT_EQ(h.grid().Text(2, kComments), "LEAKY;DICx2");
}

// The colour shows that the menu entry reaches AssignDicSamples, as nothing else here would change
// it.
TEST(AssignDicSamples, DicCheckMenuRunsIt) {
  Harness h;
  h.main().Line().text = "90.0";
  h.main().Station().text = "90.0";
  h.grid().SetText(1, kDepth, "10.0");
  h.Click("frmSampForm", "mnuDIC");
  EXPECT_EQ(h.grid().Color(1, kDIC), kSingle);
}

TEST(DicCellDoubleClick, IssueAddAndTakeBack) {
  // One double-click on the same cell, with the cell, running number and comment expected after
  // it. The steps of a case build on one another.
  struct Step {
    Answer answer;  // to the erase question; OK when none comes
    const char* cell;
    const char* running;
    const char* comment;
  };
  struct Case {
    const char* comment;
    std::vector<Step> steps;
  };
  // Starting from 230, the first click issues 231 without a question. No then adds 232, giving
  // "231/232" and the marker 2xDIC; Yes clears the cell and sets the running number back to 230,
  // below both numbers. An empty comment still gets a leading semicolon, but "Prodo;" does not get
  // another.
  for (const Case& c : {Case{"", {{Answer::OK, "231", "231", ";DIC"}, {Answer::No, "231/232", "232", ";2xDIC"},
                                  {Answer::Yes, "", "230", ""}}},
                        Case{"LEAKY", {{Answer::OK, "231", "231", "LEAKY;DIC"}, {Answer::Yes, "", "230", "LEAKY"},
                                       {Answer::OK, "231", "231", "LEAKY;DIC"}}},
                        Case{"Prodo;", {{Answer::OK, "231", "231", "Prodo;DIC"}}}}) {
    Harness h;
    h.st().Holdcfg[Cfg::LastDicNumber] = "230";
    h.grid().SetText(5, kComments, c.comment);
    for (const Step& s : c.steps) {
      if (s.answer != Answer::OK) h.prompter.answers.push_back(s.answer);
      DicCellDoubleClick(h.cx(), 5);
      EXPECT_EQ(h.grid().Text(5, kDIC), s.cell);
      EXPECT_EQ(h.st().Holdcfg[Cfg::LastDicNumber], s.running);
      EXPECT_EQ(h.grid().Text(5, kComments), s.comment);
    }
    // An answer left over would mean that an expected erase question never came.
    EXPECT_TRUE(h.prompter.answers.empty());
  }
}

TEST(DicCellDoubleClick, EraseQuestionAndOlderNumbersAreNotIssuedTwice) {
  Harness h;
  h.st().Holdcfg[Cfg::LastDicNumber] = "230";
  DicCellDoubleClick(h.cx(), 1);  // 231
  DicCellDoubleClick(h.cx(), 2);  // 232
  h.prompter.answers = {Answer::Yes};
  DicCellDoubleClick(h.cx(), 1);
  ASSERT_EQ(h.prompter.asked.size(), 1u);
  EXPECT_EQ(h.prompter.asked[0].text, "Erase bottle entry? Y/N - No will add a sample");
  EXPECT_EQ(h.prompter.asked[0].title, "Yes to clear the cell; No to add");
  EXPECT_EQ(h.grid().Text(1, kDIC), "");
  EXPECT_EQ(h.st().Holdcfg[Cfg::LastDicNumber], "232");  // 231 is not the last issued: not taken back
  // The next number follows 232, so the erased 231 stays a gap rather than going to a second
  // bottle.
  DicCellDoubleClick(h.cx(), 3);
  EXPECT_EQ(h.grid().Text(3, kDIC), "233");
}

// The window keeps the number it started from, 240, and counts its samples from there each time.
// Going from 2 to 3 samples therefore ends at 243, not 245.
TEST(PhWindow, IssuesCheckNumbersAfterTheRunningDicNumber) {
  Harness h;
  h.st().Holdcfg[Cfg::LastDicNumber] = "240";
  h.st().Holdcfg[Cfg::PhCheckSamples] = "2";
  h.Click("frmSampForm", "mnuPH");
  auto* w = static_cast<PhForm*>(h.cx().forms.Get(kPhWindow));
  ASSERT_TRUE(w && w->visible());
  EXPECT_EQ(w->caption, "Add pH Check Samples");
  EXPECT_EQ(w->DicNumberBox().text, "240");
  EXPECT_EQ(w->SampleBox(0).text, "241");
  EXPECT_EQ(w->SampleBox(1).text, "242");
  EXPECT_EQ(w->SampleBox(2).text, "");
  EXPECT_EQ(h.st().Holdcfg[Cfg::LastDicNumber], "242");

  // OK acts on a changed count only; issuing again here would use up numbers for nothing.
  h.Click(kPhWindow, PhForm::kOkButton);  // count unchanged: nothing
  EXPECT_EQ(h.st().Holdcfg[Cfg::LastDicNumber], "242");
  w->CountBox().text = "3";
  h.Click(kPhWindow, PhForm::kOkButton);
  EXPECT_EQ(w->SampleBox(2).text, "243");
  EXPECT_EQ(h.st().Holdcfg[Cfg::LastDicNumber], "243");
  // Lowering the count gives numbers back: the boxes after the first are emptied and the running
  // number drops from 243 to 241.
  w->CountBox().text = "1";
  h.Click(kPhWindow, PhForm::kOkButton);
  EXPECT_EQ(w->SampleBox(0).text, "241");
  EXPECT_EQ(w->SampleBox(1).text, "");
  EXPECT_EQ(h.st().Holdcfg[Cfg::LastDicNumber], "241");
  EXPECT_TRUE(w->visible());
  EXPECT_TRUE(h.prompter.asked.empty());

  // Cancel unloads the form instead of hiding it, so the check asks by name and no longer uses w.
  h.Click(kPhWindow, PhForm::kCancelButton);
  EXPECT_FALSE(h.cx().forms.IsLoaded(kPhWindow));
}

TEST(PhWindow, CountOutsideOneToFourIssuesNothing) {
  // 0 and 5 lie just outside the allowed 1 to 4; text that is no number and an empty setting are
  // refused with the same message.
  for (const char* count : {"0", "5", "-1", "x", ""}) {
    Harness h;
    h.st().Holdcfg[Cfg::LastDicNumber] = "240";
    h.st().Holdcfg[Cfg::PhCheckSamples] = count;
    h.Click("frmSampForm", "mnuPH");
    EXPECT_EQ(h.prompter.Texts(),
              std::vector<std::string>{"Only 4 or less check samples per station are allowed right now..."})
        << count;
    EXPECT_EQ(h.st().Holdcfg[Cfg::LastDicNumber], "240");
    // The window is loaded even when the count is refused, but its boxes stay empty.
    EXPECT_EQ(static_cast<PhForm*>(h.cx().forms.Get(kPhWindow))->SampleBox(0).text, "");
  }
}

}  // namespace
}  // namespace vont::emptyroot
