// The main grid under the mouse and keys as the window system delivers them: a double-click
// arrives as press, release, press with the double-click, release, and must reach the program
// as one Click and one DblClick, as a script's `click R C` then `dblclick R C` does; and the
// keyboard comes back to the grid whenever a sub-window is closed by its buttons. ctest also
// runs these on a virtual X display (qt_input_on_x_display).
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <QWindow>
#include <functional>

#include "qt_test_support.h"

namespace vont::test {
namespace {

class GridInputTest : public ActiveDemoDesktopTest {
 public:
  GridView* grid() { return main->gridView(); }
  // A cell's centre in the main window's own coordinates, where the window system puts events.
  QPoint InWindow(int r, int c) {
    QPoint at = grid()->visualRect(grid()->model()->index(r, c)).center();
    return grid()->viewport()->mapTo(main, at);
  }
  void SystemDoubleClick(int r, int c) {
    QTest::mouseDClick(main->windowHandle(), Qt::LeftButton, {}, InWindow(r, c));
    QApplication::processEvents();
  }
  void SystemClick(int r, int c) {
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, InWindow(r, c));
    QApplication::processEvents();
  }

  std::string Insurance(Program& p) {
    const ProgramState& st = p.state();
    std::string path = st.ProgPath + st.StudyCode + st.OrderOccStr + "slogI.csv";
    std::string text;
    if (auto lines = p.files().ReadLines(path))
      for (const std::string& l : *lines) text += l + "\n";
    return text;
  }
};

TEST_F(GridInputTest, ADoubleClickFromTheWindowSystemIsOneClickThenOneDoubleClick) {
  std::vector<std::pair<EventKind, std::pair<int, int>>> seen;
  for (EventKind k : {EventKind::Click, EventKind::DblClick})
    d->program->handlers().On("frmSampForm", "SampleLog", k,
                             [&seen](Context&, const Event& e) { seen.push_back({e.kind, {e.row, e.col}}); });
  ASSERT_NE(main->windowHandle(), nullptr);
  SystemDoubleClick(4, 9);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, EventKind::Click);
  EXPECT_EQ(seen[1].first, EventKind::DblClick);
  EXPECT_EQ(seen[0].second, std::make_pair(4, 9));
  EXPECT_EQ(seen[1].second, std::make_pair(4, 9));

  // Two single clicks far enough apart in time stay two clicks.
  seen.clear();
  SystemClick(6, 9);
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  SystemClick(6, 9);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, EventKind::Click);
  EXPECT_EQ(seen[1].first, EventKind::Click);
}

TEST_F(GridInputTest, DoubleClicksOnTheLogGiveWhatTheHeadlessRunGives) {
  DesktopProgram other(VONT_DEMO);
  other.program->Start();
  UserActions headless(*other.program);
  // An O2 T cell entered by a double-click appends the bottle above to the insurance copy
  // once (and asks the key-entry order); an empty Salt cell double-clicked keeps the running
  // salt number where a click and a double-click put it.
  d->prompter.answers = {Answer::No};
  other.prompter.answers = {Answer::No};
  SystemClick(1, 6);
  headless.GridClick(1, 6);
  SystemDoubleClick(5, 6);
  headless.GridClick(5, 6);
  headless.GridDblClick(5, 6);
  SystemDoubleClick(3, 7);  // empties the Salt cell
  headless.GridClick(3, 7);
  headless.GridDblClick(3, 7);
  SystemDoubleClick(3, 7);
  headless.GridClick(3, 7);
  headless.GridDblClick(3, 7);

  EXPECT_EQ(Insurance(*d->program), Insurance(*other.program));
  EXPECT_FALSE(Insurance(*d->program).empty());
  EXPECT_EQ(d->program->state().SaltSampleNo, other.program->state().SaltSampleNo);
  const Grid& a = *d->program->forms().Get("frmSampForm")->grid();
  const Grid& b = *other.program->forms().Get("frmSampForm")->grid();
  for (int r = 0; r < a.Rows(); ++r)
    for (int c = 0; c < a.Cols(); ++c) EXPECT_EQ(a.Text(r, c), b.Text(r, c)) << r << "," << c;
  EXPECT_EQ(d->prompter.asked.size(), other.prompter.asked.size());
}

// Every sub-window opened from the log and closed by its own button hands the keyboard back to
// the grid, so that the next temperature keyed in lands in the log.
struct Closing {
  const char* window;
  std::function<void(GridInputTest&)> open;
  const char* button;
  std::vector<Answer> answers = {};
  const char* option = nullptr;  // chosen before the button
};

