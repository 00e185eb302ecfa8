// The main window on a small fixture cruise: what it shows, and where its keys and clicks go.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "form/combo_fill.h"
#include "qt_test_support.h"
#include "ui/qt_desktop_services.h"
#include "ui/window_print.h"
#include "ui/qt_text.h"

namespace vont::test {
namespace {

// One event copied out as plain values, so a test can check it after the handler has returned. All
// of the fields are filled whatever the kind; a test reads those that mean something for the kind
// it recorded.
struct Seen {
  EventKind kind;
  std::string control;
  int key, row, col;
};

// A double-click as a desktop delivers it: press, release, then the double-click and its release.
void DoubleClick(QWidget* w, QPoint at) {
  QTest::mouseClick(w, Qt::LeftButton, {}, at);
  QTest::mouseDClick(w, Qt::LeftButton, {}, at);
}

// Each test calls Record for the controls it watches before it sends any input, then reads what
// arrived in seen. Tests that call no Record run against the program's own handlers.
class MainWindowTest : public StartedDesktopTest {
 protected:
  void SetUp() override { StartWindows(QSize(1100, 800)); }
  // Records the events of that control instead of its own handler.
  void Record(const std::string& form, const std::string& control, EventKind kind) {
    // Every recorder appends to the same list, so the order of events across controls and kinds
    // can be checked as well as their number.
    d->program->handlers().On(form, control, kind, [this](Context&, const Event& e) {
      seen.push_back({e.kind, e.control, e.key, e.row, e.col});
    });
  }
  MainForm& model() { return d->program->cx().main(); }
  // visualRect answers in the viewport's coordinates, so a click at this point has to be sent to
  // gridView()->viewport(), not to the grid itself.
  QPoint CellCentre(int r, int c) { return main->gridView()->visualRect(main->gridView()->model()->index(r, c)).center(); }

