#pragma once
#include <QAbstractTableModel>
#include <functional>

#include "form/grid.h"

namespace vont {

// The grid model of a window as a table for the view: cell texts and background colours (the
// view gives the tool tips). Read only; the view forwards clicks and keys to the program instead of editing.
class GridTableModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The grid is looked up on every use: its window may be unloaded and loaded again.
  using Source = std::function<const Grid*()>;
  explicit GridTableModel(Source source, QObject* parent = nullptr);

  const Grid* grid() const { return m_source(); }
  // Tells the view that the grid may have changed (its shape, texts or colours).
  void Refresh();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  Source m_source;
  int m_rows = 0, m_cols = 0;
};

}  // namespace vont
