// Every window of the program on the demo cruise, opened the way a user opens it: each one
// on screen, not modal unless it is the About box, and laid out so that nothing overlaps,
// nothing is cut off by the window's edge and no caption is clipped; Tab goes through it in
// reading order.
// VONT_RENDER_DIR=folder keeps a picture of each window there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "qt_test_support.h"
#include "ui/qt_desktop_services.h"
#include "ui/window_print.h"
#include "ui/qt_text.h"

namespace vont::test {
namespace {

// The second argument of open goes unused by every entry in the list below; entries that act on
// the grid or a combo get their UserActions from Act instead.
struct Opening {
  const char* window;
  std::function<void(WindowManager&, UserActions&)> open;
};

void Menu(WindowManager& w, const char* name) { w.mainWindow()->menuAction(name)->trigger(); }

// The windows are opened in this order on one running program, each hidden before the next. The
// grid entries need a station on screen, and the cell decides the window: row 5, column 1 opens
// frmBottleOpt, row 3, column 17 opens frmComments, and row 25, column 8 opens frmInitials.
const std::vector<Opening>& Openings() {
  static const std::vector<Opening> list = {
      {"frmBottleOpt", [](WindowManager& w, UserActions&) { w.Act([](UserActions& a) { a.GridDblClick(5, 1); }); }},
      {"frmChangeCols",
       [](WindowManager& w, UserActions&) {
         w.Act([](UserActions& a) { a.Pick("frmSampForm", "Combo1(4)", "02 cont'd"); });
       }},
      {"frmAddph", [](WindowManager& w, UserActions&) { Menu(w, "mnuPH"); }},
      {"frmComments", [](WindowManager& w, UserActions&) { w.Act([](UserActions& a) { a.GridDblClick(3, 17); }); }},
      {"frmCreateLog", [](WindowManager& w, UserActions&) { Menu(w, "createlog"); }},
      {"frmEditCfg", [](WindowManager& w, UserActions&) { Menu(w, "mnuEditCfg"); }},
      {"frmInitials", [](WindowManager& w, UserActions&) { w.Act([](UserActions& a) { a.GridDblClick(25, 8); }); }},
      {"frmStaList", [](WindowManager& w, UserActions&) { Menu(w, "mnuDisplay"); }},
      {"frmAboutDIC", [](WindowManager& w, UserActions&) { Menu(w, "mnuAbout"); }},
      {"frmExchange", [](WindowManager& w, UserActions&) { Menu(w, "mnuExchange"); }},
  };
  return list;
}

// Does nothing unless VONT_RENDER_DIR is set. The result of save is ignored, so a picture that
// can't be written doesn't fail the test.
void Keep(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("VONT_RENDER_DIR"))
    RenderWindowImage(w).save(QString::fromUtf8(dir) + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png"));
}

// The visible control widgets of a window laid out as the user sees them: each inside the
// window, none overlapping another one (a frame holds its own), captions not clipped.
void ExpectReadable(QWidget* window, const std::vector<QWidget*>& controls, const std::string& name) {
  const QRect inside = window->rect();
  std::vector<std::pair<QWidget*, QRect>> shown;
  for (QWidget* c : controls) {
    // A null entry is a control without a widget, or the grid of a window that has none.
    // isVisibleTo asks whether the control would show once the window does, so hidden controls may
    // overlap freely.
    if (!c || !c->isVisibleTo(window)) continue;
    // Controls can sit inside other widgets, so each rectangle is brought into the window's
    // coordinates before any two are compared.
    QRect r(c->mapTo(window, QPoint(0, 0)), c->size());
    EXPECT_TRUE(inside.contains(r)) << name << ": " << c->objectName().toStdString() << " is cut off by the window's edge";
    if (auto* l = qobject_cast<QLabel*>(c); l && !l->text().isEmpty()) {
      // A wrapped caption is clipped when the label is too low for the lines its width forces, a
      // single-line one when the label is narrower than its text.
      if (l->wordWrap())
        EXPECT_GE(l->height(), l->heightForWidth(l->width()))
            << name << ": the caption of " << c->objectName().toStdString() << " is clipped";
      else
        EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()))
            << name << ": the caption of " << c->objectName().toStdString() << " is clipped";
    }
    if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->text().isEmpty()) {
      // The size hint includes the style's padding, so a button may be somewhat narrower without
      // losing text: with a hint of 100 the limit is 90, which a width of 88 meets and 87 does
      // not.
      EXPECT_GE(b->width() + 2, b->sizeHint().width() * 9 / 10)
          << name << ": the caption of " << c->objectName().toStdString() << " is clipped";
    }
    shown.emplace_back(c, r);
  }
  // Each pair is compared once. A control already reported as cut off still takes part.
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      auto [a, ra] = shown[i];
      auto [b, rb] = shown[j];
      if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
      // A frame drawn under the controls it holds, each of them inside its border and below
      // its title.
      auto* fa = qobject_cast<QGroupBox*>(a);
      auto* fb = qobject_cast<QGroupBox*>(b);
      if ((fa && ra.contains(rb)) || (fb && rb.contains(ra))) {
        // Containment settles which one is the frame, since both may be group boxes; if the two
        // rectangles are equal, the first group box counts as the frame.
        QGroupBox* frame = fa && ra.contains(rb) ? fa : fb;
        QWidget* held = frame == fa ? b : a;
        QRect heldRect = frame == fa ? rb : ra;
        QStyleOptionGroupBox opt;
        opt.initFrom(frame);
        opt.text = frame->title();
        // The label has to be named along with the frame, and the title set above, for the style
        // to leave room for the title in the contents rectangle.
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        QRect inner = frame->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxContents, frame);
        // The style answers in the frame's own coordinates, while heldRect is in the window's.
        inner.translate(frame->mapTo(window, QPoint(0, 0)));
        EXPECT_TRUE(inner.contains(heldRect)) << name << ": " << held->objectName().toStdString()
                                              << " lies on the border or the title of "
                                              << frame->objectName().toStdString();
        // A held control always intersects its frame, so the overlap check below would fail it.
        continue;
      }
      // Controls may touch: one covering x 0 to 9 and one starting at x 10 share no pixel.
      EXPECT_FALSE(ra.intersects(rb)) << name << ": " << a->objectName().toStdString() << " overlaps "
                                      << b->objectName().toStdString();
    }
}

