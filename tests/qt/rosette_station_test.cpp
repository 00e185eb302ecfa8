// A whole station at the rosette on the real desktop windows of the demo cruise: mouse and
// keys on the widgets, real message boxes answered by their buttons. After every step the
// screen must show the window models, and the models must be what the same steps give
// through UserActions on a second program (the headless runner's way).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <nlohmann/json.hpp>

#include "app/dump.h"
#include "qt_test_support.h"
#include "state/date_time.h"
#include "ui/qt_prompter.h"
#include "ui/qt_text.h"

namespace vont::test {
namespace {

const std::int64_t kNow = DateTime::FromCivil(2007, 7, 5, 16, 10, 0).seconds;

// Answers the real message boxes (and cancels file dialogs) as they come up, by clicking.
class BoxClicker {
 public:
  BoxClicker() {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Look(); });
    m_timer.start();
  }
  struct Seen {
    QString title, text;
    QString parentWindow;  // the window the box sits over
  };
  std::deque<QMessageBox::StandardButton> answers;
  std::vector<Seen> seen;
  int fileDialogs = 0;
  bool unexpected = false;

 private:
  void Look() {
    QWidget* m = QApplication::activeModalWidget();
    if (!m || !m->isVisible()) return;
    if (auto* fd = qobject_cast<QFileDialog*>(m)) {
      ++fileDialogs;
      fd->reject();
      return;
    }
    auto* box = qobject_cast<QMessageBox*>(m);
    if (!box) return;
    // Under a window manager a click that comes before the box is wholly up can be lost; the
    // box still there half a second later is clicked again.
    if (box == m_last) {
      if (m_clicked && m_since.elapsed() > 500) Click(m_clicked);
      return;
    }
    m_last = box;
    m_clicked = nullptr;
    QWidget* p = box->parentWidget();
    seen.push_back({box->windowTitle(), box->text(), p ? p->window()->objectName() : QString()});
    QMessageBox::StandardButton b = QMessageBox::Ok;
    if (!answers.empty()) {
      b = answers.front();
      answers.pop_front();
    } else if (!box->button(QMessageBox::Ok)) {
      unexpected = true;
      b = box->button(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
    }
    QAbstractButton* button = box->button(b);
    if (!button) {
      unexpected = true;
      box->reject();
      return;
    }
    Click(button);
  }
  void Click(QAbstractButton* button) {
    m_clicked = button;
    m_since.start();
    QTest::mouseClick(button, Qt::LeftButton);
  }
  QTimer m_timer;
  QPointer<QMessageBox> m_last;
  QPointer<QAbstractButton> m_clicked;
  QElapsedTimer m_since;
};

struct Desk {
  Desk() : program(FileSystem(DriveMap::WithRoot(cruise.str())), prompter, desktop, clock), windows((App(), program)) {
    cruise.CopyFixture("../../demo");
    prompter.UseFiles(program.files());
    clock.Fix(kNow);
    windows.SetOnEnded([this] { ended = true; });
  }
  testing::TempDir cruise;
  QtPrompter prompter;
  testing::RecordingDesktop desktop;
  EventLoopClock clock{1};
  Program program;
  WindowManager windows;
  bool ended = false;
};

struct Reference {
  Reference() : program(FileSystem(DriveMap::WithRoot(cruise.str())), prompter, desktop, clock), act(program) {
    cruise.CopyFixture("../../demo");
    prompter.strict = false;  // what the desktop asks is compared with what this one was asked
    clock.Fix(kNow);
  }
  testing::TempDir cruise;
  testing::RecordingPrompter prompter;
  testing::RecordingDesktop desktop;
  Clock clock;
  Program program;
  UserActions act;
};

std::string Differences(const nlohmann::json& screen, const nlohmann::json& reference) {
  std::string out;
  int n = 0;
  for (const auto& op : nlohmann::json::diff(reference, screen)) {
    if (++n > 12) break;
    out += op.dump() + "\n";
  }
  return out;
}

class RosetteStationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    shots = QDir::temp().filePath(QStringLiteral("vont_rosette_shots"));
    QDir().mkpath(shots);
  }

  MainWindow* main() { return desk.windows.mainWindow(); }
  GridView* grid() { return main()->gridView(); }
  const Form& model(const std::string& name) { return *desk.program.forms().Get(name); }
  QPoint Cell(GridView* g, int r, int c) {
    g->scrollTo(g->model()->index(r, c));
    return g->visualRect(g->model()->index(r, c)).center();
  }
  void Click(GridView* g, int r, int c) { QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Cell(g, r, c)); }
  void DoubleClick(GridView* g, int r, int c) {
    QPoint at = Cell(g, r, c);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
  }
  // Keys go where the keyboard is, as on a desktop.
  void Keys(const QString& text) {
    QApplication::processEvents();
    QWidget* f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    QTest::keyClicks(f, text);
  }
  void Key(Qt::Key k) {
    QApplication::processEvents();
    QWidget* f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    QTest::keyClick(f, k);
  }
  FormWindow* Window(const std::string& name) {
    QApplication::processEvents();
    FormWindow* w = desk.windows.window(name);
    // A person types once the window is up and has the keyboard (under a window manager a
    // little after it is shown).
    if (w && w->isVisible()) WaitUntil([w] { return w->isActiveWindow(); });
    return w;
  }
  void Shot(const QString& name) {
    QApplication::processEvents();
    if (main()) main()->grab().save(shots + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG");
    for (const char* w : {"frmBottleOpt", "frmInitials", "frmComments"})
      if (FormWindow* fw = desk.windows.window(w); fw && fw->isVisible())
        fw->grab().save(shots + QLatin1Char('/') + name + QLatin1Char('_') + QLatin1String(w) + QStringLiteral(".png"),
                        "PNG");
  }

  // What the screen shows is what the models hold.
  void ScreenShowsModels(const std::string& step) {
    SCOPED_TRACE(step);
    QApplication::processEvents();
    const Form& m = model("frmSampForm");
    ASSERT_NE(main(), nullptr);
    EXPECT_EQ(main()->isVisible(), m.visible());
    EXPECT_EQ(main()->windowTitle(), ToQt(m.caption) + QStringLiteral("[*]"));
    for (const Control& c : m.Controls()) {
      QWidget* w = main()->control(c.name);
      if (!w) continue;
      EXPECT_EQ(w->isEnabled(), c.enabled) << c.name;
      if (auto* e = qobject_cast<QLineEdit*>(w)) {
        EXPECT_EQ(FromQt(e->text()), c.text) << c.name;
      }
      if (auto* b = qobject_cast<QComboBox*>(w)) {
        EXPECT_EQ(FromQt(b->currentText()), c.text) << c.name;
      }
      if (auto* p = qobject_cast<QPushButton*>(w)) {
        EXPECT_EQ(FromQt(p->text()), c.caption) << c.name;
      }
    }
    for (int i : {0, 3, 4})
      if (std::size_t(i) < m.statusPanels.size()) {
        const std::string shown = FromQt(main()->statusPanel(i)->text());
        // The first panel leaves out a text from the station before (the status tests say when).
        if (i == 0 && shown.empty()) continue;
        EXPECT_EQ(shown, m.statusPanels[std::size_t(i)]) << "panel " << i;
      }
    const Grid& g = *m.grid();
    QAbstractItemModel* gm = grid()->model();
    ASSERT_EQ(gm->rowCount(), g.Rows());
    ASSERT_EQ(gm->columnCount(), g.Cols());
    for (int r = 0; r < g.Rows(); ++r)
      for (int c = 0; c < g.Cols(); ++c)
        EXPECT_EQ(FromQt(gm->index(r, c).data().toString()), g.Text(r, c)) << "cell " << r << "," << c;
    EXPECT_EQ(grid()->currentIndex().row(), g.Row());
    EXPECT_EQ(grid()->currentIndex().column(), g.Col());
    for (const Form* f : desk.program.forms().Loaded()) {
      if (f->Name() == "frmSampForm") continue;
      FormWindow* w = desk.windows.window(f->Name());
      EXPECT_EQ(w && w->isVisible(), f->visible()) << f->Name();
      if (!w || !f->visible()) continue;
      // The title may say which bottle or row the window edits, after the caption.
      EXPECT_TRUE(w->windowTitle().startsWith(ToQt(f->caption))) << f->Name() << ": " << w->windowTitle().toStdString();
      for (const Control& c : f->Controls()) {
        QWidget* cw = w->control(c.name);
        if (!cw) continue;
        if (auto* r = qobject_cast<QRadioButton*>(cw)) {
        EXPECT_EQ(r->isChecked(), c.value) << c.name;
      }
        if (auto* k = qobject_cast<QCheckBox*>(cw)) {
        EXPECT_EQ(k->isChecked(), c.value) << c.name;
      }
        if (auto* e = qobject_cast<QPlainTextEdit*>(cw)) {
        EXPECT_EQ(FromQt(e->toPlainText()), c.text) << c.name;
      }
        EXPECT_EQ(cw->isVisible(), c.visible) << f->Name() << "." << c.name;
      }
    }
  }
  // The models are those the same steps give headlessly, and so are the questions asked.
  void SameAsHeadless(const std::string& step) {
    SCOPED_TRACE(step);
    nlohmann::json a = DumpWindows(desk.program.forms(), kNow), b = DumpWindows(ref.program.forms(), kNow);
    EXPECT_TRUE(a == b) << Differences(a, b);
    nlohmann::json s = DumpState(desk.program.state()), t = DumpState(ref.program.state());
    EXPECT_TRUE(s == t) << Differences(s, t);
    ASSERT_EQ(boxes.seen.size(), ref.prompter.asked.size());
    for (std::size_t i = 0; i < boxes.seen.size(); ++i) {
      EXPECT_EQ(FromQt(boxes.seen[i].title), ref.prompter.asked[i].title);
      EXPECT_EQ(FromQt(boxes.seen[i].text), ref.prompter.asked[i].text);
    }
    EXPECT_FALSE(boxes.unexpected) << "a question came with no answer: "
                                   << (boxes.seen.empty() ? std::string() : FromQt(boxes.seen.back().text));
  }
  void Both(const std::string& step) {
    ScreenShowsModels(step);
    SameAsHeadless(step);
  }

  Desk desk;
  Reference ref;
  BoxClicker boxes;
  QString shots;
};