  std::vector<Seen> seen;
};

TEST_F(MainWindowTest, ShowsTheHeaderMenusStatusAndGridOfTheModel) {
  EXPECT_TRUE(main->isVisible());
  // windowTitle() returns Qt's "[*]" placeholder as it was set; Qt puts the star in its place, or
  // nothing, when it shows the title. So the placeholder is expected here literally.
  EXPECT_EQ(main->windowTitle(), ToQt(model().caption) + QStringLiteral("[*]"));  // "*" while not saved
  EXPECT_TRUE(main->windowTitle().startsWith(QStringLiteral("Vastrin 0701: Sta 93.3  26.7 Sample Log")));

  auto* proc = qobject_cast<QLineEdit*>(main->control("Text1(0)"));
  ASSERT_NE(proc, nullptr);
  EXPECT_EQ(proc->text(), QStringLiteral("007"));
  EXPECT_DOUBLE_EQ(proc->font().pointSizeF(), 13.5);
  EXPECT_EQ(proc->toolTip(), QStringLiteral("Processing Number or Order Occupied; Enter in a Proc# to jump to that sta"));
  auto* procLabel = qobject_cast<QLabel*>(main->control("Label1(0)"));
  ASSERT_NE(procLabel, nullptr);
  EXPECT_EQ(procLabel->text(), QStringLiteral("Proc #"));
  EXPECT_EQ(qobject_cast<QLineEdit*>(main->control("Text1(2)"))->text(), QStringLiteral("Ocean Starling"));

  // Combo items arrive as the list file holds them, Windows-1252 letters included.
  auto* racks = qobject_cast<QComboBox*>(main->control("Combo1(6)"));
  ASSERT_NE(racks, nullptr);
  ASSERT_EQ(racks->count(), 3);
  EXPECT_EQ(racks->itemText(2), QString::fromUtf8("Grün"));
  EXPECT_EQ(qobject_cast<QComboBox*>(main->control("Combo1(0)"))->currentText(), QStringLiteral("93.3"));
  EXPECT_EQ(qobject_cast<QPushButton*>(main->control("Command1(1)"))->text(), QStringLiteral("LOAD"));

  // Menus: captions with access keys, the shortcut shown, check marks and hidden entries.
  QAction* btl = main->menuAction("mnuBtl12");
  ASSERT_NE(btl, nullptr);
  // In a menu Qt shows what follows the tab in the shortcut column, so F12 can be read there
  // although the action has no shortcut of its own.
  EXPECT_EQ(btl->text(), QStringLiteral("12Btl Sampling\tF12"));
  EXPECT_TRUE(btl->isChecked());  // configuration value 18 is 12
  EXPECT_TRUE(btl->shortcut().isEmpty());  // the program routes the key, never the action
  EXPECT_EQ(main->menuAction("mnuSave")->text(), QStringLiteral("&Save+Print Everything\tCtrl+S"));
  EXPECT_TRUE(main->menuAction("mnuHighlights")->isChecked());
  EXPECT_FALSE(main->menuAction("mnuLandscape")->isChecked());
  EXPECT_FALSE(main->menuAction("mnuchlform")->isVisible());
  EXPECT_EQ(main->menuAction("mnuFile")->text(), QStringLiteral("&File"));

  EXPECT_EQ(main->statusPanel(4)->text(), QStringLiteral("v12.05.35"));
  EXPECT_EQ(main->statusPanel(3)->text(), QStringLiteral("F1 for Help  F2 to Save  F3 Recover "));

  GridView* grid = main->gridView();
  EXPECT_EQ(grid->model()->rowCount(), 26);
  EXPECT_EQ(grid->model()->columnCount(), 18);
  // The grid's widths, grown with the window in proportion.
  EXPECT_GE(grid->widthScale(), 1.0);
  // The model's widths are in 1/1440 inch, and the fraction is dropped twice: at 96 dpi, 580 * 96
  // / 1440 gives 38 in whole numbers, and a scale of 1.5 makes that 57. Multiplying by the scale
  // first would give 58, so the order of the factors matters.
  EXPECT_EQ(grid->columnWidth(6), int(580 * grid->logicalDpiX() / 1440 * grid->widthScale()));
  // The last column has just a lower bound, which leaves room for it to be wider than its share.
  EXPECT_GE(grid->columnWidth(17), int(2400 * grid->logicalDpiX() / 1440 * grid->widthScale()));
  EXPECT_EQ(grid->model()->index(0, 5).data().toString(), QStringLiteral("Flask"));
  EXPECT_EQ(grid->model()->index(25, 1).data().toString(), QStringLiteral("Init."));
  // Row 1, column 6 is the cell the log starts on; the keyboard tests below count their moves from
  // here.
  EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, 6));
  EXPECT_EQ(main->clientArea()->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
}

TEST_F(MainWindowTest, GridColoursAreShownAsTheirRedGreenBlue) {
  // This value reads the same from either end, so it cannot show a mix-up of red and blue. The
  // next one can: 0xFF0000 read as red-green-blue would come out red instead of blue.
  model().grid()->SetColor(3, 11, kLightGreen);  // &H80FF80
  model().grid()->SetColor(4, 12, 0xFF0000);     // pure blue in &HBBGGRR
  d->windows.RefreshAll();
  auto colour = [&](int r, int c) {
    return main->gridView()->model()->index(r, c).data(Qt::BackgroundRole).value<QBrush>().color();
  };
  EXPECT_EQ(colour(3, 11), QColor(128, 255, 128));
  EXPECT_EQ(colour(4, 12), QColor(0, 0, 255));
  EXPECT_EQ(colour(2, 3), QColor(224, 224, 224));  // the banding of an even row
  EXPECT_EQ(colour(1, 3), QColor(255, 255, 255));
}

TEST_F(MainWindowTest, KeysTypedIntoTheGridGoToItsKeyPressHandlerAndNoEditorOpens) {
  Record("frmSampForm", "SampleLog", EventKind::KeyPress);
  GridView* grid = main->gridView();
  grid->setFocus();
  QTest::keyClicks(grid, QStringLiteral("12,3"));
  // Built by hand so that the event carries the letter itself as its text. The handler has to get
  // the one code 0xE9 for it, not the two UTF-8 bytes 0xC3 and 0xA9.
  QKeyEvent accent(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é"));
  QApplication::sendEvent(grid, &accent);
  QTest::keyClick(grid, Qt::Key_Backspace);
  QTest::keyClick(grid, Qt::Key_Return);
  std::vector<int> keys;
  for (const Seen& s : seen) keys.push_back(s.key);
  // Backspace and Return come through the same handler as the letters, as their character codes 8
  // and 13.
  EXPECT_EQ(keys, (std::vector<int>{'1', '2', ',', '3', 0xE9, 8, 13}));
  // Qt makes a cell's editor a child of the viewport, so an editor opened by typing would be found
  // here.
  EXPECT_TRUE(grid->viewport()->findChildren<QLineEdit*>().isEmpty());
  EXPECT_FALSE(grid->isPersistentEditorOpen(grid->currentIndex()));
  // The recorder has taken the place of the program's handler, so a text in this cell could have
  // come from nowhere but the view.
  EXPECT_EQ(model().grid()->Text(1, 6), "");  // the view itself changed nothing
}

TEST_F(MainWindowTest, ArrowKeysMoveTheCurrentCellWithinTheBottleRows) {
  GridView* grid = main->gridView();
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Down);
  QTest::keyClick(grid, Qt::Key_Right);
  EXPECT_EQ(model().grid()->Row(), 2);
  EXPECT_EQ(model().grid()->Col(), 7);
  EXPECT_EQ(grid->currentIndex(), grid->model()->index(2, 7));
  // From row 2 the first Up reaches row 1; the other four must leave it there.
  for (int i = 0; i < 5; ++i) QTest::keyClick(grid, Qt::Key_Up);
  EXPECT_EQ(model().grid()->Row(), 1);  // the title row is never current from the keyboard
  QTest::keyClick(grid, Qt::Key_End);
  EXPECT_EQ(model().grid()->Col(), 17);
}

TEST_F(MainWindowTest, ClicksAndDoubleClicksReachTheHandlersWithTheirCell) {
  Record("frmSampForm", "SampleLog", EventKind::Click);
  Record("frmSampForm", "SampleLog", EventKind::DblClick);
  GridView* grid = main->gridView();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(3, 5));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].kind, EventKind::Click);
  EXPECT_EQ(seen[0].row, 3);
  EXPECT_EQ(seen[0].col, 5);
  // The recorder moves nothing, so the model's current cell must already be set by the way the
  // click is delivered, without the program's handler.
  EXPECT_EQ(model().grid()->Row(), 3);
  EXPECT_EQ(model().grid()->SelCol(), 5);
  EXPECT_EQ(grid->currentIndex(), grid->model()->index(3, 5));

  seen.clear();
  // Clicks may be recorded ahead of the double-click, so the checks take the last event and count
  // the DblClick entries alone. Row 0 shows that the title row, closed to the arrow keys, still
  // reports its double-clicks.
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(0, 5));
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back().kind, EventKind::DblClick);
  EXPECT_EQ(seen.back().row, 0);
  EXPECT_EQ(seen.back().col, 5);
  int dbl = 0;
  for (const Seen& s : seen) dbl += s.kind == EventKind::DblClick;
  EXPECT_EQ(dbl, 1);
}

