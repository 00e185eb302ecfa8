/*
 * Serves a table view from a grid that is looked up again on each call, while the row and column
 * counts it reports are cached. Only the constructor and Refresh update those counts, so Refresh
 * has to run after the grid changes shape.
 */
#include "ui/grid_table_model.h"

#include <QBrush>
#include <QFont>

#include "ui/qt_text.h"

namespace vont {

namespace {
constexpr int kFixedRowColor = 0xC0C0C0;  // the title row's face
}

GridTableModel::GridTableModel(Source source, QObject* parent) : QAbstractTableModel(parent), m_source(std::move(source)) {
  if (const Grid* g = grid()) {
    m_rows = g->Rows();
    m_cols = g->Cols();
  }
}

void GridTableModel::Refresh() {
  const Grid* g = grid();
  int rows = g ? g->Rows() : 0, cols = g ? g->Cols() : 0;
  // A new shape needs a full model reset, because the view holds indexes and sections for the old
  // counts. With the same shape dataChanged is enough, and the view keeps its current cell and
  // scroll position.
  if (rows != m_rows || cols != m_cols) {
    beginResetModel();
    m_rows = rows;
    m_cols = cols;
    endResetModel();
    return;
  }
  if (rows > 0 && cols > 0) emit dataChanged(index(0, 0), index(rows - 1, cols - 1));
}

int GridTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }
int GridTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_cols; }

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  const Grid* g = grid();
  if (!g || !index.isValid()) return {};
  int r = index.row(), c = index.column();
  bool fixed = r < g->FixedRows();
  switch (role) {
    case Qt::DisplayRole: return ToQt(g->Text(r, c));
    case Qt::BackgroundRole:
      // The title face only replaces the default colour; a title cell given its own colour keeps
      // it.
      if (fixed && g->Color(r, c) == Grid::kDefaultColor) return QBrush(ColorOf(kFixedRowColor));
      return QBrush(ColorOf(g->ShownColor(r, c)));
    case Qt::ForegroundRole: return QBrush(Qt::black);
    case Qt::TextAlignmentRole:
      return fixed ? QVariant(Qt::AlignCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
  }
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

}  // namespace vont
