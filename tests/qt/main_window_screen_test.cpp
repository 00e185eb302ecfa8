// The main window as a desktop program's window: the grid growing with it, its size and place
// kept between runs, the mark of a log not saved, the grid's tool tips, the status panel that
// belongs to its station, and help that always opens.
#include <gtest/gtest.h>

#include <QDialog>
#include <QHelpEvent>
#include <QHeaderView>
#include <QTextBrowser>
#include <QTest>
#include <QToolTip>

#include "qt_test_support.h"
#include "ui/qt_text.h"

namespace vont::test {
namespace {

using MainWindowScreenTest = StartedDesktopTest;

TEST_F(MainWindowScreenTest, TheGridsColumnsGrowWithTheWindowInProportionAndStayReadable) {
  GridView* grid = main->gridView();
  const Grid& g = *d->program->cx().main().grid();
  const int dpi = grid->logicalDpiX();
  int natural = 0;
  for (int c = 0; c < g.Cols(); ++c) natural += g.ColWidth(c) * dpi / 1440;
  for (QSize size : {QSize(1024, 768), QSize(1900, 1040), QSize(2560, 1440)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    main->resize(size);
    QApplication::processEvents();
    int total = 0;
    for (int c = 0; c < g.Cols(); ++c) total += grid->columnWidth(c);
    const int room = grid->viewport()->width();
    if (room > natural) {
      EXPECT_NEAR(total, room, 3) << "the columns do not fill the grid";
    } else {
      EXPECT_EQ(total, natural);  // never narrower than their own widths
    }
    // In proportion: each column as much wider as the others.
    for (int c = 0; c + 1 < g.Cols(); ++c)
      EXPECT_NEAR(grid->columnWidth(c), g.ColWidth(c) * dpi / 1440 * grid->widthScale(), 1.0) << "column " << c;
    // Readable: the text never smaller, and growing no faster than the columns, so what fits
    // a cell at the grid's own size fits it at every size.
    EXPECT_GE(grid->font().pointSizeF(), 8.25);
    EXPECT_LE(grid->font().pointSizeF() / 8.25, grid->widthScale() + 1e-9);
    EXPECT_LE(grid->fontMetrics().horizontalAdvance(QStringLiteral("33.746")), grid->columnWidth(4));
  }
  // The window of the report: 1900 x 1040 gives a grid well beyond 590 x 330.
  main->resize(1900, 1040);
  QApplication::processEvents();
  EXPECT_GT(grid->width(), 1700);
  EXPECT_GT(grid->verticalHeader()->length(), 600);
}

TEST_F(MainWindowScreenTest, TheTitleMarksALogNotSavedYet) {
  d->program->state().LogSaved = false;
  d->windows.RefreshAll();
  EXPECT_TRUE(main->isWindowModified());
  EXPECT_TRUE(main->windowTitle().startsWith(ToQt(d->program->cx().main().caption)));
  d->program->state().LogSaved = true;
  d->windows.RefreshAll();
  EXPECT_FALSE(main->isWindowModified());
  EXPECT_EQ(d->program->cx().main().caption.find('*'), std::string::npos);  // the model's caption as it was
}

TEST(MainWindowPlace, TheSizeAndPlaceOfTheWindowAreKeptForTheNextRun) {
  testing::TempDir config;
  const QString ini = QString::fromStdString(config / "vont.ini");
  const QRect place(60, 50, 1280, 860);
  {
    DesktopProgram first;
    first.windows.KeepMainWindowPlaceIn(ini);
    first.windows.Start();
    first.windows.mainWindow()->setGeometry(place);
    WaitUntil([&] { return first.windows.mainWindow()->geometry() == place; });  // a window manager's time
    first.windows.mainWindow()->hide();  // the program ends
  }
  DesktopProgram second;
  second.windows.KeepMainWindowPlaceIn(ini);
  second.windows.Start();
  WaitUntil([&] { return second.windows.mainWindow()->geometry() == place; });
  EXPECT_EQ(second.windows.mainWindow()->geometry(), place);

  // Without a settings file nothing is kept: the window takes its own size.
  DesktopProgram third;
  third.windows.Start();
  EXPECT_NE(third.windows.mainWindow()->size(), place.size());
}

// The tool tip the grid shows with the mouse over a cell.
QString ShownToolTip(GridView* grid, int row, int col) {
  const QPoint at = grid->visualRect(grid->model()->index(row, col)).center();
  QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
  QApplication::sendEvent(grid->viewport(), &help);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(MainWindowScreenTest, TheGridsToolTipIsTheTextOfTheCellUnderTheMouseWhereTheCellCutsItOff) {
  main->resize(1100, 800);
  QApplication::processEvents();
  Grid& g = *d->program->cx().main().grid();
  // The program's own tip for the whole grid (the initials it last put in) is not every cell's.
  g.SetToolTip("JW;MR");
  const std::string longText = "a sample number far too long for its narrow column";
  g.SetText(3, 1, longText);
  g.SetText(25, 7, "JW");
  d->windows.RefreshAll();
  GridView* grid = main->gridView();
  EXPECT_EQ(ShownToolTip(grid, 3, 1), ToQt(longText));
  struct Case {
    int row, col;
    const char* what;
  } whole[] = {{4, 2, "a depth that fits its cell"}, {25, 7, "initials that fit their cell"},
               {6, 17, "an empty cell"}, {0, 3, "a title"}};
  for (const Case& c : whole) EXPECT_EQ(grid->CutOffText(grid->model()->index(c.row, c.col)), QString()) << c.what;
  // The mouse moved on to a cell shown whole: the tip of the cell before goes.
  ShownToolTip(grid, 25, 7);
  QTest::qWait(400);  // the tip fades out
  EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
}

TEST_F(MainWindowScreenTest, AStatusTextBelongsToItsStationAndADesktopNoteStandsUntilTheProgramWrites) {
  auto panel = [&] { return main->statusPanel(0)->text().toStdString(); };
  auto& status = d->program->cx().main().statusPanels;
  ProgramState& st = d->program->state();
  status[0] = "Saved Q:\\CODES\\0701\\Chl\\0701ChlForm001.xls";
  d->windows.RefreshAll();
  EXPECT_EQ(panel(), status[0]);
  // Another station on screen, with nothing new from the program: the old news goes.
  st.OrderOccStr = "002";
  d->windows.RefreshAll();
  EXPECT_EQ(panel(), "");
  // What the program writes for the new station shows.
  status[0] = "Loading Q:\\CODES\\0701\\LOGS\\0701002SLog.csv";
  d->windows.RefreshAll();
  EXPECT_EQ(panel(), status[0]);
  // A station change that writes its own text shows that text.
  st.OrderOccStr = "003";
  status[0] = "Station 3 from its CTD files";
  d->windows.RefreshAll();
  EXPECT_EQ(panel(), status[0]);

  // The desktop's note stands over the program's text until the program writes again.
  main->ShowNote(QStringLiteral("Printed portrait on VONT-PDF"));
  EXPECT_EQ(panel(), "Printed portrait on VONT-PDF");
  d->windows.RefreshAll();
  EXPECT_EQ(panel(), "Printed portrait on VONT-PDF");
  status[0] = "All files saved/printed...";
  d->windows.RefreshAll();
  EXPECT_EQ(panel(), status[0]);
  main->ShowNote(QStringLiteral("Printed landscape on VONT-PDF"));
  st.OrderOccStr = "004";
  d->windows.RefreshAll();
  EXPECT_EQ(panel(), "") << "a note of the station before";
}

TEST(Help, WithoutABrowserF1ShowsTheHelpPageInAWindowOfTheProgramAndSaysWhy) {
  ServicesProgram p;
  std::vector<QUrl> tried;
  p.qtDesktop.SetBrowser([&](const QUrl& url) {
    tried.push_back(url);
    return false;  // no browser can be started
  });
  p.windows.Act([](UserActions& a) { a.Key("F1"); });
  EXPECT_TRUE(p.prompter.asked.empty()) << p.prompter.asked.front().text;  // help opened
  ASSERT_EQ(tried.size(), 1u);
  auto* help = p.windows.mainWindow()->findChild<QDialog*>(QStringLiteral("helpWindow"));
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_FALSE(help->isModal());  // read beside the log
  auto* page = help->findChild<QTextBrowser*>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->source(), tried[0]);
  EXPECT_TRUE(page->toPlainText().contains(QStringLiteral("VONT"))) << page->toPlainText().left(200).toStdString();
  auto* notice = help->findChild<QLabel*>(QStringLiteral("notice"));
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->text().startsWith(QStringLiteral("No web browser could be started"))) << notice->text().toStdString();
  // Again: the same window, not a second one.
  p.windows.Act([](UserActions& a) { a.Key("F1"); });
  EXPECT_EQ(p.windows.mainWindow()->findChildren<QDialog*>(QStringLiteral("helpWindow")).size(), 1);

  // With a browser the page goes there and no window of the program opens.
  ServicesProgram q;
  q.qtDesktop.SetBrowser([](const QUrl&) { return true; });
  q.windows.Act([](UserActions& a) { a.Key("F1"); });
  EXPECT_TRUE(q.prompter.asked.empty());
  EXPECT_EQ(q.windows.mainWindow()->findChild<QDialog*>(QStringLiteral("helpWindow")), nullptr);
}

}  // namespace
}  // namespace vont::test
