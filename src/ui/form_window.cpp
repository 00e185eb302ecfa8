/*
 * Turns a form model into a dialog window and keeps the two in step. The constructor builds the
 * widgets, picks the default and cancel buttons, sets the tab order and then refreshes, in that
 * order, because the later steps look up widgets that Build registered. Afterwards the window
 * keeps only the form's name and asks the program for the form each time it needs it. User events
 * go out through m_host.Act with names and positions, and changes come back through Refresh.
 * Closing is also only a request to the program.
 */
#include "ui/form_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "ui/control_widgets.h"
#include "ui/qt_text.h"
#include "ui/window_titles.h"

namespace vont {
namespace {

// Both sizes must be above zero; a control with only one of them is flowed instead of placed.
bool HasGeometry(const Control& c) { return c.geometry.width > 0 && c.geometry.height > 0; }
bool IsBox(const Control& c) { return c.kind == ControlKind::TextBox || c.kind == ControlKind::ComboBox; }
bool IsChoice(const Control& c) { return c.kind == ControlKind::CheckBox || c.kind == ControlKind::OptionButton; }

}  // namespace

FormWindow::FormWindow(UiHost& host, const Form& model, QWidget* parent)
    // A dialog of its owner: the window system keeps it over the main window (transient for it).
    : QWidget(parent, Qt::Dialog), m_host(host), m_name(model.Name()) {
  setObjectName(QString::fromStdString(m_name));
  setFont(ControlFont(8.25));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ColorOf(model.backColor));
  setPalette(pal);
  if (model.modal) setWindowModality(Qt::ApplicationModal);
  Build(model);
  ChooseButtons(model);
  OrderTabs(model);
  Refresh();
}

