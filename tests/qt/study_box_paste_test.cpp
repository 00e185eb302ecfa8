// A cruise code pasted into the configuration editor's Study box with Ctrl+V counts as an edit,
// as one typed there does: leaving the box then offers the set-up for a new cruise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "qt_test_support.h"
#include "ui/form_window.h"

namespace vont::test {
namespace {

using StudyBoxPasteTest = ActiveDemoDesktopTest;

TEST_F(StudyBoxPasteTest, CtrlVInTheStudyBoxCountsAsAnEdit) {
  main->menuAction("mnuEditCfg")->trigger();
  QApplication::processEvents();
  QPointer<FormWindow> w = d->windows.window("frmEditCfg");
  ASSERT_TRUE(w);
  auto* study = qobject_cast<QLineEdit*>(w->control("Text1(2)"));
  ASSERT_NE(study, nullptr);
  ASSERT_FALSE(d->program->state().StudyEdited);
  QApplication::clipboard()->setText(QStringLiteral("0802"));
  study->setFocus();
  study->selectAll();
  QTest::keyClick(study, Qt::Key_V, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(d->program->forms().Get("frmEditCfg")->Find("Text1(2)")->text, "0802");
  EXPECT_TRUE(d->program->state().StudyEdited);
}

}  // namespace
}  // namespace vont::test
