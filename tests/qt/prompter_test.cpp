// The desktop's message boxes: which button Enter presses, titles shown whole, and the
// explanation under a start-up without configuration.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "qt_test_support.h"
#include "form/combo_fill.h"
#include "state/configuration.h"
#include "ui/qt_prompter.h"
#include "ui/qt_text.h"

namespace vont::test {
namespace {

// Runs `look` on the next modal window as soon as it is up (then it must close it itself).
void OnNextModal(std::function<void(QWidget*)> look) {
  // The timer has no parent because it must outlive this call: the caller goes on to open the
  // window, and the modal window's own event loop is what lets the ticks run.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, look] {
    QWidget* m = QApplication::activeModalWidget();
    if (!m || !m->isVisible()) return;
    // Stopped before `look` runs, since `look` may let further events through and a second tick
    // would then inspect the same window again. Deletion is deferred because the lambda now
    // running belongs to the timer's connection.
    timer->stop();
    timer->deleteLater();
    look(m);
  });
  timer->start();
}

TEST(QtPrompter, TheExitQuestionTakesEnterAsNoAndShowsItsWholeTitle) {
  App();
  QtPrompter p;
  QString defaultText;
  int width = 0, titleWidth = 0;
  // The locals are captured by reference, which holds because AskWith returns only after the box
  // has closed, while they are still in scope.
  OnNextModal([&](QWidget* m) {
    auto* box = qobject_cast<QMessageBox*>(m);
    ASSERT_NE(box, nullptr);
    defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
    width = box->width();
    titleWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
    // The key goes to the box and not to a button, so the answer shows which button the dialog
    // itself takes as its default.
    QTest::keyClick(box, Qt::Key_Return);
  });
  EXPECT_EQ(p.AskWith("Quit? Y/N", "Exit Program?", Buttons::YesNo, Icon::None, {Answer::No, {}}), Answer::No);
  // A button's text can carry a mnemonic mark, so "&No" has to compare equal to "No".
  EXPECT_EQ(defaultText.remove(QLatin1Char('&')), QStringLiteral("No"));
  // The margin leaves room for what shares the title bar with the text: a title 90 pixels wide
  // needs a box wider than 190.
  EXPECT_GT(width, titleWidth + 100) << "the title bar cuts the title";

  // Without a named default the first button stays the default: Enter is Yes.
  OnNextModal([](QWidget* m) { QTest::keyClick(m, Qt::Key_Return); });
  EXPECT_EQ(p.Ask("Save? Y/N", "Save", Buttons::YesNo, Icon::Question), Answer::Yes);
}

// A box that comes up while no window of the program is active (the user is in another one)
// still sits over the main window, so the window system keeps it with VONT's window.
TEST(QtPrompter, BoxesAndFileDialogsSitOverTheActiveWindowElseTheMainWindow) {
  App();
  QMainWindow main;
  main.show();
  QWidget other;
  other.show();
  QtPrompter p;
  // `active` is the window made active before each call and `owner` the parent expected for it.
  // With a null `active` the main window is expected, even though `other` is visible too.
  struct Case {
    QWidget* active;
    QWidget* owner;
  } cases[] = {{nullptr, &main}, {&other, &other}};
  for (const Case& c : cases) {
    QApplication::setActiveWindow(c.active);
    QWidget* boxOwner = nullptr;
    QWidget* dialogOwner = nullptr;
    OnNextModal([&](QWidget* m) {
      boxOwner = m->parentWidget();
      static_cast<QMessageBox*>(m)->accept();
    });
    p.Ask("Printer problem", "Print Error", Buttons::OK, Icon::None);
    // Set again because showing and closing the box can change which window is active, and the
    // file dialog must start from the same state as the box did.
    QApplication::setActiveWindow(c.active);
    OnNextModal([&](QWidget* m) {
      dialogOwner = m->parentWidget();
      static_cast<QDialog*>(m)->reject();
    });
    p.OpenFile("Select a file", "", "*.csv");
    EXPECT_EQ(boxOwner, c.owner) << (c.active ? "another window active" : "no window active");
    EXPECT_EQ(dialogOwner, c.owner) << (c.active ? "another window active" : "no window active");
  }
}

