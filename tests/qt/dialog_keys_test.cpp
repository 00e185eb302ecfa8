// The secondary windows finished from the keyboard (Enter, Escape, arrow keys, Tab), opened
// centred over the main window, and saying which bottle or row they edit.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <functional>

#include "platform/process.h"
#include "qt_test_support.h"
#include "state/text.h"
#include "ui/qt_text.h"

namespace vont::test {
namespace {

class DialogKeysTest : public ActiveDemoDesktopTest {
 protected:
  // Opens a window the way a person does, makes it the active one and returns it.
  FormWindow* Open(const std::string& name, const std::function<void(UserActions&)>& how) {
    d->windows.Act(how);
    FormWindow* w = d->windows.window(name);
    if (!w) return nullptr;
    w->activateWindow();
    QApplication::setActiveWindow(w);
    // On an X display the activation comes back from the window system a little later.
    if (!QTest::qWaitForWindowActive(w, 2000)) ADD_FAILURE() << name << " never became the active window";
    m_open = w;
    return w;
  }
  // A key typed into the window opened last, where its keyboard is.
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    ASSERT_NE(m_open, nullptr);
    QWidget* at = m_open->focusWidget() ? m_open->focusWidget() : m_open.data();
    QTest::keyClick(at, key, mods);
  }
  QPointer<QWidget> m_open;
  const Form* Model(const std::string& name) { return d->program->forms().Get(name); }
  bool Shown(const std::string& name) {
    const Form* f = Model(name);
    return f && f->visible();
  }
};

TEST_F(DialogKeysTest, ArrowKeysPickABottleSchemeAndEnterAppliesIt) {
  FormWindow* w = Open("frmBottleOpt", [](UserActions& a) { a.GridDblClick(3, 0); });
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(Shown("frmBottleOpt"));
  // The keyboard starts on the scheme that is on, not on a button 14 Tabs away.
  EXPECT_EQ(QApplication::focusWidget(), w->control("Option1(0)"));
  for (int i = 0; i < 5; ++i) Key(Qt::Key_Down);
  Key(Qt::Key_Up);  // back and forth stays in the list
  EXPECT_TRUE(Model("frmBottleOpt")->Find("Option1(4)")->value);
  EXPECT_FALSE(Model("frmBottleOpt")->Find("Option1(0)")->value);
  EXPECT_EQ(QApplication::focusWidget(), w->control("Option1(4)"));
  // Tab leaves the group for the buttons, OK first.
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->control("Command1(0)"));
  Key(Qt::Key_Return);
  EXPECT_FALSE(Shown("frmBottleOpt"));

  // The same choice by the mouse on a second program gives the same log.
  DesktopProgram twin(VONT_DEMO);
  twin.windows.Start();
  twin.windows.Act([](UserActions& a) { a.GridDblClick(3, 0); });
  twin.windows.Act([](UserActions& a) { a.SelectOption("frmBottleOpt", "Option1(4)"); });
  twin.windows.Act([](UserActions& a) { a.Push("frmBottleOpt", "Command1(0)"); });
  const Grid& mine = d->program->cx().grid();
  const Grid& theirs = twin.program->cx().grid();
  bool changed = false;
  for (int c = 0; c < mine.Cols(); ++c) {
    EXPECT_EQ(mine.Text(3, c), theirs.Text(3, c)) << "column " << c;
    EXPECT_EQ(mine.Color(3, c), theirs.Color(3, c)) << "column " << c;
    changed = changed || theirs.Text(3, c) != d->program->cx().grid().Text(2, c);
  }
  EXPECT_TRUE(changed) << "the scheme did nothing to bottle 3";
}