void FormWindow::Build(const Form& model) {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(10, 10, 10, 10);
  // Twips are 1/1440 inch, so their size in pixels depends on the resolution: 1440 twips are 96
  // pixels at 96 dpi.
  const int dpiX = logicalDpiX(), dpiY = logicalDpiY();
  // Each control's widget must be made through here: Refresh, the button choice and the tab order
  // find widgets only in m_controls, and the arrow keys find options only in m_groups.
  auto make = [&](const Control& c, QWidget* parent) {
    QWidget* w = CreateControlWidget(c, m_name, m_host, parent);
    m_controls[c.name] = w;
    if (c.kind == ControlKind::OptionButton) m_groups[w] = c.group;
    // Qt runs the filter installed last first, so this window can swallow Enter before the
    // BoxWatcher installed in CreateControlWidget sees it.
    if (c.kind == ControlKind::OptionButton || (c.kind == ControlKind::TextBox && c.multiLine))
      w->installEventFilter(this);  // ahead of the box's own watcher: Enter and the arrow keys
    return w;
  };

  if (!model.Menus().empty()) BuildMenus(model, root);
  // The grid is made before the layout, which needs m_grid to decide between a fixed place and a
  // row of its own.
  if (model.grid()) BuildGrid();
  const bool gridPlaced = m_grid && model.gridGeometry.width > 0 && model.gridGeometry.height > 0;

  // Controls with a place of their own, frames underneath.
  std::vector<const Control*> placed, flowed;
  for (const Control& c : model.Controls()) (HasGeometry(c) ? placed : flowed).push_back(&c);
  if (!placed.empty() || gridPlaced) {
    // Siblings made later lie on top, so frames are made first and do not cover the controls
    // inside them. The stable partition keeps the model's order otherwise.
    std::stable_partition(placed.begin(), placed.end(), [](const Control* c) { return c->kind == ControlKind::Frame; });
    auto* canvas = new QWidget(this);
    int right = 0, bottom = 0;
    for (const Control* c : placed) {
      const Geometry& g = c->geometry;
      QWidget* w = make(*c, canvas);
      w->setGeometry(TwipsToPixels(g.left, dpiX), TwipsToPixels(g.top, dpiY), TwipsToPixels(g.width, dpiX),
                     TwipsToPixels(g.height, dpiY));
      right = std::max(right, TwipsToPixels(g.left + g.width, dpiX));
      bottom = std::max(bottom, TwipsToPixels(g.top + g.height, dpiY));
    }
    if (gridPlaced) {
      const Geometry& g = model.gridGeometry;
      // Moved to the canvas so that its coordinates count from the same origin as the placed
      // controls.
      m_grid->setParent(canvas);
      m_grid->setGeometry(TwipsToPixels(g.left, dpiX), TwipsToPixels(g.top, dpiY), TwipsToPixels(g.width, dpiX),
                          TwipsToPixels(g.height, dpiY));
      right = std::max(right, TwipsToPixels(g.left + g.width, dpiX));
      bottom = std::max(bottom, TwipsToPixels(g.top + g.height, dpiY));
    }
    // The form's own size can enlarge the canvas but never shrink it, so a control reaching past
    // the form's edge is not cut off. Controls reaching 300 pixels in a form 400 wide give a
    // canvas of 404.
    if (model.geometry.width > 0 && model.geometry.height > 0) {
      right = std::max(right, TwipsToPixels(model.geometry.width, dpiX));
      bottom = std::max(bottom, TwipsToPixels(model.geometry.height, dpiY));
    }
    canvas->setFixedSize(right + 4, bottom + 4);
    root->addWidget(canvas);
  }

  // The rest in rows: a label beside its box, runs of options and check boxes in columns.
  auto* flow = new QGridLayout;
  flow->setHorizontalSpacing(8);
  flow->setVerticalSpacing(4);
  auto* buttons = new QHBoxLayout;
  // The stretch pushes the buttons to the right and counts as one item of the layout, hence the
  // test for more than one below.
  buttons->addStretch(1);
  int row = 0;
  for (std::size_t i = 0; i < flowed.size(); ++i) {
    const Control& c = *flowed[i];
    // Buttons are gathered for the foot of the window, wherever they stand among the controls.
    if (c.kind == ControlKind::CommandButton) {
      buttons->addWidget(make(c, this));
    } else if (c.kind == ControlKind::Label && i + 1 < flowed.size() && IsBox(*flowed[i + 1]) &&
               !flowed[i + 1]->multiLine) {
      flow->addWidget(make(c, this), row, 0);
      flow->addWidget(make(*flowed[i + 1], this), row, 1);
      ++row;
      // The box after the label is already laid out, so the loop must skip it.
      ++i;
    } else if (IsChoice(c)) {
      // A run ends at the first control of another kind or group. It holds at least the control at
      // i, so n is never zero.
      std::size_t j = i;
      while (j < flowed.size() && flowed[j]->kind == c.kind && flowed[j]->group == c.group) ++j;
      std::size_t n = j - i;
      // Eight options go in two columns and thirteen in four. They fill row by row: with two
      // columns, k = 5 lands in row 2, column 1, counted from zero.
      int cols = n > 12 ? 4 : n > 6 ? 2 : 1;
      auto* choices = new QGridLayout;
      choices->setHorizontalSpacing(12);
      for (std::size_t k = 0; k < n; ++k)
        choices->addWidget(make(*flowed[i + k], this), int(k) / cols, int(k) % cols);
      flow->addLayout(choices, row++, 0, 1, 2);
      // The loop's own ++i then goes on at j, the first control after the run.
      i = j - 1;
    } else if (c.kind == ControlKind::Frame) {
      QWidget* w = make(c, this);
      flow->addWidget(w, row++, 0, 1, 2);
    } else if (IsBox(c) && !c.multiLine) {
      // A box without a label goes in column 1, in line with the labelled boxes.
      flow->addWidget(make(c, this), row++, 1);
    } else {
      flow->addWidget(make(c, this), row++, 0, 1, 2);
    }
  }
  flow->setColumnStretch(1, 1);
  if (row > 0) root->addLayout(flow);

  if (m_grid && !gridPlaced) {
    int w = 2 * m_grid->frameWidth() + 24;
    for (int c = 0; c < m_grid->model()->columnCount(); ++c) w += m_grid->columnWidth(c);
    m_grid->setMinimumWidth(std::min(w, 1100));
    // Asks for room for all rows at the height of the first, up to 480 pixels: ten rows of 20 with
    // a frame of 1 need 206, while thirty would need 606 and get 480.
    m_grid->setMinimumHeight(
        std::min(2 * m_grid->frameWidth() + m_grid->model()->rowCount() * m_grid->rowHeight(0) + 4, 480));
    root->addWidget(m_grid, 1);
  }
  if (buttons->count() > 1) root->addLayout(buttons);
  else delete buttons;
  root->addStretch(0);
}

