// A secondary window finished from the keyboard, and where it opens.
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "form/events.h"
#include "ui/control_widgets.h"
#include "ui/form_window.h"

namespace vont {
namespace {

bool IsEnter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }
bool Plain(const QKeyEvent* k) {
  return !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier));
}

}  // namespace

void FormWindow::ChooseButtons(const Form& model) {
  QPushButton* first = nullptr;
  for (const Control& c : model.Controls()) {
    if (c.kind != ControlKind::CommandButton) continue;
    auto* b = qobject_cast<QPushButton*>(control(c.name));
    if (!b) continue;
    const QString caption = LabelText(c.caption).trimmed().toUpper();
    if (caption == QLatin1String("CANCEL") || caption == QLatin1String("CLOSE WINDOW") ||
        caption == QLatin1String("CLOSE")) {
      if (!m_cancel) m_cancel = b;
      continue;
    }
    if (caption == QLatin1String("OK") && !m_default) m_default = b;
    if (!first) first = b;
  }
  if (!m_default) m_default = first;
  if (m_default) m_default->setDefault(true);  // drawn as the default button
}

// Fields in reading order (line by line, left to right), the command buttons after them; a
// group of options is one stop (arrow keys move inside it). Controls without a place of their
// own follow in the order they were laid out.
void FormWindow::OrderTabs(const Form& model) {
  struct Stop {
    QWidget* w;
    bool button;
    int line, left, order;
  };
  std::vector<Stop> stops;
  int order = 0;
  for (const Control& c : model.Controls()) {
    QWidget* w = control(c.name);
    if (!w || c.kind == ControlKind::Label || c.kind == ControlKind::Frame) continue;
    const Geometry& g = c.geometry;
    const bool placed = g.width > 0 && g.height > 0;
    // Lines of the layout: controls whose middles are within a quarter inch stand on one line.
    stops.push_back({w, c.kind == ControlKind::CommandButton, placed ? (g.top + g.height / 2) / 360 : 1 << 20,
                     placed ? g.left : 0, order++});
  }
  if (m_grid) stops.push_back({m_grid, false, 1 << 21, 0, order++});
  std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
    if (a.button != b.button) return !a.button;
    if (a.line != b.line) return a.line < b.line;
    if (a.left != b.left) return a.left < b.left;
    return a.order < b.order;
  });
  for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1].w, stops[i].w);
  UpdateOptionStops();
}

// The option that is on takes the group's tab stop (the first one when none is on); the others
// take clicks only.
void FormWindow::UpdateOptionStops() {
  std::map<std::string, QRadioButton*> stop;
  for (const auto& [w, group] : m_groups) {
    auto* r = qobject_cast<QRadioButton*>(w);
    if (!r || !r->isVisibleTo(this)) continue;
    QRadioButton*& s = stop[group];
    if (!s || (r->isChecked() && !s->isChecked())) s = r;
  }
  for (const auto& [w, group] : m_groups) {
    const Qt::FocusPolicy want = stop[group] == w ? Qt::StrongFocus : Qt::ClickFocus;
    if (w->focusPolicy() != want) w->setFocusPolicy(want);
  }
}

bool FormWindow::BoxTakesEnter(const QWidget* w) const {
  for (const QWidget* at = w; at && at != this; at = at->parentWidget()) {
    const std::string name = at->objectName().toStdString();
    if (control(name) != at) continue;
    Event e;
    e.kind = EventKind::Enter;
    e.form = m_name;
    e.control = name;
    return m_host.program().handlers().Find(e) != nullptr;
  }
  return false;
}

void FormWindow::Press(QPushButton* b) {
  if (b && b->isEnabled() && b->isVisible()) b->click();
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
  if (IsEnter(e) && Plain(e)) {
    QWidget* focus = QApplication::focusWidget();
    auto* onButton = qobject_cast<QPushButton*>(focus);
    if (onButton && onButton->window() == this) Press(onButton);
    else if (!BoxTakesEnter(focus)) Press(m_default);  // a box of its own Enter has done its work
    e->accept();
    return;
  }
  if (e->key() == Qt::Key_Escape && Plain(e)) {
    if (m_cancel) Press(m_cancel);
    else close();
    e->accept();
    return;
  }
  QWidget::keyPressEvent(e);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* ev) {
  if (ev->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(ev);
  auto* w = qobject_cast<QWidget*>(watched);
  if (qobject_cast<QPlainTextEdit*>(watched)) {
    // Enter finishes the editor as its OK does; Shift+Enter still breaks the line.
    if (IsEnter(k) && Plain(k) && m_default) {
      Press(m_default);
      return true;
    }
    return false;
  }
  const int key = k->key();
  if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right) return false;
  if (QWidget* next = NeighbourOption(w, key)) {
    next->setFocus(Qt::TabFocusReason);
    const std::string form = m_name, name = next->objectName().toStdString();
    m_host.Act([form, name](UserActions& a) { a.SelectOption(form, name); });
  }
  return true;  // never out of the group
}

QWidget* FormWindow::NeighbourOption(const QWidget* from, int key) const {
  auto at = m_groups.find(const_cast<QWidget*>(from));
  if (at == m_groups.end()) return nullptr;
  const QPoint origin = from->mapTo(this, from->rect().center());
  QWidget* best = nullptr;
  long bestScore = std::numeric_limits<long>::max();
  for (const auto& [w, group] : m_groups) {
    if (w == from || group != at->second || !w->isVisibleTo(this) || !w->isEnabled()) continue;
    const QPoint p = w->mapTo(this, w->rect().center()) - origin;
    // Distance along the key's direction; a step aside counts double, so the same column wins.
    long along = 0, aside = 0;
    switch (key) {
      case Qt::Key_Down: along = p.y(), aside = p.x(); break;
      case Qt::Key_Up: along = -p.y(), aside = p.x(); break;
      case Qt::Key_Right: along = p.x(), aside = p.y(); break;
      default: along = -p.x(), aside = p.y(); break;
    }
    if (along <= 0) continue;
    const long score = along + 2 * std::labs(aside);
    if (score < bestScore) {
      bestScore = score;
      best = w;
    }
  }
  return best;
}

void FormWindow::CentreOver(const QWidget* owner) {
  adjustSize();
  QScreen* screen = owner ? owner->screen() : this->screen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const QRect over = owner && owner->isVisible() ? owner->frameGeometry() : area;
  // The frame the window system adds (title bar, borders) is kept inside the screen as well.
  // A window not shown yet has none so far: it will get one like its owner's.
  QSize frame = frameGeometry().size() - geometry().size();
  if (frame.isNull() && owner && owner->isVisible()) frame = owner->frameGeometry().size() - owner->geometry().size();
  QSize size = this->size().boundedTo(area.size() - frame);
  if (size != this->size()) resize(size);
  const QSize outer = size + frame;
  QPoint topLeft = over.center() - QPoint(outer.width() / 2, outer.height() / 2);
  topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
  topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
  move(topLeft);
}

}  // namespace vont