TEST_F(DialogKeysTest, EnterAndEscapeFinishEveryWindow) {
  struct Case {
    const char* window;
    std::function<void(UserActions&)> open;
    Qt::Key key;
    bool unloads;  // false: hidden and kept loaded
  } cases[] = {
      {"frmAboutDIC", [](UserActions& a) { a.Menu("mnuAbout"); }, Qt::Key_Return, true},
      {"frmAboutDIC", [](UserActions& a) { a.Menu("mnuAbout"); }, Qt::Key_Escape, true},
      {"frmEditCfg", [](UserActions& a) { a.Menu("mnuEditCfg"); }, Qt::Key_Escape, true},
      {"frmCreateLog", [](UserActions& a) { a.Menu("createlog"); }, Qt::Key_Escape, false},
      {"frmBottleOpt", [](UserActions& a) { a.GridDblClick(5, 0); }, Qt::Key_Escape, false},
      {"frmInitials", [](UserActions& a) { a.GridDblClick(25, 7); }, Qt::Key_Escape, false},
      {"frmComments", [](UserActions& a) { a.GridDblClick(4, 17); }, Qt::Key_Escape, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + (c.key == Qt::Key_Return ? " Enter" : " Escape"));
    const std::string before = d->program->cx().grid().Text(4, 17);
    FormWindow* w = Open(c.window, c.open);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Shown(c.window));
    Key(c.key);
    EXPECT_FALSE(Shown(c.window));
    EXPECT_EQ(d->program->forms().IsLoaded(c.window), !c.unloads);
    EXPECT_EQ(d->program->cx().grid().Text(4, 17), before) << "Escape changed nothing";
    EXPECT_TRUE(d->prompter.asked.empty()) << d->prompter.asked.front().text;
    d->prompter.asked.clear();
    QApplication::setActiveWindow(main);
  }
}