void FormWindow::BuildGrid() {
  std::string name = m_name;
  // The grid is looked up by form name on each call and no pointer to it is kept; a form that is
  // gone gives null.
  auto* gm = new GridTableModel(
      [this, name]() -> const Grid* {
        const Form* f = m_host.program().forms().Get(name);
        return f ? f->grid() : nullptr;
      },
      this);
  GridView::Callbacks cb;
  cb.key = [this, name](int k) { m_host.Act([k, name](UserActions& a) { a.GridKey(k, name); }); };
  cb.click = [this, name](int r, int c) { m_host.Act([r, c, name](UserActions& a) { a.GridClick(r, c, name); }); };
  cb.dblClick = [this, name](int r, int c) {
    m_host.Act([r, c, name](UserActions& a) { a.GridDblClick(r, c, name); });
  };
  cb.select = [this, name](int r, int c) { m_host.Act([r, c, name](UserActions& a) { a.GridSelect(r, c, name); }); };
  m_grid = new GridView(gm, std::move(cb), this);
  m_grid->setObjectName(QStringLiteral("grid"));
}

void FormWindow::BuildMenus(const Form& model, QVBoxLayout* root) {
  auto* bar = new QMenuBar(this);
  std::string form = m_name;
  // Adds the entries whose parent has the given name, then calls itself for each that has
  // children. A null menu means the bar itself, and the parent name "" marks the top level, so an
  // entry's own name must not be empty.
  std::function<void(QMenu*, const std::string&)> add = [&](QMenu* menu, const std::string& parent) {
    for (const MenuEntry& m : model.Menus()) {
      if (m.parent != parent) continue;
      std::string name = m.name;
      bool hasChildren = false;
      for (const MenuEntry& k : model.Menus()) hasChildren = hasChildren || k.parent == name;
      QString text = ToQt(m.caption);
      QAction* a = nullptr;
      if (hasChildren) {
        QMenu* sub = menu ? menu->addMenu(text) : bar->addMenu(text);
        // A submenu reports its opening just before it shows, with the same Menu action that a
        // plain entry sends when chosen.
        connect(sub, &QMenu::aboutToShow, this,
                [this, name, form] { m_host.Act([name, form](UserActions& u) { u.Menu(name, form); }); });
        add(sub, name);
        // The action that stands for the submenu is stored like a plain entry's, so Refresh can
        // rename, disable or hide it too.
        a = sub->menuAction();
      } else {
        a = menu ? menu->addAction(text) : bar->addAction(text);
        connect(a, &QAction::triggered, this,
                [this, name, form] { m_host.Act([name, form](UserActions& u) { u.Menu(name, form); }); });
      }
      a->setObjectName(QString::fromStdString(name));
      m_actions[name] = a;
    }
  };
  add(nullptr, "");
  root->setMenuBar(bar);
}

QAction* FormWindow::menuAction(const std::string& name) const {
  auto it = m_actions.find(name);
  return it == m_actions.end() ? nullptr : it->second;
}

QWidget* FormWindow::control(const std::string& name) const {
  auto it = m_controls.find(name);
  return it == m_controls.end() ? nullptr : it->second;
}

// Does nothing when the program no longer has a form of this name. Controls and menu entries
// without a widget here are passed over.
void FormWindow::Refresh() {
  const Form* f = m_host.program().forms().Get(m_name);
  if (!f) return;
  QString title = WindowTitle(m_host.program(), *f);
  if (windowTitle() != title) setWindowTitle(title);
  for (const Control& c : f->Controls())
    if (QWidget* w = control(c.name)) RefreshControlWidget(w, c);
  for (const MenuEntry& m : f->Menus())
    if (QAction* a = menuAction(m.name)) RefreshMenuAction(a, m, ToQt(m.caption));
  // Runs after the controls are refreshed, because the tab stop of a group depends on which option
  // is now on and visible.
  UpdateOptionStops();
  if (m_grid) m_grid->Sync();
}

// The event is refused, so the window stays open until the program acts on CloseWindow. Escape
// ends up here too when the window has no cancel button.
void FormWindow::closeEvent(QCloseEvent* e) {
  e->ignore();
  std::string name = m_name;
  m_host.Act([name](UserActions& a) { a.CloseWindow(name); });
}

}  // namespace vont
