/*
 * Exercises the sample log grid through a fresh Program: its shape, titles, clearing and colours,
 * and after that the window of initials that is filled from a text file. SetUpSampleLogGrid takes
 * the title row from ColumnTitles, ClearGrid empties the cells and paints the bands, and
 * HighlightPass colours the bottle rows again from their contents. The last two depend on the
 * check mark of the mnuHighlights menu. The Initials fixture reuses the same set-up and adds
 * access to its window.
 */
#include <gtest/gtest.h>

#include "app/program.h"
#include "samplelog/initials_window.h"
#include "samplelog/sample_log_grid.h"
#include "support/test_support.h"

namespace vont {
namespace {

using testing::RecordingDesktop;
using testing::RecordingPrompter;
using testing::TempDir;

class SampleLogGrid : public ::testing::Test {
 protected:
  Context& cx() { return program.cx(); }
  Grid& g() { return cx().grid(); }
  void Highlights(bool on) { cx().main().Menu("mnuHighlights").checked = on; }
  // Each cell gets a text of its own, such as "4/11", and a colour that is none of the grid's, so
  // that a cell left alone can be told from one that was emptied or painted.
  void FillEverything() {
    for (int r = 0; r < 26; ++r)
      for (int c = 0; c < 18; ++c) {
        g().SetText(r, c, std::to_string(r) + "/" + std::to_string(c));
        g().SetColor(r, c, 0x123456);
      }
  }
  // These members stand before program because it is built from them; they are created first and
  // destroyed after it.
  TempDir t;
  RecordingPrompter prompter;
  RecordingDesktop desktop;
  Clock clock;
  Program program{FileSystem(DriveMap::WithRoot(t.str())), prompter, desktop, clock};
};

TEST_F(SampleLogGrid, ShapeAndWidths) {
  EXPECT_EQ(g().Rows(), 26);
  EXPECT_EQ(g().Cols(), 18);
  EXPECT_EQ(g().FixedRows(), 1);
  const int widths[18] = {400, 400, 600, 600, 600, 600, 580, 500, 500, 500, 500, 600, 900, 510, 500, 500, 500, 2400};
  for (int c = 0; c < 18; ++c) EXPECT_EQ(g().ColWidth(c), widths[c]) << c;
}

TEST_F(SampleLogGrid, SetUpTakesTitlesFromTheColumnList) {
  FillEverything();
  cx().state.ColumnTitles = {"Nisk", "Smpl", "Depth"};
  SetUpSampleLogGrid(cx());
  EXPECT_EQ(g().Text(0, 0), "Nisk");
  EXPECT_EQ(g().Text(0, 2), "Depth");
  EXPECT_EQ(g().Text(0, 3), "");  // fewer titles than columns: the rest empty
  EXPECT_EQ(g().Text(0, 17), "");
  for (int r = 1; r <= 24; ++r) {
    EXPECT_EQ(g().Text(r, kNiskin), "");
    EXPECT_EQ(g().Text(r, kSample), "");
    // Set-up empties the Niskin and sample cells of the bottle rows but leaves the depth as it
    // was.
    EXPECT_EQ(g().Text(r, kDepth), std::to_string(r) + "/2");
  }
  EXPECT_EQ(g().Text(25, 1), "Init.");
  std::vector<std::string> many;
  // 21 titles for 18 columns: T17 is the last that fits, and the other three are ignored.
  for (int i = 0; i < 21; ++i) many.push_back("T" + std::to_string(i));
  cx().state.ColumnTitles = many;
  SetUpSampleLogGrid(cx());
  EXPECT_EQ(g().Text(0, 17), "T17");
}

TEST_F(SampleLogGrid, ClearGridBandsTheEvenRowsWhenHighlightsAreOn) {
  for (bool on : {true, false}) {
    FillEverything();
    Highlights(on);
    ClearGrid(cx());
    // Clearing covers rows 1 to 25 and columns 1 to 17, so it includes the initials row and leaves
    // out column 0 and the titles.
    for (int r = 1; r <= 25; ++r) {
      for (int c = 1; c <= 17; ++c) {
        EXPECT_EQ(g().Text(r, c), "");
        EXPECT_EQ(g().ShownColor(r, c), (on && r % 2 == 0) ? kLightGrey : kWhite) << r << "," << c;
      }
      EXPECT_EQ(g().Text(r, kNiskin), std::to_string(r) + "/0");  // Niskin numbers stay until the next fill
      EXPECT_EQ(g().Color(r, kNiskin), 0x123456);
    }
    for (int c = 0; c < 18; ++c) EXPECT_EQ(g().Text(0, c), "0/" + std::to_string(c));  // titles stay
  }
}

TEST_F(SampleLogGrid, ClearGridEmptiesThePartnerGridButNotItsColours) {
  // Loaded here on purpose, because ClearGrid does not load the partner window itself.
  Form& parn = cx().forms.Load("frmPARN");
  Grid& pg = *parn.grid();
  for (int r = 0; r < 26; ++r)
    for (int c = 0; c < 13; ++c) {
      pg.SetText(r, c, "p");
      pg.SetColor(r, c, 0x00FF00);
    }
  ClearGrid(cx());
  for (int c = 0; c < 13; ++c) {
    EXPECT_EQ(pg.Text(0, c), "p");
    for (int r = 1; r <= 25; ++r) {
      EXPECT_EQ(pg.Text(r, c), "");
      EXPECT_EQ(pg.Color(r, c), 0x00FF00);
    }
  }
}

TEST_F(SampleLogGrid, ClearGridWithoutThePartnerWindow) {
  // Holds the precondition: with the window already loaded, the check after ClearGrid could not
  // show whether clearing had loaded it.
  ASSERT_FALSE(cx().forms.IsLoaded("frmPARN"));
  ClearGrid(cx());
  EXPECT_FALSE(cx().forms.IsLoaded("frmPARN"));
}

TEST_F(SampleLogGrid, HighlightPass) {
  Highlights(true);
  // Bands the grid first, so that the second clear has grey to take away.
  ClearGrid(cx());
  Highlights(false);
  ClearGrid(cx());  // all white
  g().SetText(4, kProdo, "2ABC");
  g().SetText(5, kProdo, "2ABC");
  g().SetText(7, kProdo, "3abc");  // the test is exact
  // A salt entry must not lead to a colour: the loop below expects white in this cell.
  g().SetText(3, kSalt, "03");
  g().SetColor(6, kDIC, 0x0000FF);  // a DIC cell another part coloured
  // One coloured DIC cell is in an even row and one in an odd row, so keeping the colour is tested
  // with and without a band.
  g().SetColor(3, kDIC, 0x0000FF);

  HighlightPass(cx());  // "Row Highlights" unchecked: nothing happens
  EXPECT_EQ(g().ShownColor(4, kProdo), kWhite);
  EXPECT_EQ(g().ShownColor(2, 0), kWhite);

  Highlights(true);
  HighlightPass(cx());
  EXPECT_EQ(g().Color(4, kProdo), kLightGreen);
  EXPECT_EQ(g().Color(5, kProdo), kLightGreen);
  EXPECT_EQ(g().ShownColor(7, kProdo), kWhite);
  EXPECT_EQ(g().Color(6, kDIC), 0x0000FF);
  EXPECT_EQ(g().Color(8, kDIC), kLightGrey);
  EXPECT_EQ(g().Color(3, kDIC), 0x0000FF);
  for (int r = 1; r <= 24; ++r)
    for (int c = 0; c <= 17; ++c) {
      if ((r == 4 || r == 5) && c == kProdo) continue;
      if ((r == 6 || r == 3) && c == kDIC) continue;
      EXPECT_EQ(g().ShownColor(r, c), r % 2 == 0 ? kLightGrey : kWhite) << r << "," << c;
    }
  // The pass covers rows 1 to 24 only, unlike ClearGrid, which goes on to row 25.
  EXPECT_EQ(g().ShownColor(0, 0), kWhite);
  EXPECT_EQ(g().ShownColor(25, 5), kWhite);
}

TEST_F(SampleLogGrid, HighlightPassKeepsAGreyDicCellGrey) {
  Highlights(true);
  ClearGrid(cx());  // the banding grey is no colour of its own
  // Grey and white count as free to paint. If the pass took either for a colour set by another
  // part, the DIC cells would no longer follow the band.
  HighlightPass(cx());
  EXPECT_EQ(g().Color(6, kDIC), kLightGrey);
  g().SetColor(6, kDIC, kWhite);  // nor is white
  HighlightPass(cx());
  EXPECT_EQ(g().Color(6, kDIC), kLightGrey);
}

class Initials : public SampleLogGrid {
 protected:
  // The cast is unchecked, so kInitialsWindow has to name an InitialsForm.
  InitialsForm& w() { return static_cast<InitialsForm&>(cx().forms.Ensure(kInitialsWindow)); }
  std::string Lines(int n) {
    std::string s;
    // A line of blanks follows every third name, beginning with I0. Lines(5) has 7 lines but 5
    // names, and box i must still hold name i.
    for (int i = 0; i < n; ++i) s += "I" + std::to_string(i) + "\r\n" + (i % 3 == 0 ? "  \r\n" : "");
    return s;
  }
};

TEST_F(Initials, DesignState) {
  EXPECT_EQ(w().caption, "Sample Drawer Initials");
  EXPECT_EQ(w()["Label1"].caption, "Select one or more intials");
  // The window has 34 boxes, of which the first 20 are visible before any load.
  for (int i = 0; i < 34; ++i) EXPECT_EQ(w().InitialsBox(i).visible, i < 20) << i;
  EXPECT_FALSE(w().InitialsBox(0).caption.empty());
  EXPECT_EQ(w().InitialsBox(12).caption, "");
}

TEST_F(Initials, AShortFileHidesTheRest) {
  t.Write("c/vont/Initials.txt", Lines(5));
  LoadInitialsList(cx(), "C:\\VONT\\Initials.txt");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(w().InitialsBox(i).caption, "I" + std::to_string(i));
    EXPECT_TRUE(w().InitialsBox(i).visible);
  }
  for (int i = 5; i < 34; ++i) EXPECT_FALSE(w().InitialsBox(i).visible) << i;
}

TEST_F(Initials, ALongFileFillsThirtyThreeBoxes) {
  t.Write("c/vont/Initials.txt", Lines(40));
  // Kept before the load, to show that box 33 is not overwritten by the name I33.
  std::string design33 = w().InitialsBox(33).caption;
  LoadInitialsList(cx(), "C:\\VONT\\Initials.txt");
  EXPECT_EQ(w().InitialsBox(32).caption, "I32");
  EXPECT_EQ(w().InitialsBox(33).caption, design33);
  // A long list leaves visibility as designed: boxes 20 to 32 receive names but stay hidden.
  for (int i = 0; i < 34; ++i) EXPECT_EQ(w().InitialsBox(i).visible, i < 20) << i;
}

TEST_F(Initials, MissingOrEmptyFile) {
  std::string design0 = w().InitialsBox(0).caption;
  LoadInitialsList(cx(), "C:\\VONT\\missing.txt");  // callers check first; a missing file is like an empty one
  EXPECT_EQ(w().InitialsBox(0).caption, design0);
  // With no names the box is hidden, yet its caption stays as designed.
  EXPECT_FALSE(w().InitialsBox(0).visible);
}

}  // namespace
}  // namespace vont
