/*
 * Keeps the cells row after row in one vector; Get, Set and Append check the range first.
 */
#include "state/string_table.h"

namespace vont {

namespace {
// Get returns a reference, so a read outside the table needs a text that outlives the call.
const std::string kEmpty;
}

const std::string& StringTable::Get(int r, int c) const {
  if (!InRange(r, c)) return kEmpty;
  return m_cells[std::size_t(r * m_cols + c)];
}

void StringTable::Set(int r, int c, std::string value) {
  if (InRange(r, c)) m_cells[std::size_t(r * m_cols + c)] = std::move(value);
}

void StringTable::Append(int r, int c, const std::string& more) {
  if (InRange(r, c)) m_cells[std::size_t(r * m_cols + c)] += more;
}

void StringTable::ClearRow(int r) {
  for (int c = 0; c < m_cols; ++c) Set(r, c, {});
}

void StringTable::Clear() {
  for (auto& cell : m_cells) cell.clear();
}

// A row outside the table still gives Cols() texts, all empty.
std::vector<std::string> StringTable::Row(int r) const {
  std::vector<std::string> out;
  for (int c = 0; c < m_cols; ++c) out.push_back(Get(r, c));
  return out;
}

}  // namespace vont
