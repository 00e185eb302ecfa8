/*
 * Stores a table's texts and colours in two flat arrays, row after row, with the current cell and
 * selection end beside them. Reshape sets the size and resets both arrays; cell positions passed
 * in later are range-checked or clamped against it.
 */
#include "form/grid.h"

#include <algorithm>

namespace vont {

namespace {
// Text returns a reference, so a read outside the grid needs a string that outlives the call.
const std::string kEmpty;
}

void Grid::Reshape(int rows, int cols) {
  m_rows = std::max(rows, 0);
  m_cols = std::max(cols, 0);
  // Cell (2, 1) of a grid with 4 columns lies at 2 * 4 + 1 = 9.
  m_text.assign(std::size_t(m_rows * m_cols), std::string());
  m_color.assign(std::size_t(m_rows * m_cols), kDefaultColor);
  m_widths.assign(std::size_t(m_cols), 600);
  m_row = m_col = m_selRow = m_selCol = 0;
}

const std::string& Grid::Text(int r, int c) const { return InRange(r, c) ? m_text[Index(r, c)] : kEmpty; }

void Grid::SetText(int r, int c, std::string text) {
  if (InRange(r, c)) m_text[Index(r, c)] = std::move(text);
}

int Grid::Color(int r, int c) const { return InRange(r, c) ? m_color[Index(r, c)] : kDefaultColor; }

int Grid::ShownColor(int r, int c) const {
  int v = Color(r, c);
  return v == kDefaultColor ? kWhite : v;
}

void Grid::SetColor(int r, int c, int color) {
  if (InRange(r, c)) m_color[Index(r, c)] = color;
}

bool Grid::HasOwnColor(int r, int c) const {
  int v = Color(r, c);
  return v != kDefaultColor && v != kWhite && v != kLightGrey;
}

void Grid::SetCurrent(int r, int c) {
  // The inner max keeps the upper bound at 0 for a grid without rows, as clamp needs bounds in
  // order.
  m_row = std::clamp(r, 0, std::max(m_rows - 1, 0));
  m_col = std::clamp(c, 0, std::max(m_cols - 1, 0));
  m_selRow = m_row;
  m_selCol = m_col;
}

void Grid::SetSelectionEnd(int r, int c) {
  m_selRow = std::clamp(r, 0, std::max(m_rows - 1, 0));
  m_selCol = std::clamp(c, 0, std::max(m_cols - 1, 0));
}

int Grid::ColWidth(int c) const { return (c >= 0 && c < m_cols) ? m_widths[std::size_t(c)] : 0; }

void Grid::SetColWidth(int c, int twips) {
  if (c >= 0 && c < m_cols) m_widths[std::size_t(c)] = twips;
}

}  // namespace vont
