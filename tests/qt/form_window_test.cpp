// Windows other than the main window, built from their models.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "qt_test_support.h"
#include "ui/qt_text.h"

namespace vont::test {
namespace {

// Builds a small window model with a text box, a multi-line box, two option groups, a button and a
// grid. It is registered as the factory for frmTestWin, so a load after an unload starts from
// these values again.
std::unique_ptr<Form> MakeTestWindow() {
  auto f = std::make_unique<Form>("frmTestWin");
  f->caption = "Test window";
  Control name = TextBox("Text1", "first");
  name.geometry = {240, 120, 1440, 300};
  f->Add(name);
  Control notes = TextBox("Text2", "a\nb");
  notes.multiLine = true;
  notes.geometry = {240, 600, 2880, 900};
  f->Add(notes);
  Control a = Option("Option1(0)", "Deep first", "order");
  a.value = true;
  f->Add(a);
  f->Add(Option("Option1(1)", "Shallow first", "order"));
  // This option starts on in a group of its own, so a click in "order" that wrongly cleared other
  // groups would show up in the test.
  f->Add(Option("Option2(0)", "Other group", "other")).value = true;
  f->Add(Button("cmdOK", "OK"));
  Grid& g = f->MakeGrid(4, 3);
  // 1440 twips make one inch, so this column should be exactly as many pixels wide as the screen's
  // dpi.
  g.SetColWidth(0, 1440);
  g.SetText(2, 1, "x");
  return f;
}

// Starts a fresh desktop for each test, with frmTestWin defined but not yet shown; a test that
// needs it calls Show and then RefreshAll to get its widgets.
class FormWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d = std::make_unique<DesktopProgram>();
    d->program->forms().Define("frmTestWin", MakeTestWindow);
    d->windows.Start();
    QApplication::processEvents();
  }
  std::unique_ptr<DesktopProgram> d;
};

