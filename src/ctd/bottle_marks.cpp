#include "ctd/bottle_marks.h"

#include <algorithm>

#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

// 1-based position of part in s; 0 when it does not occur.
int Pos(const std::string& s, const std::string& part) {
  std::size_t p = s.find(part);
  return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

// The first name that occurs gives the start: the first one at its own position, the
// other at its position minus back; a name that does not occur gives 0 (not read).
int Start(const std::string& names, const char* first, const char* other, int back) {
  if (first) {
    int p = Pos(names, first);
    if (p > 0) return p;
  }
  int p = Pos(names, other);
  return p > 0 ? p - back : 0;
}

// A position column starts 2 characters before its name; one that starts before the line does not count.
int PositionStart(const std::string& upperNames, const char* name) {
  int p = Pos(upperNames, name);
  return p >= 3 ? p - 2 : 0;
}

std::string Cut(const std::string& data, int start, int width) {
  return start >= 1 ? Trim(Mid(data, std::size_t(start), std::size_t(width))) : std::string();
}

// The values a CTD can measure: a value outside its range (or no number at all) is a fault of
// the file, never a depth or a temperature.
struct ValueRange {
  const char* name;
  double low, high;
};

const ValueRange* RangeOfField(int k) {
  static const ValueRange lat{"latitude", -90, 90}, lon{"longitude", -180, 180}, depth{"depth", -10, 12000},
      temp{"temperature", -5, 40}, sal{"salinity", 0, 50};
  switch (k) {
    case 3: return &lat;
    case 4: return &lon;
    case 5: return &depth;
    case 6: case 9: return &temp;
    case 7: case 10: return &sal;
    default: return nullptr;
  }
}

// Empties value when it is out of range, noting it ("mark 3 depth 99999.000").
void CheckValue(std::string& value, const ValueRange& range, int mark, std::vector<std::string>& bad) {
  if (value.empty()) return;
  if (IsNumeric(value) && Val(value) >= range.low && Val(value) <= range.high) return;
  const std::string what = "mark " + std::to_string(mark) + " " + range.name + " ";
  // The position columns are read twice (the cast log's cut and the whole column): told once.
  if (std::none_of(bad.begin(), bad.end(), [&](const std::string& b) { return b.compare(0, what.size(), what) == 0; }))
    bad.push_back(what + Left(value, 20));
  value.clear();
}

}  // namespace

MarkerColumns FindMarkerColumns(const std::string& names) {
  MarkerColumns c;
  const std::string upper = Upper(names);
  c.starts[3] = Start(names, nullptr, "latitude", 1);
  c.starts[4] = Start(upper, nullptr, "LONGITUDE", 2);
  int dep = Pos(names, "depSM");
  int press = Pos(names, "Press");
  if (dep > 0) {
    c.starts[5] = dep - 5;
    if (c.starts[5] < 1) c.starts[5] = press;
  } else if (press > 0) {
    c.starts[5] = press;
  } else {
    c.starts[5] = Start(names, nullptr, "prDM", 6);
  }
  c.starts[6] = Start(names, "TempP90M", "t0", 3);
  c.starts[7] = Start(names, "SalnP", "sal00", 3);
  c.starts[8] = Start(names, "ma-th00", "ma-\xE9" "00", 3);
  c.starts[9] = Start(names, "TempS90M", "t1", 3);
  c.starts[10] = Start(names, "SalnS", "sal11", 3);
  c.starts[11] = Start(names, "ma-th11", "ma-\xE9" "11", 3);
  c.starts[12] = Start(names, nullptr, "x0ML/L", 3);
  for (int v = 0; v <= 6; ++v) {
    std::string volt = "Volt#" + std::to_string(v), short_ = "v" + std::to_string(v);
    c.starts[13 + v] = Start(names, volt.c_str(), short_.c_str(), 7);
  }
  c.starts[20] = Start(names, "SPFluor", "flSP", 5);
  c.pressureStart = Start(names, nullptr, "prDM", 6);
  if (c.pressureStart < 1) c.pressureStart = press;
  c.latitudeStart = PositionStart(upper, "LATITUDE");
  c.longitudeStart = PositionStart(upper, "LONGITUDE");
  return c;
}

BottleMarks ParseBottleMarks(const std::vector<std::string>& lines) {
  BottleMarks m;
  if (lines.size() < 2) return m;
  m.columnNames = lines[1];
  m.columns = FindMarkerColumns(m.columnNames);
  const MarkerColumns& cols = m.columns;
  if (cols.starts[5] < 1 && cols.starts[6] < 1 && cols.starts[7] < 1) {
    m.faults.push_back("has no depth, temperature or salinity column named on its second line; it was not read");
    m.usable = false;
    return m;
  }
  bool leftOut = false;
  std::vector<std::string> bad;  // values out of range
  for (std::size_t i = 2; i < lines.size(); i += 2) {
    const std::string& line = lines[i];
    if (!Contains(line, "mark number")) continue;
    // The mark number: the two characters that end two before the first comma.
    std::size_t comma = line.find(',');
    std::string number = comma == std::string::npos || comma < 2 ? std::string() : line.substr(comma - 2, 2);
    int n = IsNumeric(number) ? CInt(Val(number)) : 0;
    if (n > 24) ++m.marksAbove24;
    if (n < 1 || n > 26) {
      leftOut = true;
      continue;
    }
    if (i + 1 >= lines.size()) {
      m.faults.push_back("has a mark without its data line (mark " + std::to_string(n) + "); it was left out");
      continue;
    }
    BottleMark mark;
    mark.number = n;
    mark.numberText = number;
    std::size_t is = line.find("is");
    mark.time = is == std::string::npos ? std::string() : Mid(line, is + 4);
    mark.data = lines[i + 1];
    for (int k = 3; k <= 20; ++k) {
      std::string& field = mark.fields[std::size_t(k)];
      field = Cut(mark.data, cols.starts[k], MarkerColumns::kWidths[k]);
      if (const ValueRange* range = RangeOfField(k)) CheckValue(field, *range, n, bad);
    }
    mark.pressure = Cut(mark.data, cols.pressureStart, 8);
    CheckValue(mark.pressure, *RangeOfField(5), n, bad);
    if (cols.latitudeStart > 0) mark.latitudeText = RemoveBlanks(Mid(mark.data, std::size_t(cols.latitudeStart), 9));
    if (cols.longitudeStart > 0)
      mark.longitudeText = RemoveBlanks(Mid(mark.data, std::size_t(cols.longitudeStart), 11));
    CheckValue(mark.latitudeText, *RangeOfField(3), n, bad);
    CheckValue(mark.longitudeText, *RangeOfField(4), n, bad);
    m.marks.push_back(std::move(mark));
  }
  if (leftOut) m.faults.push_back("has marks numbered outside 1 to 26 or not numbered; they were left out");
  if (!bad.empty()) {
    std::string list;
    for (std::size_t i = 0; i < bad.size() && i < 3; ++i) list += (i ? ", " : "") + bad[i];
    if (bad.size() > 3) list += " and " + std::to_string(bad.size() - 3) + " more";
    m.faults.push_back("has values out of range, left empty: " + list);
  }
  return m;
}

std::optional<BottleMarks> ReadBottleMarks(Context& cx, const std::string& path) {
  return ReadParsedCtdFile<BottleMarks>(cx, path, CtdFileKind::Marker, ParseBottleMarks);
}

}  // namespace vont