TEST_F(GridInputTest, ClosingASubWindowByItsButtonGivesTheKeyboardBackToTheGrid) {
  auto menu = [](const char* name) { return [name](GridInputTest& t) { t.main->menuAction(name)->trigger(); }; };
  auto dbl = [](int r, int c) { return [r, c](GridInputTest& t) { t.SystemDoubleClick(r, c); }; };
  const std::vector<Closing> cases = {
      {"frmBottleOpt", dbl(5, 1), "Command1(1)"},
      {"frmBottleOpt", dbl(5, 1), "Command1(0)"},
      {"frmInitials", dbl(25, 8), "Command1(1)"},
      {"frmInitials", dbl(25, 8), "Command1(0)"},
      {"frmComments", dbl(3, 17), "CancelButton"},
      {"frmComments", dbl(3, 17), "OKButton"},
      {"frmChangeCols",
       [](GridInputTest& t) {
         t.d->windows.Act([](UserActions& a) { a.Pick("frmSampForm", "Combo1(4)", "02 cont'd"); });
       },
       "Command1(1)"},
      {"frmAddph", menu("mnuPH"), "Command1(1)"},
      {"frmStaList", menu("mnuDisplay"), "Command1"},
      {"frmEditCfg", menu("mnuEditCfg"), "Command1(1)"},
      {"frmCreateLog", menu("createlog"), "Command1(1)"},
      {"frmCreateLog", menu("createlog"), "Command1(0)"},
      {"frmBottleOpt", dbl(5, 1), "Command1(0)", {Answer::No}, "Option1(10)"},
      {"frmBottleOpt", dbl(5, 1), "Command1(0)", {Answer::Yes}, "Option1(10)"},
      {"frmEditCfg", menu("mnuEditCfg"), "Command1(0)", {Answer::Yes}},
  };
  for (const Closing& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.button);
    grid()->setFocus();
    SystemClick(2, 6);
    ASSERT_EQ(QApplication::focusWidget(), grid());
    c.open(*this);
    QApplication::processEvents();
    FormWindow* w = d->windows.window(c.window);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->isActiveWindow(); }, 5000));
    if (c.option) QTest::mouseClick(w->control(c.option), Qt::LeftButton);
    d->prompter.answers.assign(c.answers.begin(), c.answers.end());
    QWidget* b = w->control(c.button);
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(d->prompter.answers.empty());
    w = d->windows.window(c.window);
    EXPECT_TRUE(!w || !w->isVisible());
    main = d->windows.mainWindow();
    // On a real display the window system may take a moment to move the activation.
    EXPECT_TRUE(QTest::qWaitFor([this] { return main->isActiveWindow(); }, 5000));
    EXPECT_EQ(QApplication::focusWidget(), grid());
    // Keys go where the keyboard is.
    d->program->forms().Get("frmSampForm")->grid()->SetCurrent(2, 6);
    d->program->forms().Get("frmSampForm")->grid()->SetCurrentText("");
    QWidget* f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    QTest::keyClicks(f, QStringLiteral("7"));
    EXPECT_EQ(d->program->forms().Get("frmSampForm")->grid()->Text(2, 6), "7");
  }
}

// Ctrl+Z and Ctrl+Y pressed in the window take a keyed temperature back and bring it again,
// and the Edit menu says what they do.
TEST_F(GridInputTest, CtrlZInTheWindowTakesTheLastEntryBack) {
  Grid& g = *d->program->forms().Get("frmSampForm")->grid();
  SystemClick(3, 6);
  const std::string was = g.Text(3, 6);
  ASSERT_EQ(QApplication::focusWidget(), grid());
  QTest::keyClicks(grid(), QStringLiteral("123"));
  QTest::keyClick(grid(), Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(g.Text(3, 6), was + "12.3");
  QAction* undo = main->menuAction("mnuUndo");
  ASSERT_NE(undo, nullptr);
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_TRUE(undo->text().startsWith(QStringLiteral("&Undo O2 Temperature"))) << undo->text().toStdString();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(g.Text(3, 6), was);
  EXPECT_EQ(grid()->model()->index(3, 6).data().toString().toStdString(), was) << "the view shows the cell taken back";
  EXPECT_FALSE(main->menuAction("mnuUndo")->isEnabled());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(g.Text(3, 6), was + "12.3");
}

// Ctrl+K opens Check Log as a window of its own that leaves the main window usable; a
// double-click on a finding in its list makes that cell the grid's current cell.
TEST_F(GridInputTest, CtrlKOpensCheckLogAndADoubleClickGoesToTheFinding) {
  Grid& g = *d->program->forms().Get("frmSampForm")->grid();
  g.SetText(2, 12, "231");
  g.SetText(5, 12, "231");
  const QString finding = QStringLiteral("Row 02: DIC number 231 is also in row 05");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
  QApplication::processEvents();
  FormWindow* w = d->windows.window("frmCheckLog");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowModality(), Qt::NonModal);
  auto* list = w->findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);
  const QList<QListWidgetItem*> items = list->findItems(finding, Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1) << "the list shows the finding";
  g.SetCurrent(1, 1);
  const QPoint at = list->visualItemRect(items[0]).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  QApplication::processEvents();
  EXPECT_EQ(std::make_pair(g.Row(), g.Col()), std::make_pair(2, 12));
}

}  // namespace
}  // namespace vont::test
