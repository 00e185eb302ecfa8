/*
 * Builds the main window from a form model and afterwards copies the model's state onto the
 * widgets. Lay creates the controls and BuildMenus the actions, both kept in maps by name, and
 * Refresh walks the loaded form and updates what it finds in those maps. User input goes the other
 * way, through m_host.Act. A timer renews the status panels each second between refreshes. The
 * first Refresh with a loaded form also settles the window's size, and SavePlace writes nothing
 * before that.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "form/combo_fill.h"
#include "state/date_time.h"
#include "state/program_state.h"
#include "ui/control_widgets.h"
#include "ui/qt_text.h"

namespace vont {
namespace {

// The window's own surface: a click on it, outside every control, is a click on the background.
class Background final : public QWidget {
 public:
  Background(UiHost& host, QWidget* parent) : QWidget(parent), m_host(host) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override { Clicked(e); }
  // Qt delivers the second press of a double-click as this event, so both presses count as clicks.
  void mouseDoubleClickEvent(QMouseEvent* e) override { Clicked(e); }

 private:
  void Clicked(QMouseEvent* e) {
    // A press that a child widget ignores is passed up to this one; childAt keeps it from counting
    // as a click on the background.
    if (e->button() != Qt::LeftButton || childAt(e->position().toPoint())) return;
    m_host.Act([](UserActions& a) { a.Background(); });
  }
  UiHost& m_host;
};

QString MenuText(const MenuEntry& m) {
  QString t = ToQt(m.caption);
  // Qt menus show what follows a tab in the shortcut column. It is text only and binds no key.
  if (!m.shortcut.empty()) t += QLatin1Char('\t') + ToQt(m.shortcut);
  return t;
}

}  // namespace

MainWindow::MainWindow(UiHost& host, const Form& model) : m_host(host) {
  setObjectName(QString::fromLatin1(kName));
  Lay(model);
  BuildMenus(model);
  m_clock = new QTimer(this);
  connect(m_clock, &QTimer::timeout, this, [this] { UpdateClockPanels(); });
  m_clock->start(1000);
}

void MainWindow::Lay(const Form& model) {
  auto* client = new Background(m_host, this);
  client->setObjectName(QStringLiteral("client"));
  client->setFont(ControlFont(8.25));
  client->setAutoFillBackground(true);
  setCentralWidget(client);

  // A control the model does not have gives null and is left out, and its place in the layout
  // stays empty.
  auto add = [&](const std::string& name) -> QWidget* {
    const Control* c = model.Find(name);
    if (!c) return nullptr;
    QWidget* w = CreateControlWidget(*c, kName, m_host, client);
    m_controls[name] = w;
    return w;
  };
  // Labels stand in rows 0, 2 and 4, their boxes right below in rows 1, 3 and 5, on seven shared
  // columns.
  auto* header = new QGridLayout;
  header->setHorizontalSpacing(6);
  header->setVerticalSpacing(1);
  auto place = [&](const std::string& name, int row, int col, int span = 1) {
    if (QWidget* w = add(name)) header->addWidget(w, row, col, 1, span);
  };
  // Station identity.
  place(MainForm::kProcLabel, 0, 0);
  place(MainForm::kProcBox, 1, 0, 1);
  place(MainForm::kExpeditionLabel, 0, 1, 2);
  place(MainForm::kExpeditionBox, 1, 1, 2);
  place(MainForm::kVesselLabel, 0, 3, 2);
  place(MainForm::kVesselBox, 1, 3, 2);
  place(MainForm::kLegLabel, 0, 5);
  place(MainForm::kLegBox, 1, 5);
  place(MainForm::kEventLabel, 0, 6);
  place(MainForm::kEventBox, 1, 6);
  // Time and place of the cast at depth.
  place(MainForm::kDateTimeLabel, 2, 0, 2);
  place(MainForm::kDateBox, 3, 0);
  place(MainForm::kTimeBox, 3, 1);
  place(MainForm::kPositionLabel, 2, 2, 2);
  place(MainForm::kLatitudeBox, 3, 2);
  place(MainForm::kLongitudeBox, 3, 3);
  // Line, station, cast and cases.
  for (int i = 0; i < 7; ++i) {
    place(MainForm::kComboLabels.Name(i), 4, i);
    place(MainForm::kHeaderCombos.Name(i), 5, i);
  }
  // The buttons, to the right of the header.
  auto* buttons = new QGridLayout;
  buttons->setSpacing(4);
  for (int i = 0; i < 4; ++i)
    if (QWidget* w = add(MainForm::kButtons.Name(i))) {
      w->setMinimumWidth(TwipsToPixels(1100, logicalDpiX()));
      // A click leaves the keyboard where it was (the grid, at the rosette); Tab still reaches them.
      w->setFocusPolicy(Qt::TabFocus);
      // Two by two: buttons 0 and 1 in the upper row, 2 and 3 in the lower; button 2 goes to row
      // 1, column 0.
      buttons->addWidget(w, i / 2, i % 2);
    }
  auto* top = new QHBoxLayout;
  top->addLayout(header, 1);
  top->addSpacing(12);
  top->addLayout(buttons);
  top->setAlignment(buttons, Qt::AlignTop);

  auto* model_ = new GridTableModel(
      [this]() -> const Grid* {
        const Form* f = m_host.program().forms().Get(kName);
        // Null while the form is not loaded; the table model and the view both take that as no
        // grid.
        return f ? f->grid() : nullptr;
      },
      this);
  GridView::Callbacks cb;
  cb.key = [this](int k) { m_host.Act([k](UserActions& a) { a.GridKey(k); }); };
  cb.click = [this](int r, int c) { m_host.Act([r, c](UserActions& a) { a.GridClick(r, c); }); };
  cb.dblClick = [this](int r, int c) { m_host.Act([r, c](UserActions& a) { a.GridDblClick(r, c); }); };
  cb.select = [this](int r, int c) { m_host.Act([r, c](UserActions& a) { a.GridSelect(r, c); }); };
  m_grid = new GridView(model_, std::move(cb), client);
  m_grid->setObjectName(QString::fromLatin1(kGridName));
  m_grid->setFont(ControlFont(8.25));

  auto* root = new QVBoxLayout(client);
  root->setContentsMargins(8, 6, 8, 4);
  root->addLayout(top);
  root->addSpacing(6);
  root->addWidget(m_grid, 1);

  for (int i = 0; i < 5; ++i) {
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setFont(ControlFont(8.25));
    // Only the first panel stretches and takes the spare width; the others stand at the right.
    if (i == 0) statusBar()->addWidget(l, 1);
    else statusBar()->addPermanentWidget(l);
    m_panels.push_back(l);
  }
  statusBar()->setSizeGripEnabled(false);
}

// Adds the entries under one parent in the model's order and calls itself for each submenu. A null
// menu stands for the menu bar, whose entries have an empty parent.
void MainWindow::AddMenuEntries(QMenu* menu, const Form& model, const std::string& parent) {
  for (const MenuEntry& m : model.Menus()) {
    if (m.parent != parent) continue;
    std::string name = m.name;
    bool hasChildren = false;
    // An entry is a submenu when some other entry names it as parent.
    for (const MenuEntry& k : model.Menus()) hasChildren = hasChildren || k.parent == name;
    QAction* a = nullptr;
    if (hasChildren) {
      QMenu* sub = menu ? menu->addMenu(MenuText(m)) : menuBar()->addMenu(MenuText(m));
      sub->setObjectName(QString::fromStdString(name));
      // Opening a menu is its Click, as on the old desktop.
      connect(sub, &QMenu::aboutToShow, this, [this, name] { m_host.Act([name](UserActions& u) { u.Menu(name); }); });
      AddMenuEntries(sub, model, name);
      // A submenu is recorded by its own action, so Refresh can treat it like a plain entry.
      a = sub->menuAction();
    } else {
      a = menu ? menu->addAction(MenuText(m)) : menuBar()->addAction(MenuText(m));
      connect(a, &QAction::triggered, this, [this, name] { m_host.Act([name](UserActions& u) { u.Menu(name); }); });
    }
    a->setObjectName(QString::fromStdString(name));
    m_actions[name] = a;
  }
}

void MainWindow::BuildMenus(const Form& model) {
  // Collected before the clear, which takes the menus off the bar without deleting them. Direct
  // children are enough, since nested menus are deleted with the menu that owns them.
  const auto old = menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
  menuBar()->clear();
  for (QMenu* m : old) m->deleteLater();  // a menu's own click may still be running
  // The old pointers must not outlive their actions; AddMenuEntries fills the map again.
  m_actions.clear();
  AddMenuEntries(nullptr, model, "");
}

QWidget* MainWindow::control(const std::string& name) const {
  auto it = m_controls.find(name);
  return it == m_controls.end() ? nullptr : it->second;
}

QAction* MainWindow::menuAction(const std::string& name) const {
  auto it = m_actions.find(name);
  return it == m_actions.end() ? nullptr : it->second;
}

QLabel* MainWindow::statusPanel(int index) const {
  return index >= 0 && index < int(m_panels.size()) ? m_panels[std::size_t(index)] : nullptr;
}

void MainWindow::Refresh() {
  const Form* f = m_host.program().forms().Get(kName);
  if (!f) return;
  // The caption, and the desktop's mark of a log not saved yet ("*" where "[*]" stands).
  QString title = ToQt(f->caption) + QStringLiteral("[*]");
  // Values are compared before they are set, here and below, so that a Refresh with nothing new
  // causes no repainting. The title goes first because Qt needs the "[*]" in it to show the
  // modified mark.
  if (windowTitle() != title) setWindowTitle(title);
  const bool unsaved = !m_host.program().state().LogSaved;
  if (isWindowModified() != unsaved) setWindowModified(unsaved);
  QPalette pal = centralWidget()->palette();
  if (pal.color(QPalette::Window) != ColorOf(f->backColor)) {
    pal.setColor(QPalette::Window, ColorOf(f->backColor));
    centralWidget()->setPalette(pal);
  }
  for (const Control& c : f->Controls())
    if (QWidget* w = control(c.name)) RefreshControlWidget(w, c);
  for (const MenuEntry& m : f->Menus())
    if (QAction* a = menuAction(m.name)) RefreshMenuAction(a, m, MenuText(m));
  UpdateClockPanels();
  // Comes before the first sizing, which reads the column widths that Sync applies.
  m_grid->Sync();
  // Done once, while the grid still has its natural size; SetGrows comes after the measuring, or
  // the stretched widths would become the minimum.
  if (!m_sized) {
    m_sized = true;
    int w = 2 * m_grid->frameWidth() + 24;
    for (int c = 0; c < m_grid->model()->columnCount(); ++c) w += m_grid->columnWidth(c);
    int h = 2 * m_grid->frameWidth() + m_grid->model()->rowCount() * m_grid->rowHeight(0) + 4;
    // The caps keep a large grid from forcing a large window: a natural size of 1250 by 400 gives
    // a minimum of 1000 by 300, and the grid scrolls below its own size.
    m_grid->setMinimumSize(std::min(w, 1000), std::min(h, 300));
    if (!RestorePlace()) resize(sizeHint().expandedTo(QSize(w + 16, h + 200)));
    m_grid->SetGrows(true);
    m_grid->setFocus();
  }
}

void MainWindow::UpdateClockPanels() {
  const Form* f = m_host.program().forms().Get(kName);
  DateTime now{m_host.program().cx().clock.NowLocalSeconds()};
  // Panels 2 and 3 show the computer's date and time unless the program puts a text there.
  const char* patterns[2] = {"MM/DD/YYYY", "Short Time"};
  // Panel index 1 takes the first pattern and index 2 the second. With no form loaded the text
  // counts as empty, so date and time still show.
  for (std::size_t i = 1; i <= 2 && i < m_panels.size(); ++i) {
    std::string own = f && i < f->statusPanels.size() ? f->statusPanels[i] : std::string();
    QString t = ToQt(own.empty() ? FormatDate(now, patterns[i - 1]) : own);
    if (m_panels[i]->text() != t) m_panels[i]->setText(t);
  }
  if (f && !m_panels.empty()) {
    QString t = FirstPanelText(*f);
    if (m_panels[0]->text() != t) m_panels[0]->setText(t);
  }
  // The last two panels have no text to fall back on: an empty one is shown empty.
  for (std::size_t i : {std::size_t(3), std::size_t(4)}) {
    if (!f || i >= f->statusPanels.size() || i >= m_panels.size()) continue;
    QString t = ToQt(f->statusPanels[i]);
    if (m_panels[i]->text() != t) m_panels[i]->setText(t);
  }
}

// Status messages belong to their station: a text the program left from the station before is
// not shown once another station is on screen, until the program writes a new one.
QString MainWindow::FirstPanelText(const Form& f) {
  // Not a plain getter: each call remembers the station and the program's text, and the next call
  // is judged against them.
  const std::string own = f.statusPanels.empty() ? std::string() : f.statusPanels[0];
  const std::string& station = m_host.program().state().OrderOccStr;
  if (station != m_station) {
    // With "Saved" shown at station 12, a change to 13 with "Saved" still there makes it stale and
    // the panel goes empty. A text that changed together with the station is new and is shown, and
    // the very first station makes nothing stale.
    m_stale = !m_station.empty() && own == m_lastPanel && !own.empty();
    m_stalePanel = own;
    m_station = station;
    m_note.clear();
  }
  if (m_stale && own != m_stalePanel) m_stale = false;
  m_lastPanel = own;
  // The note stands only while the program's text is the one it was put over. Once that changes
  // the note is dropped for good and does not return with the old text.
  if (!m_note.isEmpty() && own == m_noteOver) return m_note;
  m_note.clear();
  return m_stale ? QString() : ToQt(own);
}

void MainWindow::ShowNote(const QString& note) {
  const Form* f = m_host.program().forms().Get(kName);
  if (!f) return;
  // Called for its effect: a change of station not yet noticed would otherwise be found by the
  // next update, which would clear the new note at once.
  FirstPanelText(*f);  // the station the note is for
  m_note = note;
  m_noteOver = f->statusPanels.empty() ? std::string() : f->statusPanels[0];
  UpdateClockPanels();
}

// False when no file is set, nothing was kept or Qt refuses the stored geometry; Refresh then
// works out a size itself.
bool MainWindow::RestorePlace() {
  if (m_placeFile.isEmpty()) return false;
  QSettings settings(m_placeFile, QSettings::IniFormat);
  const QByteArray place = settings.value(QStringLiteral("MainWindow/geometry")).toByteArray();
  return !place.isEmpty() && restoreGeometry(place);
}

void MainWindow::SavePlace() const {
  // Before the first sizing the window has only a default size, which must not replace the stored
  // place.
  if (m_placeFile.isEmpty() || !m_sized) return;
  QSettings settings(m_placeFile, QSettings::IniFormat);
  settings.setValue(QStringLiteral("MainWindow/geometry"), saveGeometry());
}

void MainWindow::hideEvent(QHideEvent* e) {
  // Saved on hiding, because closeEvent refuses each close and so cannot tell when the window
  // really goes.
  SavePlace();
  QMainWindow::hideEvent(e);
}

void MainWindow::closeEvent(QCloseEvent* e) {
  // The window closes only through File, Exit.
  e->ignore();
  m_host.Act([](UserActions& a) { a.Menu("mnuExit"); });
}

}  // namespace vont
