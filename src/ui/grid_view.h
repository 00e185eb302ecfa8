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
  // The columns (and the rows, up to three times, and the text) grow with the view beyond the
  // grid's own widths, in proportion; never smaller than those.
  void SetGrows(bool on);
  // The tool tip of a cell: its text where the cell cuts it off, else empty.
  QString CutOffText(const QModelIndex& index) const;
  // What the grid is drawn larger than its own widths (1 at its own size).
  double widthScale() const { return m_widthScale; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  // The tool tip is the text of the cell under the mouse where the cell cuts it off.
  bool viewportEvent(QEvent* e) override;

 private:
  GridTableModel* m_model;
  Callbacks m_cb;
  void ApplySizes();

  std::vector<int> m_widths;  // twips last applied
  bool m_grows = false;
  double m_widthScale = 1.0;
  int m_baseRowHeight = 0;
  QFont m_baseFont;
};

}  // namespace vont
