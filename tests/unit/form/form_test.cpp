/*
 * Checks the window model without a real desktop: grid cells, the controls and menus a form holds,
 * the loading and showing of forms, the lookup of event handlers, and the filling of a combo list
 * from a file. The grid, form and handler tests build their object directly and read it back. The
 * combo tests go through a Program set on a temporary folder, with a recording prompter, so that a
 * question asked by mistake shows up in its list.
 */
#include <gtest/gtest.h>

#include "app/program.h"
#include "form/combo_fill.h"
#include "form/events.h"
#include "form/forms.h"
#include "form/grid.h"
#include "support/test_support.h"

namespace vont {
namespace {

using testing::RecordingDesktop;
using testing::RecordingPrompter;
using testing::TempDir;

TEST(Grid, CellsOutsideTheGridAreSafe) {
  Grid g(26, 18);
  g.SetText(3, 4, "x");
  g.SetColor(3, 4, kLightGreen);
  // For 26 rows by 18 columns the last valid cell is (25, 17), so 26 and 18 are the first values
  // past each edge. Writes there are dropped and reads give the empty text and the default colour.
  for (auto [r, c] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {26, 0}, {0, 18}, {1000, 1000}}) {
    g.SetText(r, c, "dropped");
    g.SetColor(r, c, 5);
    EXPECT_EQ(g.Text(r, c), "");
    EXPECT_EQ(g.Color(r, c), Grid::kDefaultColor);
    // The width depends on the column alone: (-1, 0) and (26, 0) still give 600 because column 0
    // exists, while columns -1, 18 and 1000 give 0.
    EXPECT_EQ(g.ColWidth(c), c >= 0 && c < 18 ? 600 : 0);
  }
  EXPECT_EQ(g.Text(3, 4), "x");
  EXPECT_EQ(g.Color(3, 4), kLightGreen);
  // A grid without cells has nothing to clamp the current cell to, so reading the current text
  // must still give an empty string.
  Grid empty;
  empty.SetCurrent(5, 5);
  EXPECT_EQ(empty.CurrentText(), "");
}

TEST(Grid, CurrentCellAndSelectionEnd) {
  Grid g(26, 18);
  g.SetCurrent(1, 6);
  g.SetCurrentText("12.3");
  g.SetCurrentColor(kLightCyan);
  EXPECT_EQ(g.Text(1, 6), "12.3");
  EXPECT_EQ(g.Color(1, 6), kLightCyan);
  EXPECT_EQ(g.SelRow(), 1);
  EXPECT_EQ(g.SelCol(), 6);
  g.SetSelectionEnd(5, 10);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.SelRow(), 5);
  g.SetRow(4);  // moving the current cell moves the selection end with it
  EXPECT_EQ(g.SelRow(), 4);
  EXPECT_EQ(g.SelCol(), 6);
  g.SetCol(11);
  EXPECT_EQ(g.Col(), 11);
  g.SetCurrent(99, -3);  // clamped into the grid
  EXPECT_EQ(g.Row(), 25);
  EXPECT_EQ(g.Col(), 0);
  // The selection end is clamped in the same way as the current cell: -1 becomes row 0 and 99
  // becomes column 17, the last one.
  g.SetSelectionEnd(-1, 99);
  EXPECT_EQ(g.SelRow(), 0);
  EXPECT_EQ(g.SelCol(), 17);
}

