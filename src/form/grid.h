#pragma once
#include <string>
#include <vector>

namespace vont {

constexpr int kWhite = 0xFFFFFF;
constexpr int kLightGrey = 0xE0E0E0;
constexpr int kLightGreen = 0x80FF80;
constexpr int kLightCyan = 0xFFFFC0;

// The grid control: a table of cell texts and background colours with a current cell,
// a selection end, column widths (twips), fixed rows and a tool tip. Colour values are
// written &HBBGGRR. A cell never painted has the default colour (shown white).
class Grid {
 public:
  static constexpr int kDefaultColor = -1;

  Grid() = default;
  Grid(int rows, int cols) { Reshape(rows, cols); }

  void Reshape(int rows, int cols);
  int Rows() const { return m_rows; }
  int Cols() const { return m_cols; }
  bool InRange(int r, int c) const { return r >= 0 && r < m_rows && c >= 0 && c < m_cols; }

  // Cell access; outside the grid a read is empty and a write is dropped.
  const std::string& Text(int r, int c) const;
  void SetText(int r, int c, std::string text);
  int Color(int r, int c) const;          // kDefaultColor when never painted
  int ShownColor(int r, int c) const;     // the colour on screen (white for the default)
  void SetColor(int r, int c, int color);
  bool HasOwnColor(int r, int c) const;   // painted with something other than white or the banding grey

  // Current cell and selection end; setting the current cell moves the selection end with it.
  int Row() const { return m_row; }
  int Col() const { return m_col; }
  void SetCurrent(int r, int c);
  void SetRow(int r) { SetCurrent(r, m_col); }
  void SetCol(int c) { SetCurrent(m_row, c); }
  int SelRow() const { return m_selRow; }
  int SelCol() const { return m_selCol; }
  void SetSelectionEnd(int r, int c);
  // Text and colour of the current cell.
  const std::string& CurrentText() const { return Text(m_row, m_col); }
  void SetCurrentText(std::string t) { SetText(m_row, m_col, std::move(t)); }
  int CurrentColor() const { return Color(m_row, m_col); }
  void SetCurrentColor(int color) { SetColor(m_row, m_col, color); }

  int FixedRows() const { return m_fixedRows; }
  void SetFixedRows(int n) { m_fixedRows = n; }
  int ColWidth(int c) const;
  void SetColWidth(int c, int twips);
  const std::string& ToolTip() const { return m_tooltip; }
  void SetToolTip(std::string t) { m_tooltip = std::move(t); }

 private:
  std::size_t Index(int r, int c) const { return std::size_t(r * m_cols + c); }
  int m_rows = 0, m_cols = 0, m_fixedRows = 1;
  std::vector<std::string> m_text;
  std::vector<int> m_color;
  std::vector<int> m_widths;
  int m_row = 0, m_col = 0, m_selRow = 0, m_selCol = 0;
  std::string m_tooltip;
};

}  // namespace vont
