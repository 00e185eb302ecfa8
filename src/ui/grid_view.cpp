#include "ui/grid_view.h"

#include <QHeaderView>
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
    opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QStyledItemDelegate::paint(painter, opt, index);
    if (index == m_view->currentIndex()) {
      painter->save();
      QPen pen(Qt::black);
      pen.setWidth(2);
      painter->setPen(pen);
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
  verticalHeader()->setDefaultSectionSize(TwipsToPixels(255, logicalDpiY()));
  horizontalHeader()->setMinimumSectionSize(4);
  setFocusPolicy(Qt::StrongFocus);
  Sync();
}

void GridView::Sync() {
  m_model->Refresh();
  const Grid* g = m_model->grid();
  if (!g) return;
  m_widths.resize(std::size_t(g->Cols()), -1);
  for (int c = 0; c < g->Cols(); ++c) {
    int tw = g->ColWidth(c);
    if (m_widths[std::size_t(c)] == tw) continue;
    m_widths[std::size_t(c)] = tw;
    setColumnWidth(c, TwipsToPixels(tw, logicalDpiX()));
  }
  QModelIndex cur = m_model->index(g->Row(), g->Col());
  if (cur.isValid() && cur != currentIndex()) {
    selectionModel()->setCurrentIndex(cur, QItemSelectionModel::NoUpdate);
    scrollTo(cur);
  }
  viewport()->update();
}

void GridView::keyPressEvent(QKeyEvent* e) {
  const Grid* g = m_model->grid();
  if (!g) return;
  Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  int r = g->Row(), c = g->Col();
  int top = std::min(g->FixedRows(), g->Rows() - 1), bottom = g->Rows() - 1, last = g->Cols() - 1;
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
  for (unsigned char ch : chars) {
    if (ch < 32) continue;
    any = true;
    if (m_cb.key) m_cb.key(int(ch));
  }
  if (!any) e->ignore();
}

void GridView::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  QModelIndex i = indexAt(e->position().toPoint());
  if (i.isValid() && m_cb.click) m_cb.click(i.row(), i.column());
}

void GridView::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  QModelIndex i = indexAt(e->position().toPoint());
  if (i.isValid() && m_cb.dblClick) m_cb.dblClick(i.row(), i.column());
}

void GridView::mouseMoveEvent(QMouseEvent*) {}
void GridView::mouseReleaseEvent(QMouseEvent*) {}

}  // namespace vont
