// The desktop's file filters, unattended answers, window-key names and help URLs.
#include <gtest/gtest.h>

#include <QUrl>

#include "platform/file_url.h"
#include "qt_test_support.h"
#include "ui/qt_prompter.h"
#include "ui/window_manager.h"

namespace vont::test {
namespace {

TEST(QtFileFilter, ProgramPatternsBecomeDialogFilters) {
  // Labels and patterns alternate between bars. Semicolons within a pattern become spaces, the
  // pattern is added in parentheses unless the label already shows it, and pairs are joined by
  // ";;". A label with an empty pattern gives no filter.
  struct Case {
    const char* pattern;
    const char* filter;
  } cases[] = {
      {"*.log", "*.log"},
      {"log files (*.log)|*.log", "log files (*.log)"},
      {"Logs|*.log", "Logs (*.log)"},
      {"Text|*.txt;*.csv|All|*.*", "Text (*.txt *.csv);;All (*.*)"},
      {"", ""},
      {"Logs|", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(QtFileFilter(c.pattern).toStdString(), c.filter) << c.pattern;
}

TEST(QtPrompter, UnattendedBoxesTakeTheWayOutThatChangesNothing) {
  App();
  QtPrompter p;
  // Nothing in this test closes a window, so each call below has to return without waiting for a
  // person.
  p.SetUnattended(true);
  EXPECT_EQ(p.Ask("x", "t", Buttons::OK, Icon::None), Answer::OK);
  // No is the way out only where there is no Cancel; the next question offers both and gets
  // Cancel.
  EXPECT_EQ(p.Ask("Quit? Y/N", "Exit Program?", Buttons::YesNo, Icon::None), Answer::No);
  EXPECT_EQ(p.Ask("x", "t", Buttons::YesNoCancel, Icon::Warning), Answer::Cancel);
  EXPECT_EQ(p.Ask("Unable to write", "Fix network path then retry", Buttons::RetryCancel, Icon::Critical),
            Answer::Cancel);  // never an endless Retry
  // The empty string is also what a cancelled dialog returns, so callers need no separate case for
  // unattended runs.
  EXPECT_EQ(p.OpenFile("Open", "Q:\\CODES\\", "*.log"), "");
}

TEST(KeyName, WindowKeysAreNamedAsTheProgramNamesThem) {
  EXPECT_EQ(KeyName(Qt::Key_F2, Qt::NoModifier), "F2");
  EXPECT_EQ(KeyName(Qt::Key_F12, Qt::NoModifier), "F12");
  EXPECT_EQ(KeyName(Qt::Key_F5, Qt::ControlModifier), "Ctrl+F5");
  EXPECT_EQ(KeyName(Qt::Key_S, Qt::ControlModifier), "Ctrl+S");
  EXPECT_EQ(KeyName(Qt::Key_F3, Qt::ShiftModifier), "Shift+F3");
  EXPECT_EQ(KeyName(Qt::Key_Return, Qt::NoModifier), "Enter");
  // A modifier pressed alone has no name, even though its own flag is set.
  EXPECT_EQ(KeyName(Qt::Key_Shift, Qt::ShiftModifier), "");
}

// The help URL the headless runner reports is the one the desktop opens: the logic's FileUrl
// encodes a host path as QUrl::fromLocalFile does.
TEST(FileUrl, EncodesAHostPathAsQtDoes) {
  // The paths hold characters that mean something in a URL: a raw "#" would begin the fragment and
  // a raw "?" the query. The expected text is computed by Qt at run time, so the two encoders are
  // compared directly.
  for (const char* path : {"/srv/vont/help2012/module_1.htm", "/srv/Cruise 07 #1/help?/100%.htm",
                           "/home/t\xC3\xA9l\xC3\xA9/a&b;c=d[1]/~x/'q'.htm", "/tmp/\"<>\\^`{|}/p.htm"})
    EXPECT_EQ(FileUrl(path), QUrl::fromLocalFile(QString::fromUtf8(path)).toEncoded().toStdString()) << path;
}

}  // namespace
}  // namespace vont::test
