/*
 * Looks through the station on screen for entries that contradict each other and returns them as
 * findings, without changing the grid. CheckStation runs one check after another over the rows up
 * to LastBottleRow; each check appends to the same list through Add, which puts the row prefix
 * before the text. Repeats serves the checks that look for one text in several rows, flasks and
 * DIC numbers, while SampleNumbers compares by numeric value. A final sort brings the findings
 * into row order.
 */
#include "samplelog/check_log.h"

#include <algorithm>
#include <map>

#include "samplelog/sample_log_grid.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

std::string Two(int row) { return Format(row, "00"); }

// Gives "row 09" for one row and "rows 09, 12" for several.
std::string RowList(const std::vector<int>& rows) {
  std::string s = rows.size() == 1 ? "row " : "rows ";
  for (std::size_t i = 0; i < rows.size(); ++i) s += (i ? ", " : "") + Two(rows[i]);
  return s;
}

void Add(std::vector<Finding>& out, int row, int col, const std::string& what) {
  out.push_back({row, col, RowPrefix(row) + what});
}

// A value that is in more than one row: one finding at its first row, naming the others.
void Repeats(std::vector<Finding>& out, int col, const std::string& what,
             const std::vector<std::pair<int, std::string>>& values) {
  std::map<std::string, std::vector<int>> rows;
  // The map sorts its keys as text, so this list keeps the values in the order in which they first
  // appear.
  std::vector<std::string> order;
  for (const auto& [r, v] : values) {
    auto& list = rows[v];
    if (list.empty()) order.push_back(v);
    // Counts a row once for each value: a DIC cell "231/231" gives a single row and no finding.
    // Looking at the last entry is enough because callers pass the values in row order.
    if (list.empty() || list.back() != r) list.push_back(r);
  }
  for (const std::string& v : order) {
    const std::vector<int>& list = rows[v];
    if (list.size() < 2) continue;
    // Flask 105 in rows 5, 9 and 12 gives one finding at row 5 that names rows 09, 12.
    Add(out, list[0], col, what + " " + v + " is also in " + RowList({list.begin() + 1, list.end()}));
  }
}

void FlasksAndTemperatures(const Grid& g, int last, std::vector<Finding>& out) {
  std::vector<std::pair<int, std::string>> flasks;
  bool keyed = false;
  // Searches all 24 rows, not just those up to last. Until a temperature is found, a flask without
  // one is no finding; the check for repeated flasks runs regardless.
  for (int r = 1; r <= 24; ++r) keyed = keyed || !Trim(g.Text(r, kO2T)).empty();
  for (int r = 1; r <= last; ++r) {
    const std::string flask = Trim(g.Text(r, kFlask)), temp = Trim(g.Text(r, kO2T));
    if (!flask.empty()) flasks.push_back({r, flask});
    if (!keyed) continue;
    if (!flask.empty() && temp.empty()) Add(out, r, kO2T, "flask " + flask + " has no draw temperature");
    if (flask.empty() && !temp.empty()) Add(out, r, kFlask, "draw temperature " + temp + " has no flask");
  }
  Repeats(out, kFlask, "flask", flasks);
}

// The sample-number columns and how a finding names them.
std::string ColumnName(const Grid& g, int c) {
  switch (c) {
    case kSample: return "Sample";
    case kSalt: return "Salt";
    case kNuts: return "Nuts";
    case kChl: return "Chl";
    case kPhyto: return "Phyto";
    default: {
      std::string title = Trim(g.Text(0, c));
      return title.empty() ? "column " + std::to_string(c) : title;
    }
  }
}

// Sample numbers of a column: each once, and rising down the rows wherever the Niskin
// numbers of the two bottles rise (bottles are tripped in order and numbered in that order).
void SampleNumbers(const Grid& g, int last, int c, std::vector<Finding>& out) {
  const std::string name = ColumnName(g, c);
  std::vector<std::pair<int, std::string>> values;
  std::map<double, int> firstRow;
  int prevRow = 0;
  for (int r = 1; r <= last; ++r) {
    const std::string v = Trim(g.Text(r, c));
    if (v.empty() || !IsNumeric(v)) continue;
    values.push_back({r, v});
    const double n = Val(v);
    // emplace keeps the first row of a number, so a third occurrence also points to the first.
    // Keys are numeric values, so "12" and "12.0" count as the same number.
    auto [it, fresh] = firstRow.emplace(n, r);
    if (!fresh) {
      Add(out, r, c, name + " " + v + " repeats row " + Two(it->second));
    } else if (prevRow) {
      const std::string nisk = Trim(g.Text(r, kNiskin)), prevNisk = Trim(g.Text(prevRow, kNiskin));
      const std::string prev = Trim(g.Text(prevRow, c));
      if (IsNumeric(nisk) && IsNumeric(prevNisk) && Val(nisk) > Val(prevNisk) && n <= Val(prev))
        Add(out, r, c, name + " " + v + " is not above " + prev + " of row " + Two(prevRow));
    }
    // Moves on even after a finding, so each number is measured against the nearest numbered row
    // above it. With rising Niskin numbers and samples 101, 99, 100, only 99 is reported, since
    // 100 is above 99.
    prevRow = r;
  }
}

