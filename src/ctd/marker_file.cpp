#include "ctd/marker_file.h"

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

}  // namespace

MarkerColumns FindMarkerColumns(const std::string& names) {
  MarkerColumns c;
  c.starts[3] = Start(names, nullptr, "latitude", 1);
  c.starts[4] = Start(Upper(names), nullptr, "LONGITUDE", 2);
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
  return c;
}

void ParseMarkerLines(const std::vector<std::string>& lines, int lastIndex, StringTable& table,
                      Prompter& prompter, const std::string& fileName) {
  int last = std::min(lastIndex, static_cast<int>(lines.size()) - 1);
  if (last < 1) return;
  MarkerColumns cols = FindMarkerColumns(lines[1]);
  bool dropped = false;
  for (int i = 2; i <= last; i += 2) {
    const std::string& line = lines[std::size_t(i)];
    if (!Contains(line, "mark number")) continue;
    // The mark number: the two characters that end two before the first comma.
    std::size_t comma = line.find(',');
    std::string number = comma == std::string::npos || comma < 2 ? std::string() : line.substr(comma - 2, 2);
    int n = IsNumeric(number) ? CInt(Val(number)) : 0;
    if (n > 24) prompter.Message("More than 24 markers...");
    if (n < 1 || n > 26) {
      dropped = true;
      continue;
    }
    table.ClearRow(n);
    table.Set(n, 1, number);
    std::size_t is = line.find("is");
    table.Set(n, 2, is == std::string::npos ? std::string() : Mid(line, is + 4));
    const std::string& data = i + 1 <= last ? lines[std::size_t(i + 1)] : std::string();
    for (int k = 3; k <= 20; ++k) {
      int start = cols.starts[k];
      if (start >= 1) table.Set(n, k, Trim(Mid(data, std::size_t(start), std::size_t(MarkerColumns::kWidths[k]))));
    }
  }
  if (dropped)
    prompter.Message("The marker file " + fileName +
                     " has marks numbered outside 1 to 26 or not numbered; they were left out.");
}

}  // namespace vont
