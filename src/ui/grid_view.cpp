/*
 * Draws the grid and turns keys and clicks into callbacks, without moving the current cell itself.
 * What the program changes comes back through Sync, which refreshes the model, takes over the
 * column widths and then the current cell. ApplySizes turns the cached twips into pixels and, once
 * SetGrows is on, stretches columns, rows and font to the room there is. From then on each resize
 * runs it again.
 */
#include "ui/grid_view.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "ui/qt_text.h"

namespace vont {
namespace {

// Paints cells in their own colours (never the selection colour) and frames the current cell.
class CellDelegate final : public QStyledItemDelegate {
 public:
  explicit CellDelegate(QTableView* view) : QStyledItemDelegate(view), m_view(view) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt(option);
    // Without these two states the base class paints no highlight over the cell's own colour; the
    // frame below marks the current cell instead.
    opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QStyledItemDelegate::paint(painter, opt, index);
    if (index == m_view->currentIndex()) {
      painter->save();
      QPen pen(Qt::black);
      pen.setWidth(2);
      painter->setPen(pen);
      // A pen two pixels wide straddles the line it draws, so the rectangle is moved in by one
      // pixel to keep the frame inside its own cell.
      painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
      painter->restore();
    }
  }

 private:
  QTableView* m_view;
};

}  // namespace

GridView::GridView(GridTableModel* model, Callbacks callbacks, QWidget* parent)
    : QTableView(parent), m_model(model), m_cb(std::move(callbacks)) {
  // Has to come before Sync, which uses the selection model that setModel creates.
  setModel(model);
  setItemDelegate(new CellDelegate(this));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setCornerButtonEnabled(false);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // 1440 twips make an inch, so 255 twips are 17 pixels at 96 dpi. ApplySizes scales from this
  // height, not from the present one.
  m_baseRowHeight = TwipsToPixels(255, logicalDpiY());
  verticalHeader()->setDefaultSectionSize(m_baseRowHeight);
  horizontalHeader()->setMinimumSectionSize(4);
  setFocusPolicy(Qt::StrongFocus);
  Sync();
}

void GridView::Sync() {
  m_model->Refresh();
  const Grid* g = m_model->grid();
  if (!g) return;
  bool changed = m_widths.size() != std::size_t(g->Cols());
  // -1 marks a column whose width has not been taken over yet.
  m_widths.resize(std::size_t(g->Cols()), -1);
  for (int c = 0; c < g->Cols(); ++c) {
    int tw = g->ColWidth(c);
    if (m_widths[std::size_t(c)] == tw) continue;
    m_widths[std::size_t(c)] = tw;
    changed = true;
  }
  if (changed) ApplySizes();
  QModelIndex cur = m_model->index(g->Row(), g->Col());
  // Moved only when it differs, so a Sync with the same current cell does not undo the user's
  // scrolling. NoUpdate leaves the selection alone.
  if (cur.isValid() && cur != currentIndex()) {
    selectionModel()->setCurrentIndex(cur, QItemSelectionModel::NoUpdate);
    scrollTo(cur);
  }
  viewport()->update();
}

void GridView::SetGrows(bool on) {
  m_grows = on;
  // The font before any growth. ApplySizes multiplies this one, so repeated resizes do not add up;
  // a font set on the view later is overwritten by the next ApplySizes.
  m_baseFont = font();
  ApplySizes();
}

void GridView::resizeEvent(QResizeEvent* e) {
  QTableView::resizeEvent(e);
  if (m_grows) ApplySizes();
}

void GridView::ApplySizes() {
  const int dpi = logicalDpiX();
  int natural = 0;
  for (int tw : m_widths) natural += TwipsToPixels(std::max(tw, 0), dpi);
  const int rows = model() ? model()->rowCount() : 0;
  double wide = 1.0, high = 1.0;
  if (m_grows && natural > 0 && rows > 0) {
    // The maximum viewport size leaves scroll bars out, so a bar that comes or goes does not
    // change the scale and start another round of resizing.
    const int room = maximumViewportSize().width() - 2;
    wide = std::max(1.0, double(room) / natural);
    // 25 rows of 17 pixels need 425; in a viewport 852 high that gives 850 / 425 = 2.0. The factor
    // stays between 1 and 3.
    high = std::clamp(double(maximumViewportSize().height() - 2) / (rows * m_baseRowHeight), 1.0, 3.0);
  }
  m_widthScale = wide;
  // Text grows with the cells, as far as both their width and height allow.
  if (m_grows) {
    QFont f = m_baseFont;
    // The smallest factor wins: with wide 1.5 and high 2.0 a font of 8.25 points becomes 12.375,
    // and no font grows beyond 1.6 times.
    f.setPointSizeF(m_baseFont.pointSizeF() * std::min({wide, high, 1.6}));
    if (font() != f) setFont(f);
    const int rowHeight = int(m_baseRowHeight * high);
    if (verticalHeader()->defaultSectionSize() != rowHeight) verticalHeader()->setDefaultSectionSize(rowHeight);
  }
  // Each column in proportion; the rounding left over goes to the last one, so the columns
  // fill the view exactly.
  int used = 0;
  const int target = int(natural * wide);
  for (std::size_t c = 0; c < m_widths.size(); ++c) {
    int px = int(TwipsToPixels(std::max(m_widths[c], 0), dpi) * wide);
    // Three columns of 10 pixels at scale 1.25 have a target of 37; the first two are cut to 12
    // each, and the last gets 37 - 24 = 13. At scale 1 the last column keeps its own width.
    if (c + 1 == m_widths.size() && wide > 1.0) px = std::max(px, target - used);
    used += px;
    if (columnWidth(int(c)) != px) setColumnWidth(int(c), px);
  }
}