// Tab goes through a window's fields in reading order, line by line (a control whose middle is
// within half a box's height of the one before stands on its line) and left to right, then
// through its buttons.
void ExpectTabsInReadingOrder(QWidget* window, const std::string& name) {
  std::vector<QWidget*> stops;
  // The focus chain is a ring that leads back to the window and also holds widgets Tab skips,
  // hence the filter. The limit of 200 ends the walk if that many stops are gathered before the
  // window comes round again.
  for (QWidget* at = window->nextInFocusChain(); at != window && stops.size() < 200; at = at->nextInFocusChain())
    if ((at->focusPolicy() & Qt::TabFocus) && at->isVisibleTo(window) && at->isEnabled()) stops.push_back(at);
  ASSERT_FALSE(stops.empty()) << name << ": nothing takes the keyboard";
  auto middle = [window](QWidget* w) { return w->mapTo(window, w->rect().center()); };
  bool buttons = false;
  for (std::size_t i = 0; i < stops.size(); ++i) {
    const bool button = qobject_cast<QPushButton*>(stops[i]) != nullptr;
    const std::string what = name + ": " + stops[i]->objectName().toStdString();
    EXPECT_FALSE(buttons && !button) << what << " comes after the buttons";
    buttons = buttons || button;
    // The order of the buttons among themselves is not checked, only that no field follows one.
    if (i == 0 || button) continue;
    const QPoint before = middle(stops[i - 1]), at = middle(stops[i]);
    // With the previous middle at y 100, one at 110 is on the same line and must lie further
    // right; one at 113 starts a new line and passes whatever its x; one at 80 fails, as it goes
    // back up.
    const bool sameLine = std::abs(at.y() - before.y()) <= 12;
    EXPECT_TRUE(sameLine ? at.x() > before.x() : at.y() > before.y())
        << what << " at " << at.x() << "," << at.y() << " comes after " << stops[i - 1]->objectName().toStdString()
        << " at " << before.x() << "," << before.y();
  }
}

