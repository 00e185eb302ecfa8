// File > Send Local Saves to Network on the desktop: the entry the File menu shows for the
// files waiting in the program folder, and its click.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "qt_test_support.h"

namespace vont::test {
namespace {

TEST(SendLocalMenuTest, TheFileMenuCountsTheWaitingFilesAndItsClickSendsThem) {
  DesktopProgram d;
  FileSystem& files = d.files();
  ASSERT_TRUE(files.WriteLines("C:\\VONT\\0701007SLog.csv", {"007,local"}));
  ASSERT_TRUE(files.WriteLines("C:\\VONT\\0701salt007", {"salt"}));
  ASSERT_TRUE(files.WriteLines("C:\\VONT\\LocalSaves.txt",
                               {"replace\tC:\\VONT\\0701007SLog.csv\tQ:\\CODES\\0701\\LOGS\\0701007SLog.csv\t\t\tnone",
                                "replace\tC:\\VONT\\0701salt007\tQ:\\CODES\\0701\\salt\\salt007\t\t\t"}));
  d.windows.Start();
  MainWindow* main = d.windows.mainWindow();
  ASSERT_NE(main, nullptr);

  QAction* send = main->menuAction("mnuSendLocal");
  ASSERT_NE(send, nullptr);
  EXPECT_EQ(send->text(), QStringLiteral("Send Local Saves to Network (2)"));
  EXPECT_TRUE(send->isEnabled());
  // In the File menu, after the save entries.
  QAction* stacst = main->menuAction("mnustacst");
  ASSERT_NE(stacst, nullptr);
  auto* fileMenu = qobject_cast<QMenu*>(stacst->associatedObjects().value(0));
  ASSERT_NE(fileMenu, nullptr);
  QList<QAction*> entries = fileMenu->actions();
  int at = int(entries.indexOf(stacst));
  ASSERT_GE(at, 0);
  ASSERT_LT(at + 1, entries.size());
  EXPECT_EQ(entries[at + 1], send);

  send->trigger();
  QApplication::processEvents();
  EXPECT_EQ(files.ReadLines("Q:\\CODES\\0701\\LOGS\\0701007SLog.csv"), std::vector<std::string>{"007,local"});
  EXPECT_EQ(send->text(), QStringLiteral("Send Local Saves to Network"));
  EXPECT_FALSE(send->isEnabled());
}

}  // namespace
}  // namespace vont::test