QString GridView::CutOffText(const QModelIndex& index) const {
  const QString text = index.isValid() ? index.data().toString() : QString();
  // The room a cell's text has: its width less the item's margins on both sides.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  return !text.isEmpty() && fontMetrics().horizontalAdvance(text) > visualRect(index).width() - 2 * margin ? text
                                                                                                         : QString();
}

bool GridView::viewportEvent(QEvent* e) {
  if (e->type() != QEvent::ToolTip) return QTableView::viewportEvent(e);
  auto* help = static_cast<QHelpEvent*>(e);
  const QModelIndex at = indexAt(help->pos());
  const QString tip = CutOffText(at);
  if (tip.isEmpty()) QToolTip::hideText();
  else QToolTip::showText(help->globalPos(), tip, viewport(), visualRect(at));
  // Handled here in full, so the base class does not ask the model for a tool tip of its own.
  return true;
}

void GridView::keyPressEvent(QKeyEvent* e) {
  const Grid* g = m_model->grid();
  if (!g) return;
  // Shift and the keypad flag are masked out: Shift with an arrow moves like the arrow alone, and
  // capitals and keypad digits reach the text part below.
  Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  int r = g->Row(), c = g->Col();
  // Keys cannot reach the title rows, unless the grid has no other rows.
  int top = std::min(g->FixedRows(), g->Rows() - 1), bottom = g->Rows() - 1, last = g->Cols() - 1;
  // One row less than fits, so a row of the old page stays in sight: 340 pixels with rows of 17
  // give 20 - 1 = 19. The inner max guards the division against a row height of 0.
  int page = std::max(1, viewport()->height() / std::max(1, rowHeight(0)) - 1);
  auto move = [&](int row, int col) {
    if (m_cb.select) m_cb.select(std::clamp(row, top, bottom), std::clamp(col, 0, last));
  };
  if (mods == Qt::NoModifier || mods == Qt::KeypadModifier) {
    switch (e->key()) {
      case Qt::Key_Up: move(r - 1, c); return;
      case Qt::Key_Down: move(r + 1, c); return;
      case Qt::Key_Left: move(r, c - 1); return;
      case Qt::Key_Right: move(r, c + 1); return;
      case Qt::Key_PageUp: move(r - page, c); return;
      case Qt::Key_PageDown: move(r + page, c); return;
      case Qt::Key_Home: move(r, 0); return;
      case Qt::Key_End: move(r, last); return;
      case Qt::Key_Return:
      // Enter, Backspace and Escape are sent by their codes here, because the loop over the typed
      // text drops everything below 32.
      case Qt::Key_Enter:
        if (m_cb.key) m_cb.key(13);
        return;
      case Qt::Key_Backspace:
        if (m_cb.key) m_cb.key(8);
        return;
      case Qt::Key_Escape:
        if (m_cb.key) m_cb.key(27);
        return;
      default: break;
    }
  }
  if (mods != Qt::NoModifier) {
    e->ignore();
    return;
  }
  std::string chars = FromQt(e->text());
  bool any = false;
  // Unsigned, so that a byte such as 0xFC is passed on as 252 and not as -4.
  for (unsigned char ch : chars) {
    if (ch < 32) continue;
    any = true;
    if (m_cb.key) m_cb.key(int(ch));
  }
  // A key that typed nothing is left to the parent widget.
  if (!any) e->ignore();
}

void GridView::mousePressEvent(QMouseEvent* e) {
  // The base class is not called, so a click does not move the current cell by itself; Sync does
  // that once the program has chosen one.
  if (e->button() != Qt::LeftButton) return;
  QModelIndex i = indexAt(e->position().toPoint());
  if (i.isValid() && m_cb.click) m_cb.click(i.row(), i.column());
}

void GridView::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  QModelIndex i = indexAt(e->position().toPoint());
  if (i.isValid() && m_cb.dblClick) m_cb.dblClick(i.row(), i.column());
}

// Empty on purpose: the base class could change the current cell when the mouse is dragged.
void GridView::mouseMoveEvent(QMouseEvent*) {}
void GridView::mouseReleaseEvent(QMouseEvent*) {}

}  // namespace vont