TEST_F(FormWindowTest, TheAboutBoxOpensModalFromItsMenuAndOkUnloadsIt) {
  d->windows.mainWindow()->menuAction("mnuAbout")->trigger();
  // The QPointer becomes null when the widget is deleted, which lets the end of the test tell a
  // deleted window from one merely closed.
  QPointer<FormWindow> about = d->windows.window("frmAboutDIC");
  ASSERT_FALSE(about.isNull());
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(about->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(about->windowTitle(), QStringLiteral("About VONT"));
  EXPECT_EQ(qobject_cast<QLabel*>(about->control("lblVersion"))->text(), QStringLiteral("Version 12.5.35"));
  auto* sys = qobject_cast<QPushButton*>(about->control("cmdSysInfo"));
  EXPECT_EQ(sys->text(), QStringLiteral("&System Info..."));

  QTest::mouseClick(sys, Qt::LeftButton);  // no tool on this desktop: the program says so
  ASSERT_EQ(d->prompter.asked.size(), 1u);
  EXPECT_EQ(d->prompter.asked[0].title, "System Info");

  QTest::mouseClick(about->control("cmdOK"), Qt::LeftButton);
  EXPECT_FALSE(d->program->forms().IsLoaded("frmAboutDIC"));
  // The window is forgotten at once, but the widget is deleted through a posted DeferredDelete
  // event. Those events are sent by hand here, as the pointer would otherwise still be set.
  EXPECT_EQ(d->windows.window("frmAboutDIC"), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(about.isNull());
}

TEST_F(FormWindowTest, TheInitialsWindowShowsTheListAndHidesTheUnusedBoxes) {
  d->windows.Act([](UserActions&) {});
  d->program->forms().Show("frmInitials");
  d->windows.RefreshAll();
  FormWindow* w = d->windows.window("frmInitials");
  ASSERT_NE(w, nullptr);
  // Unlike the About box, this window must not block the rest of the application.
  EXPECT_NE(w->windowModality(), Qt::ApplicationModal);
  auto* third = qobject_cast<QCheckBox*>(w->control("Check1(2)"));
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->text(), QString::fromUtf8("ÉL"));  // Windows-1252 in the list file
  EXPECT_TRUE(third->isVisible());
  EXPECT_FALSE(w->control("Check1(5)")->isVisible());
  // The click lands 6 pixels from the left edge at half height, on the tick box, because the
  // middle of a wide check box can be empty space that ignores the mouse.
  QTest::mouseClick(third, Qt::LeftButton, {}, QPoint(6, third->height() / 2));
  EXPECT_TRUE(d->program->forms().Get("frmInitials")->Find("Check1(2)")->value);

  w->close();  // the close box hides the window and keeps it loaded
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(d->program->forms().IsLoaded("frmInitials"));
  EXPECT_FALSE(d->program->forms().Get("frmInitials")->visible());
}

// The same close box that only hides the initials window has to unload this one, so both the model
// and the widget must be gone.
TEST_F(FormWindowTest, TheConfigurationEditorsCloseBoxUnloadsIt) {
  d->windows.mainWindow()->menuAction("mnuEditCfg")->trigger();
  QPointer<FormWindow> w = d->windows.window("frmEditCfg");
  ASSERT_FALSE(w.isNull());
  w->close();
  EXPECT_FALSE(d->program->forms().IsLoaded("frmEditCfg"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
}

TEST_F(FormWindowTest, ControlsWithAGeometryArePlacedByItsTwips) {
  d->program->forms().Show("frmTestWin");
  d->windows.RefreshAll();
  FormWindow* w = d->windows.window("frmTestWin");
  ASSERT_NE(w, nullptr);
  QWidget* text = w->control("Text1");
  ASSERT_NE(text, nullptr);
  int dpi = text->logicalDpiX();
  // Twips become pixels as twips * dpi / 1440, with each axis using its own dpi. At 96 dpi the box
  // {240, 120, 1440, 300} lands at x 16, y 8 and is 96 wide and 20 high.
  EXPECT_EQ(text->geometry(), QRect(240 * dpi / 1440, 120 * w->logicalDpiY() / 1440, 1440 * dpi / 1440,
                                    300 * w->logicalDpiY() / 1440));
  EXPECT_NE(qobject_cast<QPlainTextEdit*>(w->control("Text2")), nullptr);
  ASSERT_NE(w->gridView(), nullptr);
  EXPECT_EQ(w->gridView()->columnWidth(0), dpi);
  EXPECT_EQ(w->gridView()->model()->index(2, 1).data().toString(), QStringLiteral("x"));
}

// Checks both directions between widgets and model: a click and typed keys must change the model,
// and changes to the model must reach the widgets.
TEST_F(FormWindowTest, OptionsChooseWithinTheirGroupOnlyAndEditsReachTheModel) {
  d->program->forms().Show("frmTestWin");
  d->windows.RefreshAll();
  FormWindow* w = d->windows.window("frmTestWin");
  ASSERT_NE(w, nullptr);
  QWidget* shallow = w->control("Option1(1)");
  QTest::mouseClick(shallow, Qt::LeftButton, {}, QPoint(6, shallow->height() / 2));  // on its indicator
  Form& f = *d->program->forms().Get("frmTestWin");
  EXPECT_TRUE(f["Option1(1)"].value);
  EXPECT_FALSE(f["Option1(0)"].value);
  EXPECT_TRUE(f["Option2(0)"].value);
  // The buttons on screen have to agree with the model, not just the model with itself.
  EXPECT_FALSE(qobject_cast<QRadioButton*>(w->control("Option1(0)"))->isChecked());
  EXPECT_TRUE(qobject_cast<QRadioButton*>(w->control("Option2(0)"))->isChecked());

  auto* text = qobject_cast<QLineEdit*>(w->control("Text1"));
  text->setFocus();
  // Moves the cursor to the end without selecting, so the typed "!" is appended to "first" instead
  // of replacing it.
  text->end(false);
  QTest::keyClicks(text, QStringLiteral("!"));
  EXPECT_EQ(f["Text1"].text, "first!");

  // The model changing a control shows on screen after the next event.
  f["cmdOK"].caption = "Done";
  f["cmdOK"].enabled = false;
  f["Text2"].visible = false;
  // The assignments above touch only the model; an action that does nothing is enough to bring the
  // widgets up to date.
  d->windows.Act([](UserActions&) {});
  EXPECT_EQ(qobject_cast<QPushButton*>(w->control("cmdOK"))->text(), QStringLiteral("Done"));
  EXPECT_FALSE(w->control("cmdOK")->isEnabled());
  EXPECT_FALSE(w->control("Text2")->isVisible());
}

TEST_F(FormWindowTest, APastedTextKeepsItsLineBreaksOnlyInAMultiLineBox) {
  d->program->forms().Show("frmTestWin");
  d->windows.RefreshAll();
  FormWindow* w = d->windows.window("frmTestWin");
  ASSERT_NE(w, nullptr);
  Form& f = *d->program->forms().Get("frmTestWin");
  QApplication::clipboard()->setText(QStringLiteral("R/V Pasted\r\nsecond line"));
  auto* text = qobject_cast<QLineEdit*>(w->control("Text1"));
  // Selecting everything first makes the paste replace "first", so the result holds nothing but
  // the clipboard's text.
  text->selectAll();
  text->paste();
  QApplication::processEvents();
  // The single-line box keeps what stands before the first line break, and the model and the
  // widget must agree on that cut.
  EXPECT_EQ(f["Text1"].text, "R/V Pasted");
  EXPECT_EQ(text->text(), QStringLiteral("R/V Pasted"));
  auto* notes = qobject_cast<QPlainTextEdit*>(w->control("Text2"));
  QApplication::clipboard()->setText(QStringLiteral("one\ntwo"));
  notes->selectAll();
  notes->paste();
  QApplication::processEvents();
  EXPECT_EQ(f["Text2"].text, "one\ntwo");
}

TEST_F(FormWindowTest, AWindowUnloadedAndShownAgainIsBuiltAfresh) {
  d->program->forms().Show("frmTestWin");
  d->windows.RefreshAll();
  d->program->forms().Unload("frmTestWin");
  // No refresh comes between the unload and this check: the window has to be dropped by the unload
  // itself, or the next Show could meet a stale widget.
  EXPECT_EQ(d->windows.window("frmTestWin"), nullptr);
  d->program->forms().Show("frmTestWin");
  d->windows.RefreshAll();
  FormWindow* w = d->windows.window("frmTestWin");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(qobject_cast<QLineEdit*>(w->control("Text1"))->text(), QStringLiteral("first"));
}

// The restart runs inside an action while the About box is still open. The main window must
// survive as the same object, since its pointer is compared afterwards, while its contents are
// filled again.
TEST_F(FormWindowTest, ARestartOfTheProgramKeepsTheMainWindowAndDropsTheOthers) {
  d->windows.mainWindow()->menuAction("mnuAbout")->trigger();
  ASSERT_NE(d->windows.window("frmAboutDIC"), nullptr);
  MainWindow* main = d->windows.mainWindow();
  d->windows.Act([this](UserActions&) { d->program->Restart(); });
  // Flushes the pending deletions, so that the checks below run after the dropped widgets are
  // really gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(d->windows.mainWindow(), main);
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(d->windows.window("frmAboutDIC"), nullptr);
  ASSERT_NE(main->menuAction("mnuSave"), nullptr);
  // File, Edit, Utils, Help, Display Sta List, DIC Check, Create Log and the hidden Chl Form: built
  // once, not twice.
  ASSERT_EQ(main->menuBar()->actions().size(), 8);
  // The hidden Chl Form entry comes last on the menu bar; it counts among the eight actions
  // although it is not visible.
  EXPECT_FALSE(main->menuBar()->actions().back()->isVisible());
  EXPECT_EQ(qobject_cast<QLineEdit*>(main->control("Text1(0)"))->text(), QStringLiteral("007"));
}

}  // namespace
}  // namespace vont::test