TEST(QtPrompter, AMissingConfigurationSaysWhereItWasLookedForAndHowToPointAtACruise) {
  App();
  // No fixture is copied into this root, so the lookup of the configuration file fails.
  testing::TempDir root;
  FileSystem files(DriveMap::WithRoot(root.str()));
  QtPrompter p;
  QString text, detail;
  OnNextModal([&](QWidget* m) {
    auto* box = qobject_cast<QMessageBox*>(m);
    ASSERT_NE(box, nullptr);
    text = box->text();
    detail = box->informativeText();
    box->accept();
  });
  ProgramState st;
  // LoadConfiguration puts up the box itself and returns once it is closed, so `text` and `detail`
  // are filled for the checks below.
  EXPECT_FALSE(LoadConfiguration(st, files, p));
  EXPECT_EQ(text, QStringLiteral("Unable to find C:\\VONT\\VONT.cfg"));  // the message itself unchanged
  // The message names the C: path, while the explanation must give the host path that it resolves
  // to under the temporary root.
  EXPECT_TRUE(detail.contains(QString::fromStdString(files.Resolve(kConfigPath)))) << detail.toStdString();
  EXPECT_TRUE(detail.contains(QString::fromStdString(root.str()))) << detail.toStdString();
  EXPECT_TRUE(detail.contains(QStringLiteral("VONT_ROOT")));
  EXPECT_TRUE(detail.contains(QString::fromStdString(DriveMap::UserMapFile())));
}

TEST(QtPrompter, TheFileDialogShowsItsInstructionWhole) {
  App();
  QtPrompter p;
  const std::string title = "Select the sample log to load; it replaces the one on screen";
  QString shown;
  OnNextModal([&](QWidget* m) {
    auto* dialog = qobject_cast<QFileDialog*>(m);
    ASSERT_NE(dialog, nullptr);
    // If the label is missing, `shown` stays empty and the comparison with the title fails after
    // the dialog has been closed.
    if (auto* says = dialog->findChild<QLabel*>(QStringLiteral("instruction"))) shown = says->text();
    dialog->reject();
  });
  EXPECT_EQ(p.OpenFile(title, "", "*.log"), "");
  EXPECT_EQ(shown.toStdString(), title);
}

TEST(StartWithoutConfiguration, TheHeaderBoxesAreEmptyNotTheirDesignNames) {
  DesktopProgram d;
  // The constructor has already copied the fixture, so the file is removed here, before Start
  // looks for it.
  std::filesystem::remove(d.root.str() + "/c/vont/VONT.cfg");
  d.windows.Start();
  // The recording prompter notes the question without opening a window, so nothing has to close a
  // box. The count is asserted because the next line indexes the first entry.
  ASSERT_EQ(d.prompter.asked.size(), 1u);
  EXPECT_EQ(d.prompter.asked[0].text, "Unable to find C:\\VONT\\VONT.cfg");
  MainWindow* main = d.windows.mainWindow();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(d.program->cx().main().ExpeditionBox().text, "Text1");  // the model keeps its design text
  for (int i = 0; i <= 9; ++i) {
    // An index without a line edit is passed over, whereas each of the seven combo boxes below
    // must exist.
    if (auto* box = qobject_cast<QLineEdit*>(main->control(Indexed("Text1", i)))) {
      EXPECT_EQ(box->text(), QString()) << "Text1(" << i << ")";
    }
  }
  for (int i = 0; i <= 6; ++i) {
    auto* box = qobject_cast<QComboBox*>(main->control(Indexed("Combo1", i)));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentText(), QString()) << "Combo1(" << i << ")";
  }
}

}  // namespace
}  // namespace vont::test