// Gives one entry per control of the model, in the model's order, null where find has no widget
// for the name; ExpectReadable skips those.
std::vector<QWidget*> ControlsOf(const Form& model, const std::function<QWidget*(const std::string&)>& find) {
  std::vector<QWidget*> out;
  for (const Control& c : model.Controls()) out.push_back(find(c.name));
  return out;
}

TEST(WindowLayout, EveryWindowOpensAsTheUserOpensItAndIsReadable) {
  DesktopProgram d(VONT_DEMO);
  d.windows.Start();
  MainWindow* main = d.windows.mainWindow();
  ASSERT_NE(main, nullptr);
  QApplication::processEvents();
  const Form& sampForm = *d.program->forms().Get("frmSampForm");
  // The double-clicks in Openings act on this station's grid, so the test stops here if it was not
  // loaded.
  ASSERT_EQ(sampForm.grid()->Text(1, 2), "514.9");  // a station on screen
  std::vector<QWidget*> mainControls =
      ControlsOf(sampForm, [main](const std::string& n) { return main->control(n); });
  mainControls.push_back(main->gridView());
  ExpectReadable(main->clientArea(), mainControls, "frmSampForm");
  Keep(main->clientArea(), "frmSampForm");

  UserActions unused(*d.program);
  for (const Opening& o : Openings()) {
    SCOPED_TRACE(o.window);
    o.open(d.windows, unused);
    QApplication::processEvents();
    FormWindow* w = d.windows.window(o.window);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // Application modality is required of frmAboutDIC and forbidden for every other window in the
    // list.
    EXPECT_EQ(w->windowModality() == Qt::ApplicationModal, std::string(o.window) == "frmAboutDIC");
    const Form& model = *d.program->forms().Get(o.window);
    std::vector<QWidget*> controls = ControlsOf(model, [w](const std::string& n) { return w->control(n); });
    controls.push_back(w->gridView());
    ExpectReadable(w, controls, o.window);
    ExpectTabsInReadingOrder(w, o.window);
    Keep(w, o.window);
    if (std::string(o.window) == "frmEditCfg") {
      auto* label = qobject_cast<QLabel*>(w->control("Label1(5)"));
      ASSERT_NE(label, nullptr);
      EXPECT_TRUE(label->font().bold());
      EXPECT_TRUE(label->alignment() & Qt::AlignRight);
    }
    // Hidden through the form model rather than by its widget, so the next window opens without
    // this one on screen.
    d.windows.Act([&](UserActions&) { d.program->forms().Hide(o.window); });
  }
}

TEST(WindowLayout, TheStationListHasItsMenuAndCloseFormHidesIt) {
  DesktopProgram d(VONT_DEMO);
  d.windows.Start();
  Menu(d.windows, "mnuDisplay");
  FormWindow* w = d.windows.window("frmStaList");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->isVisible());
  EXPECT_EQ(w->gridView()->model()->index(1, 1).data().toString(), QStringLiteral("93.3"));
  QAction* close = w->menuAction("mnuCloseForm(0)");
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->text(), QStringLiteral("&Close Form"));
  close->trigger();
  // Checked without processing events first: the menu entry must hide the window before trigger
  // returns.
  EXPECT_FALSE(w->isVisible());
  // Closing from the menu only hides the form; it stays loaded.
  EXPECT_TRUE(d.program->forms().IsLoaded("frmStaList"));
}

}  // namespace
}  // namespace vont::test
