// The desktop around the handlers: the regeneration's progress and its stop, the focus the
// program hands out, and the DIC Check menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "qt_test_support.h"

namespace vont::test {
namespace {

using DesktopFlowTest = StartedDesktopTest;

TEST_F(DesktopFlowTest, RegenerationShowsItsProgressStaysResponsiveAndStopsAfterTheCurrentStation) {
  for (const char* n : {"003", "009", "040"})
    std::ofstream(d->root.str() + "/q/codes/0701/logs/0701" + n + "SLog.csv") << "x\r\n";
  std::vector<std::string> loaded;
  // The loader puts the station's number into the Proc# box and counts the log as saved, as a
  // load does.
  d->program->procs().OpenStationLog = [&](Context& cx) {
    loaded.push_back(cx.state.OrderOccStr);
    cx.main().ProcBox().text = cx.state.OrderOccStr;
    cx.state.LogSaved = true;
    return true;
  };
  // Between the stations the window still takes events: the progress shows where the run is
  // and its button asks to stop.
  QString seenLabel;
  bool seenModal = false;
  // Looks on every pass of the event loop, so the stop lands right after the first station
  // however busy the machine is.
  QTimer poll;
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, main, [&] {
    QProgressDialog* p = d->windows.progressDialog();
    if (!p || !p->isVisible() || loaded.empty()) return;  // station 1 is done
    poll.stop();
    seenLabel = p->labelText();
    seenModal = p->windowModality() == Qt::ApplicationModal;
    EXPECT_EQ(p->value(), 1);  // one station of three done
    EXPECT_EQ(p->maximum(), 3);
    EXPECT_GT(p->width(), p->fontMetrics().horizontalAdvance(p->windowTitle()) + 100) << "the title is cut";
    // The station just written is on screen.
    EXPECT_EQ(qobject_cast<QLineEdit*>(main->control("Text1(0)"))->text(), QStringLiteral("003"));
    auto* stop = p->findChild<QPushButton*>();
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->text(), QStringLiteral("Stop after this station"));
    QTest::mouseClick(stop, Qt::LeftButton);
  });
  poll.start();
  d->prompter.answers = {Answer::Yes};
  main->menuAction("mnuRegen")->trigger();

  EXPECT_EQ(seenLabel, QStringLiteral("Station 2 of 3"));
  EXPECT_TRUE(seenModal);
  EXPECT_EQ(loaded, std::vector<std::string>{"003"});
  EXPECT_TRUE(d->program->files().FileExists("Q:\\CODES\\0701\\csv\\0701003.csv"));
  EXPECT_FALSE(d->program->files().FileExists("Q:\\CODES\\0701\\csv\\0701009.csv"));
  EXPECT_EQ(d->windows.progressDialog(), nullptr);  // gone with the run

  // Left alone, the run goes through every station and the progress closes after it.
  loaded.clear();
  d->prompter.answers = {Answer::Yes, Answer::No, Answer::No, Answer::No};
  main->menuAction("mnuRegen")->trigger();
  EXPECT_EQ(loaded, (std::vector<std::string>{"003", "009", "040"}));
  EXPECT_EQ(d->windows.progressDialog(), nullptr);
}

TEST_F(DesktopFlowTest, TheControlTheProgramGivesTheFocusTakesItOnScreen) {
  d->program->handlers().On("frmSampForm", "Command1(3)", EventKind::Click,
                           [](Context& cx, const Event&) { cx.main().focus = "Text1(2)"; });
  main->activateWindow();
  main->gridView()->setFocus();
  QTest::mouseClick(main->control("Command1(3)"), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), main->control("Text1(2)"));
  EXPECT_EQ(d->program->forms().Get("frmSampForm")->focus, "");  // handed out once

  d->program->handlers().On("frmSampForm", "Command1(3)", EventKind::Click,
                           [](Context& cx, const Event&) { cx.main().focus = "SampleLog"; });
  QTest::mouseClick(main->control("Command1(3)"), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), main->gridView());
}

TEST_F(DesktopFlowTest, DicCheckIsATopLevelMenuWhoseOpeningIsItsClickAndHoldsAddPh) {
  std::vector<std::string> seen;
  for (const char* m : {"mnuDIC", "mnuPH"})
    d->program->handlers().On("frmSampForm", m, EventKind::Click,
                             [&seen, m](Context&, const Event&) { seen.push_back(m); });
  QAction* dic = main->menuAction("mnuDIC");
  ASSERT_NE(dic, nullptr);
  ASSERT_NE(dic->menu(), nullptr);
  EXPECT_TRUE(main->menuBar()->actions().contains(dic));
  ASSERT_EQ(dic->menu()->actions().size(), 1);
  EXPECT_EQ(dic->menu()->actions()[0], main->menuAction("mnuPH"));
  EXPECT_EQ(main->menuAction("mnuPH")->text(), QStringLiteral("Add pH Check"));

  dic->menu()->popup(main->mapToGlobal(QPoint(10, 10)));
  QApplication::processEvents();
  ASSERT_EQ(seen, std::vector<std::string>{"mnuDIC"});
  main->menuAction("mnuPH")->trigger();
  dic->menu()->hide();
  EXPECT_EQ(seen, (std::vector<std::string>{"mnuDIC", "mnuPH"}));
}

}  // namespace
}  // namespace vont::test
