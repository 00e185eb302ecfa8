// The header boxes of the main window under the keyboard and the mouse as a person uses them:
// a combo box's arrow keys move on from the item it shows, and each pick is one Click.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "qt_test_support.h"

namespace vont::test {
namespace {

class HeaderInputTest : public ActiveDemoDesktopTest {
 public:
  MainForm& model() { return d->program->cx().main(); }
  QComboBox* combo(const std::string& name) { return qobject_cast<QComboBox*>(main->control(name)); }
  int Count(const std::string& control, EventKind kind) {
    auto n = std::make_shared<int>(0);
    d->program->handlers().On("frmSampForm", control, kind, [n](Context&, const Event&) { ++*n; });
    counters.push_back(n);
    return int(counters.size()) - 1;
  }
  std::vector<std::shared_ptr<int>> counters;
};

struct ArrowPick {
  const char* combo;
  const char* shown;  // picked first, by the program's own pick
  Qt::Key key;
  const char* expected;
};

TEST_F(HeaderInputTest, AnArrowKeyInAComboPicksTheItemNextToTheOneShownWithOneClick) {
  const std::vector<ArrowPick> cases = {
      {"Combo1(1)", "45.0", Qt::Key_Down, "50.0"},  // the Sta box as the station put it
      {"Combo1(1)", "45.0", Qt::Key_Up, "40.0"},
      {"Combo1(3)", "2", Qt::Key_Down, "3"},        // Cast# starts at "2", the second item
      {"Combo1(0)", "86.7", Qt::Key_Down, "83.3"},
      {"Combo1(6)", "Green", Qt::Key_Up, "Blue"},
  };
  for (const ArrowPick& c : cases) {
    SCOPED_TRACE(std::string(c.combo) + " " + c.shown);
    model()[c.combo].text = c.shown;  // as a station load sets it
    d->windows.RefreshAll();
    QComboBox* b = combo(c.combo);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->currentText().toStdString(), c.shown);
    int clicks = Count(c.combo, EventKind::Click);
    b->setFocus(Qt::TabFocusReason);
    QTest::keyClick(b, c.key);
    QApplication::processEvents();
    EXPECT_EQ(model()[c.combo].text, c.expected);
    EXPECT_EQ(b->currentText().toStdString(), c.expected);
    EXPECT_EQ(*counters[std::size_t(clicks)], 1);
  }
}

// A number typed into the Proc# box and not entered, then a button clicked: the box is left
// before the button does its work, so its question comes first, once.
TEST_F(HeaderInputTest, AButtonClickedAfterTypingAProcNumberLeavesTheBoxFirst) {
  for (const char* button : {"Command1(2)", "Command1(1)", "Command1(3)"}) {
    SCOPED_TRACE(button);
    SetUp();
    auto* proc = qobject_cast<QLineEdit*>(main->control("Text1(0)"));
    ASSERT_NE(proc, nullptr);
    proc->setFocus(Qt::MouseFocusReason);
    proc->selectAll();
    QTest::keyClicks(proc, QStringLiteral("3"));
    ASSERT_EQ(model().ProcBox().text, "3");
    ASSERT_EQ(d->program->state().OrderOcc, 1);
    d->prompter.answers = {Answer::No};
    QTest::mouseClick(main->control(button), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_FALSE(d->prompter.asked.empty());
    EXPECT_EQ(d->prompter.asked[0].text, "Changing Proc#, load new sample log? Y/N");
    int leaves = 0;
    for (const auto& a : d->prompter.asked) leaves += a.title == "Load new Station?";
    EXPECT_EQ(leaves, 1);
  }
}

}  // namespace
}  // namespace vont::test