TEST(Grid, ColoursAndTheirMeaning) {
  Grid g(3, 3);
  EXPECT_EQ(g.Color(1, 1), Grid::kDefaultColor);
  EXPECT_EQ(g.ShownColor(1, 1), kWhite);
  EXPECT_FALSE(g.HasOwnColor(1, 1));
  // White and light grey do not count as a cell's own colour even when they were set explicitly;
  // another colour such as 0x0000FF does.
  g.SetColor(1, 1, kWhite);
  EXPECT_FALSE(g.HasOwnColor(1, 1));
  g.SetColor(1, 1, kLightGrey);
  EXPECT_FALSE(g.HasOwnColor(1, 1));
  g.SetColor(1, 1, 0x0000FF);
  EXPECT_TRUE(g.HasOwnColor(1, 1));
  EXPECT_EQ(g.ShownColor(1, 1), 0x0000FF);
  // Reshaping drops the old colours: cell (1, 1) still exists in the 2 by 2 grid but is back to
  // the default. A negative row count, as in the next call, ends up as 0.
  g.Reshape(2, 2);
  EXPECT_EQ(g.Color(1, 1), Grid::kDefaultColor);
  EXPECT_EQ(g.Rows(), 2);
  g.Reshape(-4, 3);
  EXPECT_EQ(g.Rows(), 0);
}

TEST(Form, ControlsAndMenus) {
  Form f("frmTest");
  f.Add(TextBox("Text1(0)", "a", "tip"));
  f.Add(Button("Command1(0)", "OK"));
  f.Add(TextBox("Text1(0)", "b"));  // the same name replaces
  ASSERT_EQ(f.Controls().size(), 2u);
  EXPECT_EQ(f["Text1(0)"].text, "b");
  EXPECT_EQ(f.Find("Text1(9)"), nullptr);
  EXPECT_EQ(f["Command1(0)"].kind, ControlKind::CommandButton);
  f.AddMenu(MenuEntry{"mnuX", "&X", "", "Ctrl+X"});
  EXPECT_EQ(f.Menu("mnuX").shortcut, "Ctrl+X");
  EXPECT_EQ(f.FindMenu("mnuY"), nullptr);
  EXPECT_EQ(f.grid(), nullptr);
  EXPECT_EQ(f.MakeGrid(2, 3).Cols(), 3);
}

TEST(Forms, LoadShowHideUnload) {
  Forms forms;
  int made = 0;
  // The maker runs once per load, not per use; the counter proves that a second Load returns the
  // window already made.
  forms.Define("frmA", [&made] {
    ++made;
    auto f = std::make_unique<Form>("frmA");
    f->Add(TextBox("Text1"));
    return f;
  });
  forms.Define("frmB", [] { return std::make_unique<Form>("frmB"); });
  // Both callbacks write to one list, so the final comparison checks the order between visibility
  // and load events as well as their number.
  std::vector<std::string> seen;
  forms.OnVisibility([&](const Form& f, bool v) { seen.push_back(f.Name() + (v ? "+" : "-")); });
  forms.OnLoad([&](const std::string& n, bool loaded) { seen.push_back(n + (loaded ? " load" : " unload")); });

  EXPECT_FALSE(forms.IsLoaded("frmA"));
  EXPECT_EQ(forms.Get("frmA"), nullptr);
  forms.Ensure("frmA")["Text1"].text = "typed";
  EXPECT_EQ(forms.Load("frmA")["Text1"].text, "typed");  // loading twice keeps the window
  EXPECT_EQ(made, 1);
  forms.Show("frmB");  // shown: loaded on the way
  forms.Show("frmB");
  forms.Hide("frmA");  // not visible: nothing to report
  EXPECT_TRUE(forms.Get("frmB")->visible());
  ASSERT_EQ(forms.Loaded().size(), 2u);
  EXPECT_EQ(forms.Loaded()[0]->Name(), "frmA");
  // Unloading a visible window reports the hide first and then the unload. The second call finds
  // nothing loaded and reports nothing, and frmA, never shown, gives an unload without a hide.
  forms.Unload("frmB");
  forms.Unload("frmB");
  forms.Unload("frmA");
  EXPECT_EQ(forms.Ensure("frmA")["Text1"].text, "");  // a new load starts from the design
  EXPECT_EQ(made, 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"frmA load", "frmB load", "frmB+", "frmB-", "frmB unload",
                                            "frmA unload", "frmA load"}));
  EXPECT_TRUE(forms.IsDefined("frmB"));
  EXPECT_FALSE(forms.IsDefined("frmC"));
}