// The comment entry of a scheme that draws no samples, or nothing.
std::string NoSamplesScheme(const std::string& comment) {
  std::size_t start = 0;
  while (start <= comment.size()) {
    std::size_t semi = comment.find(';', start);
    const std::string entry = Upper(Trim(comment.substr(start, semi == std::string::npos ? std::string::npos : semi - start)));
    // EXTRA must match as a whole entry, because "EXTRAS" is a scheme that draws all samples.
    // MISTRIP may stand anywhere in its entry.
    if (entry == "EXTRA" || entry == "SKIP" || entry == "O2 TEST" || Contains(entry, "MISTRIP") ||
        Contains(entry, "NO SAMPLES"))
      return entry;
    if (semi == std::string::npos) break;
    start = semi + 1;
  }
  return {};
}

void SamplesOnEmptyBottles(const Grid& g, int last, std::vector<Finding>& out) {
  // Indexed by c - kFlask, so the order must follow the grid columns from kFlask to kDIC. Columns
  // after kDIC take their name from the title row.
  static const char* const kSampleColumns[] = {"Flask", "O2 T", "Salt", "Nuts", "Chl", "Phyto", "Prodo", "DIC"};
  for (int r = 1; r <= last; ++r) {
    const std::string scheme = NoSamplesScheme(g.Text(r, kComments));
    if (scheme.empty()) continue;
    std::string cols;
    int first = -1;
    for (int c = kFlask; c <= 16; ++c) {
      if (Trim(g.Text(r, c)).empty()) continue;
      // The leftmost filled column becomes the cell of the finding, while the text lists all
      // filled ones.
      if (first < 0) first = c;
      cols += (cols.empty() ? "" : ", ") + (c <= kDIC ? std::string(kSampleColumns[c - kFlask]) : ColumnName(g, c));
    }
    if (first >= 0) Add(out, r, first, "samples on a " + scheme + " bottle (" + cols + ")");
  }
}

void DicNumbers(const Grid& g, int last, std::vector<Finding>& out) {
  std::vector<std::pair<int, std::string>> numbers;
  for (int r = 1; r <= last; ++r)
    for (const std::string& n : DicNumbersOf(g.Text(r, kDIC))) numbers.push_back({r, n});
  Repeats(out, kDIC, "DIC number", numbers);
}

void NiskinGaps(const Grid& g, int last, std::vector<Finding>& out) {
  auto has = [&g](int r) { return !Trim(g.Text(r, kNiskin)).empty(); };
  // The first and last rows are left out because a gap needs a numbered row on both sides. With
  // rows 3 and 4 blank between 2 and 5, each gets its own finding, both naming rows 02 and 05.
  for (int r = 2; r < last; ++r) {
    if (has(r)) continue;
    int above = r - 1, below = r + 1;
    while (above >= 1 && !has(above)) --above;
    while (below <= last && !has(below)) ++below;
    if (above >= 1 && below <= last)
      Add(out, r, kNiskin, "no Niskin number between rows " + Two(above) + " and " + Two(below));
  }
}

}  // namespace

std::string RowPrefix(int row) { return "Row " + Two(row) + ": "; }

std::vector<std::string> DicNumbersOf(const std::string& cell) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // The <= lets a cell ending in "/" reach its empty last part, which is then dropped; "231/"
  // gives just 231 and an empty cell gives nothing.
  while (start <= cell.size()) {
    std::size_t slash = cell.find('/', start);
    std::string n = Trim(cell.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (!n.empty()) out.push_back(n);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return out;
}

std::vector<Finding> CheckStation(const Grid& g) {
  const int last = LastBottleRow(g);
  std::vector<Finding> out;
  FlasksAndTemperatures(g, last, out);
  for (int c : {int(kSample), int(kSalt), int(kNuts), int(kChl), int(kPhyto), 13, 14, 15, 16})
    SampleNumbers(g, last, c, out);
  SamplesOnEmptyBottles(g, last, out);
  DicNumbers(g, last, out);
  NiskinGaps(g, last, out);
  // The sort must be stable: findings of the same row keep the order of the checks above.
  std::stable_sort(out.begin(), out.end(), [](const Finding& a, const Finding& b) { return a.row < b.row; });
  return out;
}

}  // namespace vont