TEST_F(DialogKeysTest, TheDefaultButtonIsOkOrTheWindowsFirstAndEscapePressesCancelOrCloseWindow) {
  struct Case {
    const char* window;
    std::function<void(UserActions&)> open;
    const char* enter;   // the button Enter presses
    const char* escape;  // the button Escape presses ("" the close box)
  } cases[] = {
      {"frmEditCfg", [](UserActions& a) { a.Menu("mnuEditCfg"); }, "Update/Save", "Close Window"},
      {"frmCreateLog", [](UserActions& a) { a.Menu("createlog"); }, "Create Log", "Cancel"},
      {"frmAboutDIC", [](UserActions& a) { a.Menu("mnuAbout"); }, "OK", ""},
      {"frmComments", [](UserActions& a) { a.GridDblClick(4, 17); }, "OK", "Cancel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    FormWindow* w = Open(c.window, c.open);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->defaultButton(), nullptr);
    EXPECT_EQ(w->defaultButton()->text(), QString::fromUtf8(c.enter));
    EXPECT_EQ(w->cancelButton() ? w->cancelButton()->text() : QString(), QString::fromUtf8(c.escape));
    w->close();
  }
}

TEST_F(DialogKeysTest, EnterInTheCommentEditorIsOkAndNoLineBreak) {
  FormWindow* w = Open("frmComments", [](UserActions& a) { a.GridDblClick(6, 17); });
  ASSERT_NE(w, nullptr);
  auto* box = qobject_cast<QPlainTextEdit*>(w->control("Text1"));
  ASSERT_NE(box, nullptr);
  box->setFocus();
  box->moveCursor(QTextCursor::End);
  QTest::keyClicks(box, QStringLiteral("leaky"));
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_FALSE(Shown("frmComments"));
  EXPECT_EQ(d->program->cx().grid().Text(6, 17), ";leaky");
}

TEST_F(DialogKeysTest, SpaceTicksAnInitialAndEnterPutsItInTheCell) {
  FormWindow* w = Open("frmInitials", [](UserActions& a) { a.GridDblClick(25, 7); });
  ASSERT_NE(w, nullptr);
  auto* first = qobject_cast<QCheckBox*>(w->control("Check1(0)"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), first);
  Key(Qt::Key_Space);
  Key(Qt::Key_Return);
  EXPECT_FALSE(Shown("frmInitials"));
  EXPECT_EQ(ToQt(d->program->cx().grid().Text(25, 7)), first->text());
}

TEST_F(DialogKeysTest, WindowsOpenCentredOverTheMainWindowInsideTheScreenAndNameWhatTheyEdit) {
  const QRect screen = main->screen()->availableGeometry();
  // Nearly the whole screen, as far as the window's own least size lets it.
  const QRect place(screen.topLeft() + QPoint(30, 40), (screen.size() - QSize(40, 50)).expandedTo(main->minimumSizeHint()));
  main->setGeometry(place);
  WaitUntil([&] { return main->geometry() == place; });
  // A window manager frames the windows (and does so a little after they are shown).
  const bool framed = main->frameGeometry() != main->geometry();
  struct Case {
    const char* window;
    std::function<void(UserActions&)> open;
    const char* title;
  } cases[] = {
      {"frmComments", [](UserActions& a) { a.GridDblClick(7, 17); }, "Comment Editor \u2013 bottle 7"},
      {"frmInitials", [](UserActions& a) { a.GridDblClick(25, 7); }, "Sample Drawer Initials \u2013 "},
      {"frmEditCfg", [](UserActions& a) { a.Menu("mnuEditCfg"); }, "C:\\VONT\\VONT.cfg Current Settings"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    FormWindow* w = Open(c.window, c.open);
    ASSERT_NE(w, nullptr);
    if (framed) WaitUntil([w] { return w->frameGeometry() != w->geometry(); });
    EXPECT_EQ(w->parentWidget(), main);
    EXPECT_EQ(w->windowType(), Qt::Dialog);  // transient for the main window on a window system
    EXPECT_TRUE(screen.contains(w->frameGeometry())) << "outside the screen: " << w->frameGeometry().x() << ","
                                                     << w->frameGeometry().y() << " " << w->frameGeometry().width()
                                                     << "x" << w->frameGeometry().height();
    EXPECT_LE((w->frameGeometry().center() - main->frameGeometry().center()).manhattanLength(), 4);
    EXPECT_TRUE(w->windowTitle().startsWith(QString::fromUtf8(c.title))) << w->windowTitle().toStdString();
    EXPECT_TRUE(w->windowTitle().startsWith(ToQt(Model(c.window)->caption)));
    w->close();
  }
  const QString initials = d->windows.window("frmInitials")->windowTitle();
  EXPECT_TRUE(initials.endsWith(QStringLiteral("initials (row 25)"))) << initials.toStdString();
  EXPECT_TRUE(initials.contains(ToQt(Trim(d->program->cx().grid().Text(0, 7)))));
}

// On an X display: the window system learns the owner (WM_TRANSIENT_FOR), so a window manager
// keeps the window over the main window and does not list it on its own.
TEST_F(DialogKeysTest, OnAnXDisplayTheSecondaryWindowsAreTransientForTheMainWindow) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "runs on the X display (xvfb) only";
  if (FindProgram({"xprop"}).empty()) GTEST_SKIP() << "xprop (x11-utils) is not installed";
  struct Case {
    const char* window;
    std::function<void(UserActions&)> open;
  } cases[] = {{"frmComments", [](UserActions& a) { a.GridDblClick(7, 17); }},
               {"frmEditCfg", [](UserActions& a) { a.Menu("mnuEditCfg"); }}};
  for (const Case& c : cases) {
    const char* name = c.window;
    FormWindow* w = Open(name, c.open);
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    const std::string out =
        RunProcess({"xprop", "-id", std::to_string(w->winId()), "WM_TRANSIENT_FOR"}, "").output;
    const std::size_t at = out.find("# ");
    ASSERT_NE(at, std::string::npos) << name << ": " << out;
    EXPECT_EQ(std::stoul(out.substr(at + 2), nullptr, 16), main->winId()) << name << ": " << out;
    w->close();
  }
}

}  // namespace
}  // namespace vont::test
