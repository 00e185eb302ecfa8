// The title-bar close box of every window the user can open: it leaves the window as its own
// cancel or close button leaves it (hidden, or unloaded so that the next opening starts afresh),
// changes nothing else, and gives the keyboard back to the main window's grid.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "qt_test_support.h"

namespace vont::test {
namespace {

class WindowCloseTest : public ActiveDemoDesktopTest {
 public:
  void Menu(const char* name) {
    main->menuAction(name)->trigger();
    QApplication::processEvents();
  }
  void DoubleClick(int r, int c) {
    d->windows.Act([r, c](UserActions& a) {
      a.GridClick(r, c);
      a.GridDblClick(r, c);
    });
    QApplication::processEvents();
  }
};

struct CloseCase {
  const char* window;
  std::function<void(WindowCloseTest&)> open;
  const char* cancel;  // the window's own way out that writes nothing
};

TEST_F(WindowCloseTest, TheCloseBoxLeavesEveryWindowAsItsCancelButtonDoes) {
  auto menu = [](const char* name) { return [name](WindowCloseTest& t) { t.Menu(name); }; };
  auto dbl = [](int r, int c) { return [r, c](WindowCloseTest& t) { t.DoubleClick(r, c); }; };
  const std::vector<CloseCase> cases = {
      {"frmBottleOpt", dbl(5, 1), "Command1(1)"},  {"frmInitials", dbl(25, 8), "Command1(1)"},
      {"frmComments", dbl(3, 17), "CancelButton"}, {"frmAddph", menu("mnuPH"), "Command1(1)"},
      {"frmStaList", menu("mnuDisplay"), "Command1"}, {"frmEditCfg", menu("mnuEditCfg"), "Command1(1)"},
      {"frmCreateLog", menu("createlog"), "Command1(1)"}, {"frmAboutDIC", menu("mnuAbout"), "cmdOK"},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.window);
    // By its button first: how the window is left then is how the close box must leave it.
    c.open(*this);
    FormWindow* w = d->windows.window(c.window);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    QTest::mouseClick(w->control(c.cancel), Qt::LeftButton);
    QApplication::processEvents();
    const bool loadedAfterButton = d->program->forms().IsLoaded(c.window);

    c.open(*this);
    w = d->windows.window(c.window);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    const std::size_t asked = d->prompter.asked.size();
    w->close();
    QApplication::processEvents();
    EXPECT_EQ(d->prompter.asked.size(), asked);
    EXPECT_EQ(d->program->forms().IsLoaded(c.window), loadedAfterButton);
    const Form* f = d->program->forms().Get(c.window);
    EXPECT_TRUE(!f || !f->visible());
    w = d->windows.window(c.window);
    EXPECT_TRUE(!w || !w->isVisible());
    EXPECT_TRUE(main->isVisible());
  }
}

// "Add pH Check" numbers the check samples each time it opens the window; the window closed by
// its close box opens again with new numbers, not with the ones already issued.
TEST_F(WindowCloseTest, AddPhClosedByItsCloseBoxIssuesNewNumbersAtTheNextOpening) {
  auto shown = [this](int box) {
    FormWindow* w = d->windows.window("frmAddph");
    auto* e = w ? qobject_cast<QLineEdit*>(w->control("Text1(" + std::to_string(box) + ")")) : nullptr;
    return e ? e->text().toStdString() : std::string("(no box)");
  };
  Menu("mnuPH");
  const std::string lastIssued = d->program->state().Holdcfg[Cfg::LastDicNumber];
  ASSERT_FALSE(lastIssued.empty());
  ASSERT_FALSE(shown(2).empty());
  d->windows.window("frmAddph")->close();
  QApplication::processEvents();
  Menu("mnuPH");
  EXPECT_EQ(shown(0), lastIssued);
  EXPECT_NE(d->program->state().Holdcfg[Cfg::LastDicNumber], lastIssued);
  EXPECT_EQ(shown(2), std::to_string(std::stoi(lastIssued) + 1));
}

}  // namespace
}  // namespace vont::test