TEST_F(MainWindowTest, WindowKeysGoToTheProgramOnceWhereverTheFocusIs) {
  Record("frmSampForm", "F2", EventKind::Key);
  Record("frmSampForm", "F9", EventKind::Key);
  Record("frmSampForm", "mnuSave", EventKind::Click);
  // Recorded although no entry is expected: a window key that also reached the grid as typing
  // would raise the count above three.
  Record("frmSampForm", "SampleLog", EventKind::KeyPress);
  QTest::keyClick(main->gridView(), Qt::Key_F2);
  QTest::keyClick(main->control("Text1(1)"), Qt::Key_F9);
  QTest::keyClick(main->gridView(), Qt::Key_S, Qt::ControlModifier);  // the menu's shortcut
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].control, "F2");
  EXPECT_EQ(seen[1].control, "F9");
  EXPECT_EQ(seen[2].control, "mnuSave");
  EXPECT_EQ(seen[2].kind, EventKind::Click);
}

TEST_F(MainWindowTest, TypingIntoABoxKeepsTheModelTextAndEnterAndLeavingAreForwarded) {
  Record("frmSampForm", "Text1(0)", EventKind::KeyPress);
  Record("frmSampForm", "Text1(0)", EventKind::Change);
  Record("frmSampForm", "Text1(0)", EventKind::Enter);
  Record("frmSampForm", "Text1(0)", EventKind::LostFocus);
  auto* proc = qobject_cast<QLineEdit*>(main->control("Text1(0)"));
  // Qt delivers focus events to the active window, and the LostFocus check at the end depends on
  // them.
  main->activateWindow();
  proc->setFocus();
  // With the old number selected, the first digit replaces it; otherwise the new digits would be
  // added to "007".
  proc->selectAll();
  QTest::keyClicks(proc, QStringLiteral("12"));
  EXPECT_EQ(model().ProcBox().text, "12");
  QTest::keyClick(proc, Qt::Key_Return);
  // The order is KeyPress '1', Change, KeyPress '2', Change, KeyPress 13, Enter, at places 0 to 5.
  // Return changes no text, so no Change stands between the last two.
  ASSERT_GE(seen.size(), 6u);
  EXPECT_EQ(seen[0].kind, EventKind::KeyPress);
  EXPECT_EQ(seen[0].key, '1');
  EXPECT_EQ(seen[1].kind, EventKind::Change);
  EXPECT_EQ(seen[3].kind, EventKind::Change);
  EXPECT_EQ(seen[4].kind, EventKind::KeyPress);
  EXPECT_EQ(seen[4].key, 13);
  EXPECT_EQ(seen[5].kind, EventKind::Enter);
  seen.clear();
  main->gridView()->setFocus(Qt::MouseFocusReason);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].kind, EventKind::LostFocus);
}

