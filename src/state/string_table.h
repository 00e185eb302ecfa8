#pragma once
#include <string>
#include <vector>

namespace vont {

// A fixed-size two-dimensional table of texts, indexes 0..rows-1 and 0..cols-1.
// A read outside it gives an empty text and a write outside it is dropped, so a
// file with more rows or fields than the table holds can never write past it.
class StringTable {
 public:
  StringTable() = default;
  StringTable(int rows, int cols) : m_rows(rows), m_cols(cols), m_cells(std::size_t(rows * cols)) {}

  int Rows() const { return m_rows; }
  int Cols() const { return m_cols; }
  bool InRange(int r, int c) const { return r >= 0 && r < m_rows && c >= 0 && c < m_cols; }
  const std::string& Get(int r, int c) const;
  void Set(int r, int c, std::string value);
  void Append(int r, int c, const std::string& more);
  void ClearRow(int r);
  void Clear();
  std::vector<std::string> Row(int r) const;

  bool operator==(const StringTable&) const = default;

 private:
  int m_rows = 0;
  int m_cols = 0;
  std::vector<std::string> m_cells;
};

}  // namespace vont