TEST_F(RosetteStationTest, AWholeStationByMouseAndKeyboardMatchesTheHeadlessRun) {
  desk.windows.Start();
  ref.program.Start();
  ASSERT_NE(main(), nullptr);
  main()->resize(1300, 850);
  main()->activateWindow();
  QApplication::setActiveWindow(main());
  QApplication::processEvents();
  Both("start");
  if (HasFailure()) return;
  Shot(QStringLiteral("01_start"));

  // The first O2 T cell, then the temperatures down the column with Enter.
  Click(grid(), 1, 6);
  ref.act.GridClick(1, 6);
  EXPECT_EQ(QApplication::focusWidget(), grid());
  for (int i = 0; i < 24; ++i) {
    QString t = QString::number(5 + i * 0.5, 'f', 1);
    Keys(t);
    Key(Qt::Key_Return);
    ref.act.GridType(FromQt(t));
    ref.act.GridKey(13);
  }
  Both("temperatures");
  if (HasFailure()) return;
  Shot(QStringLiteral("02_temperatures"));

  // An O2 case from the combo box's list.
  auto* cases = qobject_cast<QComboBox*>(main()->control("Combo1(4)"));
  ASSERT_NE(cases, nullptr);
  QTest::mouseClick(cases, Qt::LeftButton, {}, QPoint(cases->width() - 6, cases->height() / 2));
  QApplication::processEvents();
  ASSERT_TRUE(cases->view()->isVisible());
  int item = cases->findText(QStringLiteral("03"));
  ASSERT_GE(item, 0);
  QAbstractItemView* list = cases->view();
  QTest::qWait(QApplication::doubleClickInterval() + 50);  // a person takes that long to move to the item
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(item, 0)).center());
  ref.act.Pick("frmSampForm", "Combo1(4)", "03");
  Both("O2 case");
  if (HasFailure()) return;

  // A sampling scheme for bottle 3.
  DoubleClick(grid(), 3, 1);
  ref.act.GridClick(3, 1);
  ref.act.GridDblClick(3, 1);
  FormWindow* opt = Window("frmBottleOpt");
  ASSERT_NE(opt, nullptr);
  EXPECT_TRUE(opt->isVisible());
  Both("bottle options open");
  if (HasFailure()) return;
  Shot(QStringLiteral("03_bottle_options"));
  QWidget* salt = opt->control("Option1(4)");
  // Right of its caption, still inside the option's place on the window.
  QTest::mouseClick(salt, Qt::LeftButton, {}, QPoint(salt->width() - 4, salt->height() / 2));
  ref.act.SelectOption("frmBottleOpt", "Option1(4)");
  Both("scheme chosen");
  if (HasFailure()) return;
  QTest::mouseClick(opt->control("Command1(0)"), Qt::LeftButton);
  ref.act.Push("frmBottleOpt", "Command1(0)");
  Both("scheme applied");
  if (HasFailure()) return;

  // The drawers' initials.
  DoubleClick(grid(), 25, 6);
  ref.act.GridClick(25, 6);
  ref.act.GridDblClick(25, 6);
  FormWindow* ini = Window("frmInitials");
  ASSERT_NE(ini, nullptr);
  Both("initials open");
  if (HasFailure()) return;
  Shot(QStringLiteral("04_initials"));
  for (const char* box : {"Check1(0)", "Check1(2)"}) {
    auto* k = qobject_cast<QCheckBox*>(ini->control(box));
    ASSERT_NE(k, nullptr);
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(k->width() - 4, k->height() / 2));
    ref.act.SetCheck("frmInitials", box, true);
  }
  Both("initials ticked");
  if (HasFailure()) return;
  QTest::mouseClick(ini->control("Command1(0)"), Qt::LeftButton);
  ref.act.Push("frmInitials", "Command1(0)");
  Both("initials in");
  if (HasFailure()) return;

  // A comment on bottle 3, typed into the editor.
  DoubleClick(grid(), 3, 17);
  ref.act.GridClick(3, 17);
  ref.act.GridDblClick(3, 17);
  FormWindow* com = Window("frmComments");
  ASSERT_NE(com, nullptr);
  auto* text = qobject_cast<QPlainTextEdit*>(com->control("Text1"));
  ASSERT_NE(text, nullptr);
  QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(text->viewport()->width() - 4, 8));
  QTest::keyClick(text, Qt::Key_End);
  Keys(QStringLiteral("cracked cap"));
  ref.act.TypeText("frmComments", "Text1", ref.program.forms().Get("frmComments")->Find("Text1")->text + "cracked cap");
  Both("comment typed");
  if (HasFailure()) return;
  Shot(QStringLiteral("05_comment"));
  QTest::mouseClick(com->control("OKButton"), Qt::LeftButton);
  ref.act.Push("frmComments", "OKButton");
  Both("comment in");
  if (HasFailure()) return;

  // F2 at the grid: save, every question answered on its box.
  grid()->setFocus();
  boxes.answers = {QMessageBox::Yes, QMessageBox::Yes};
  ref.prompter.answers = {Answer::Yes, Answer::Yes};
  Key(Qt::Key_F2);
  ref.act.Key("F2");
  Both("saved");
  if (HasFailure()) return;
  Shot(QStringLiteral("06_saved"));
  EXPECT_EQ(QApplication::focusWidget(), grid()) << "the keyboard is back at the grid after the boxes";

  // The next station (its log file dialog cancelled), then back.
  QTest::mouseClick(main()->control("Command1(1)"), Qt::LeftButton);
  ref.act.Push("frmSampForm", "Command1(1)");
  Both("next station");
  if (HasFailure()) return;
  Shot(QStringLiteral("07_next"));
  EXPECT_EQ(boxes.fileDialogs, 1);
  EXPECT_EQ(QApplication::focusWidget(), grid()) << "a click on a button leaves the keyboard at the grid";
  if (main()->control("Command1(0)")->isEnabled()) {
    boxes.answers = {QMessageBox::No};
    ref.prompter.answers = {Answer::No};
    QTest::mouseClick(main()->control("Command1(0)"), Qt::LeftButton);
    ref.act.Push("frmSampForm", "Command1(0)");
    Both("back");
    if (HasFailure()) return;
    EXPECT_EQ(QApplication::focusWidget(), grid());
  }

  // A station by its Proc#.
  auto* proc = qobject_cast<QLineEdit*>(main()->control("Text1(0)"));
  boxes.answers = {QMessageBox::Yes};
  ref.prompter.answers = {Answer::Yes};
  QTest::mouseClick(proc, Qt::LeftButton);
  proc->selectAll();
  Keys(QStringLiteral("003"));
  Key(Qt::Key_Return);
  ref.act.TypeText("frmSampForm", "Text1(0)", "003");
  ref.act.PressEnter("frmSampForm", "Text1(0)");
  Both("proc 003");
  if (HasFailure()) return;
  Shot(QStringLiteral("08_proc003"));

  // File, Exit.
  boxes.answers = {QMessageBox::Yes, QMessageBox::No};
  ref.prompter.answers = {Answer::Yes, Answer::No};
  main()->menuAction("mnuExit")->trigger();
  ref.act.Menu("mnuExit");
  SameAsHeadless("exit");
  EXPECT_EQ(desk.program.Ended(), ref.program.Ended());
  if (desk.program.Ended()) {
    EXPECT_TRUE(desk.ended);
    EXPECT_FALSE(main()->isVisible());
  }
}

}  // namespace
}  // namespace vont::test
