#pragma once
#include <QTableView>
#include <functional>
#include <vector>

#include "ui/grid_table_model.h"

namespace vont {

// The grid on screen. It never edits a cell itself: printable keys, Backspace and Enter,
// clicks and double-clicks go to the program through the callbacks, and arrow keys ask
// for another current cell. After each event the view shows the grid model's current cell.
class GridView final : public QTableView {
  Q_OBJECT

 public:
  struct Callbacks {
    std::function<void(int key)> key;             // Windows-1252 code; 8 Backspace, 13 Enter
    std::function<void(int row, int col)> click;
    std::function<void(int row, int col)> dblClick;
    std::function<void(int row, int col)> select;  // arrow keys
  };

  GridView(GridTableModel* model, Callbacks callbacks, QWidget* parent = nullptr);

  GridTableModel* gridModel() const { return m_model; }
  // Texts, colours, widths (twips) and the current cell from the grid model.
  void Sync();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  GridTableModel* m_model;
  Callbacks m_cb;
  std::vector<int> m_widths;  // twips last applied
};

}  // namespace vont