TEST_F(MainWindowTest, PickingAComboItemIsItsClick) {
  Record("frmSampForm", "Combo1(0)", EventKind::Click);
  auto* line = qobject_cast<QComboBox*>(main->control("Combo1(0)"));
  // Qt sends activated when a person picks an item, not when code sets the index. Sending it by
  // hand leaves the box's own current item alone, so the model's "90.0" must come from index 1,
  // the second item.
  emit line->activated(1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(model().Line().text, "90.0");
}

TEST_F(MainWindowTest, AClickOnTheBackgroundButNotOnAControlIsTheBackgroundEvent) {
  Record("frmSampForm", "Form", EventKind::Background);
  QTest::mouseClick(main->clientArea(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(seen.size(), 1u);
  QWidget* label = main->control("Label1(1)");
  // Qt passes a mouse press that a widget ignores on to its parent, so a click on a label can
  // reach the client area too. The count staying at 1 shows that it is not taken for the
  // background.
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(MainWindowTest, ClosingTheWindowAsksTheExitQuestionAndOnlyYesEnds) {
  // The answers must be in place before close(), which asks its question before it returns.
  d->prompter.answers = {Answer::No};
  main->close();
  ASSERT_EQ(d->prompter.asked.size(), 1u);
  EXPECT_EQ(d->prompter.asked[0].text, "Quit? Y/N");
  EXPECT_TRUE(main->isVisible());
  EXPECT_FALSE(d->ended);
  // Yes, then No to saving the station on screen: the program ends without writing.
  d->prompter.answers = {Answer::Yes, Answer::No};
  QTest::keyClick(main->gridView(), Qt::Key_X, Qt::ControlModifier);  // File, Exit by its shortcut
  // asked keeps growing through the test: one question from the refused close, then two from this
  // exit.
  ASSERT_EQ(d->prompter.asked.size(), 3u);
  EXPECT_EQ(d->prompter.asked[1].text, "Quit? Y/N");
  EXPECT_EQ(d->prompter.asked[2].title, "Save Data?");
  EXPECT_TRUE(d->program->Ended());
  EXPECT_TRUE(d->ended);
  EXPECT_FALSE(main->isVisible());
}

TEST_F(MainWindowTest, TheWindowRendersToAnImage) {
  QImage image = RenderWindowImage(main->clientArea());
  ASSERT_FALSE(image.isNull());
  EXPECT_GT(image.width(), 400);
  // The grid's title row is painted in the title face, not left blank.
  QRect title = main->gridView()->visualRect(main->gridView()->model()->index(0, 8));
  // Two pixels inside the corner, to keep clear of the title's text. The point is moved from the
  // viewport to the client area, which is what the image shows, and then scaled to image pixels:
  // at a ratio of 2, point (100, 50) is pixel (200, 100).
  QPoint p = main->gridView()->viewport()->mapTo(main->clientArea(), title.topLeft() + QPoint(2, 2));
  EXPECT_EQ(image.pixelColor(p * image.devicePixelRatio()), QColor(0xC0, 0xC0, 0xC0));
  // Setting VONT_KEEP_RENDER to a file name keeps the picture for a look by eye; unset, nothing is
  // written.
  if (const char* keep = std::getenv("VONT_KEEP_RENDER")) image.save(QString::fromUtf8(keep));
}

TEST_F(MainWindowTest, TheDesktopAndTheHeadlessRunnerGiveTheSameGrid) {
  // One editing sequence at the rosette through the desktop window and through UserActions:
  // an O2 draw temperature keyed in, a productivity set picked up and put down, and a
  // double-click on a Sample cell, which opens the bottle scheme window.
  DesktopProgram other;
  other.program->Start();
  UserActions headless(*other.program);
  GridView* grid = main->gridView();
  // Without a station on screen the edits below would have no data to work on, so the test stops
  // here.
  ASSERT_EQ(model().grid()->Text(4, 2), "250.0");  // a station is on screen
  grid->setFocus();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(4, 6));
  QTest::keyClicks(grid, QStringLiteral("12.3"));
  QTest::keyClick(grid, Qt::Key_Return);
  DoubleClick(grid->viewport(), CellCentre(8, 11));
  EXPECT_EQ(d->program->state().PickedText, "08ABC");
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(10, 11));
  DoubleClick(grid->viewport(), CellCentre(5, 1));

  headless.GridClick(4, 6);
  headless.GridType("12.3");
  headless.GridKey(13);
  // The plain click comes first because the desktop's DoubleClick also begins with one; both
  // programs must get the same events in the same order.
  headless.GridClick(8, 11);
  headless.GridDblClick(8, 11);
  headless.GridClick(10, 11);
  headless.GridClick(5, 1);
  headless.GridDblClick(5, 1);

  const Grid& a = *model().grid();
  const Grid& b = *other.program->forms().Get("frmSampForm")->grid();
  // These fixed values come before the comparison, since two grids in which nothing had happened
  // would also be equal. The set picked up at row 8 has left its cell and stands at row 10.
  EXPECT_EQ(a.Text(4, 6), "12.3");
  EXPECT_EQ(a.Text(8, 11), "");
  EXPECT_EQ(a.Text(10, 11), "08ABC");
  for (int r = 0; r < a.Rows(); ++r)
    for (int c = 0; c < a.Cols(); ++c) {
      EXPECT_EQ(a.Text(r, c), b.Text(r, c)) << r << "," << c;
      EXPECT_EQ(a.Color(r, c), b.Color(r, c)) << r << "," << c;
    }
  EXPECT_EQ(a.Row(), b.Row());
  EXPECT_EQ(a.Col(), b.Col());
  EXPECT_EQ(d->program->state().PickedText, other.program->state().PickedText);
  EXPECT_EQ(grid->currentIndex(), grid->model()->index(a.Row(), a.Col()));

  // The headless program has no windows, so there the opened form is seen in its model; the
  // desktop must show a real window for the same form.
  const Form* opt = other.program->forms().Get("frmBottleOpt");
  ASSERT_NE(opt, nullptr);
  EXPECT_TRUE(opt->visible());
  FormWindow* w = d->windows.window("frmBottleOpt");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_NE(w->windowModality(), Qt::ApplicationModal);  // the log stays in reach beside it
  EXPECT_EQ(w->windowTitle(), ToQt(opt->caption));
}

}  // namespace
}  // namespace vont::test