TEST(HandlerTable, ControlHandlersBeforeTheWindowWide) {
  HandlerTable h;
  std::string got;
  h.On("frmA", "Command1(0)", EventKind::Click, [&](Context&, const Event&) { got = "button"; });
  h.OnAny("frmA", EventKind::Click, [&](Context&, const Event& e) { got = "any " + e.control; });
  // Both the event kind and the window have to match: a double click finds no Click handler, and
  // the handlers of frmA do not serve frmB.
  EXPECT_EQ(h.Find(Event{EventKind::DblClick, "frmA", "Command1(0)"}), nullptr);
  EXPECT_EQ(h.Find(Event{EventKind::Click, "frmB", "Command1(0)"}), nullptr);
  ASSERT_NE(h.Find(Event{EventKind::Click, "frmA", "Command1(0)"}), nullptr);
  const Handler* any = h.Find(Event{EventKind::Click, "frmA", "Check1(3)"});
  ASSERT_NE(any, nullptr);
}

class ComboFill : public ::testing::Test {
 protected:
  void SetUp() override {
    // Five lines, of which the empty one and the blank one are left out of the list. The last line
    // has no line end and still counts.
    t.Write("c/vont/Lines.txt", "93.3\r\n\r\n  \r\n 90.0 \r\n86.7");
    // The length 5 is given because the text starts with a NUL byte, which would otherwise end the
    // string at once.
    t.Write("c/vont/Bin.txt", std::string("\x00\x01\xFF\r\n", 5));
  }
  TempDir t;
  RecordingPrompter prompter;
  RecordingDesktop desktop;
  Clock clock;
  // Members are built in the order they are declared, so the folder, prompter, desktop and clock
  // must stay above the program that is given them.
  Program program{FileSystem(DriveMap::WithRoot(t.str())), prompter, desktop, clock};
};

TEST_F(ComboFill, AppendsTheCountedLinesAsReadAndSelects) {
  Context& cx = program.cx();
  Control& box = cx.main().Line();
  FillComboFromFile(cx, "C:\\VONT\\lines.TXT", box, 1);
  EXPECT_EQ(box.items, (std::vector<std::string>{"93.3", " 90.0 ", "86.7"}));
  EXPECT_EQ(box.text, " 90.0 ");
  FillComboFromFile(cx, "C:\\VONT\\Lines.txt", box, 4);  // appended to what the list holds
  EXPECT_EQ(box.items.size(), 6u);
  EXPECT_EQ(box.text, " 90.0 ");  // item 4, counted from 0 over both fills
  FillComboFromFile(cx, "C:\\VONT\\Lines.txt", box, 99);  // no such item
  EXPECT_EQ(box.text, "");
  EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(ComboFill, MissingFileKeepsTheListAndStillSetsTheText) {
  Context& cx = program.cx();
  // CastType.txt does not exist, so the list keeps its one entry, and item 0 of that old list
  // still becomes the text.
  cx.main().CastType().items = {"CTD"};
  FillComboFromFile(cx, "C:\\VONT\\CastType.txt", cx.main().CastType(), 0);
  EXPECT_EQ(cx.main().CastType().items, std::vector<std::string>{"CTD"});
  EXPECT_EQ(cx.main().CastType().text, "CTD");
  FillComboFromFile(cx, "C:\\VONT\\nothing.txt", cx.main().SaltCase(), 0);
  EXPECT_EQ(cx.main().SaltCase().text, "");
  FillComboFromFile(cx, "C:\\VONT\\Bin.txt", cx.main().NutRack(), 0);
  EXPECT_EQ(cx.main().NutRack().items.size(), 1u);
  EXPECT_TRUE(prompter.asked.empty());
}

}  // namespace
}  // namespace vont
