/*
 * Decides which bottles get DIC samples and hands out their running numbers. The menu path,
 * AssignDicSamples, takes line and station from the main window, looks up the scheme, and marks
 * rows by depth with a colour and a comment entry, but issues no numbers. Numbers come from
 * DicCellDoubleClick, which moves the running number in Holdcfg forward when a sample is added and
 * back when the latest ones are erased.
 */
#include "samplelog/dic_samples.h"

#include <cstdlib>
#include <vector>

#include "samplelog/ph_window.h"
#include "samplelog/sample_log_grid.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

constexpr int kSingleColor = 0xFFC0C0;
constexpr int kDuplicateColor = 0xFF80FF;

// One scheme for some stations of a line. A line may have several rows, so a station missing from
// one row can still be found in a later one.
struct SchemeRow {
  int line;
  std::vector<int> stations;
  const char* scheme;
};

const std::vector<SchemeRow>& SchemeTable() {
  static const std::vector<SchemeRow> kTable = {
      {78, {55}, "10DIC"},
      {79, {55}, "10DIC"},
      {81, {55}, "10DIC"},
      {80, {80}, "10SURFDIC"},
      {80, {37, 38, 55, 57, 58}, "10DIC"},
      {80, {90}, "2DEEPDIC"},
      {82, {47}, "8DIC"},
      {82, {55}, "10DIC"},
      {87, {35}, "8DIC"},
      {90, {30}, "8DIC"},
      {90, {53, 60}, "10DIC"},
      {90, {90}, "12DIC"},
      {93, {30}, "8DIC"},
  };
  return kTable;
}

// None of these lines is in SchemeTable either, so a line added there must also be let through
// here.
bool NeverDic(int line) { return (line >= 83 && line <= 86) || line == 88 || line == 89; }

// A depth window of the marking rules: depths lo..hi, the separation needed from the last
// mark (more than minSeparation - 1), which schemes it serves, and the kind of mark.
enum class Serves { NotSurfOrDeep, SurfOnly, Any, NotDeep };
enum class Kind { Single, ByRule };
struct Window {
  int lo, hi;
  int minSeparation;  // 0: none
  Serves serves;
  Kind kind;
};

// The ranges do not overlap, so at most one window holds a given depth, and depths between them,
// such as 5 to 7, get no mark. DicMarkFor relies on this when it stops at the first window that
// fits.
constexpr Window kWindows[] = {
    {491, 539, 5, Serves::NotSurfOrDeep, Kind::ByRule}, {311, 329, 5, Serves::NotSurfOrDeep, Kind::Single},
    {221, 269, 5, Serves::NotSurfOrDeep, Kind::Single}, {161, 179, 5, Serves::NotSurfOrDeep, Kind::Single},
    {91, 109, 5, Serves::NotSurfOrDeep, Kind::Single},  {46, 54, 5, Serves::NotSurfOrDeep, Kind::Single},
    {40, 42, 5, Serves::SurfOnly, Kind::Single},        {26, 34, 5, Serves::NotSurfOrDeep, Kind::Single},
    {13, 24, 13, Serves::NotSurfOrDeep, Kind::Single},  {8, 12, 0, Serves::Any, Kind::Single},
    {1, 4, 3, Serves::NotDeep, Kind::ByRule},
};

bool SchemeServed(Serves s, const std::string& scheme) {
  switch (s) {
    case Serves::NotSurfOrDeep: return scheme != "2SURFDIC" && scheme != "2DEEPDIC";
    case Serves::SurfOnly: return scheme == "10SURFDIC";
    case Serves::Any: return true;
    case Serves::NotDeep: return scheme != "2DEEPDIC";
  }
  return false;
}

int BoxNumber(const Control& box) { return CInt(Val(box.text)); }

// The running DIC number moved by delta, as the configuration holds it.
void MoveRunningNumber(ProgramState& st, double delta) {
  st.Holdcfg[Cfg::LastDicNumber] = Trim(NumText(Val(st.Holdcfg[Cfg::LastDicNumber]) + delta));
  st.DicNumberUnsaved = true;
}

// How many numbers a DIC cell gives back: all of them when they are the last ones issued
// (a run ending at the running number), none otherwise, so no number is ever issued twice.
int NumbersToTakeBack(const std::string& cell, double running) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = cell.find('/', start);
    parts.push_back(cell.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  int k = int(parts.size());
  for (int i = 0; i < k; ++i) {
    const std::string& p = parts[std::size_t(i)];
    // Counts back from the running number: with 232 as the last one issued, "231/232" is tested
    // against 231 and 232 and gives 2. If 233 has been issued since, the same cell gives 0.
    if (!IsNumeric(p) || Val(p) != running - (k - 1 - i)) return 0;
  }
  return k;
}

void OnDicCheck(Context& cx, const Event&) { AssignDicSamples(cx); }
void OnAddPh(Context& cx, const Event&) { OpenPhWindow(cx); }

}  // namespace

std::string DicScheme(int line, int sta) {
  for (const SchemeRow& row : SchemeTable()) {
    if (row.line != line) continue;
    for (int s : row.stations)
      if (s == sta) return row.scheme;
  }
  return {};
}

bool DicDuplicateRule(const std::string& scheme, int line, int sta) {
  if (scheme != "2SURFDIC" && scheme != "10DIC" && scheme != "12DIC") return false;
  return line == 90 || (line == 80 && sta != 58);
}

DicMark DicMarkFor(const std::string& scheme, int line, int sta, int d, int lastMark) {
  int separation = std::abs(d - lastMark);
  if (d > 3490 && (scheme == "2DEEPDIC" || scheme == "12DIC") && separation > 4)
    return line == 80 ? DicMark::Single : DicMark::Duplicate;
  for (const Window& w : kWindows) {
    if (d < w.lo || d > w.hi) continue;
    // A depth inside the window that fails either test ends the search. In the 13 to 24 window, 20
    // after a mark at 30 is 10 away and gets none, while 20 after 34 is 14 away and gets one.
    if (!SchemeServed(w.serves, scheme) || separation < w.minSeparation) return DicMark::None;
    if (w.kind == Kind::Single) return DicMark::Single;
    return DicDuplicateRule(scheme, line, sta) ? DicMark::Duplicate : DicMark::Single;
  }
  return DicMark::None;
}

std::string WithDicMark(const std::string& comment, const std::string& mark) {
  // Keep every other entry of the comment; an earlier "DIC"/"DICx2" mark gives way to this one.
  std::string rest;
  // A flag rather than a test for an empty rest, because the first entry may itself be empty and
  // its ";" must be kept.
  bool first = true;
  std::size_t start = 0;
  while (true) {
    std::size_t semi = comment.find(';', start);
    std::string entry = comment.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
    std::string t = Trim(entry);
    if (t != "DIC" && t != "DICx2") {
      rest += (first ? "" : ";") + entry;
      first = false;
    }
    if (semi == std::string::npos) break;
    start = semi + 1;
  }
  // A comment with nothing but separators left becomes the mark alone. Past this test rest is not
  // empty, which back() needs.
  if (Trim(ReplaceAll(rest, ";", "")).empty()) return mark;
  return rest.back() == ';' ? rest + mark : rest + ";" + mark;
}

void AssignDicSamples(Context& cx) {
  int line = BoxNumber(cx.main().Line()), sta = BoxNumber(cx.main().Station());
  if (NeverDic(line)) return;
  std::string scheme = DicScheme(line, sta);
  if (scheme.empty()) return;
  Grid& g = cx.grid();
  // Stands for no mark yet, but still enters the distance as if it were a depth: a first bottle at
  // 500 is 501 away.
  int lastMark = -1;
  for (int r = 1; r <= 24; ++r) {
    const std::string& depth = g.Text(r, kDepth);
    // The first blank depth ends the marking, so rows below a gap are not looked at.
    if (depth.empty()) break;
    int d = CInt(Val(depth));
    DicMark mark = DicMarkFor(scheme, line, sta, d, lastMark);
    if (mark == DicMark::None) continue;
    bool dup = mark == DicMark::Duplicate;
    g.SetColor(r, kDIC, dup ? kDuplicateColor : kSingleColor);
    g.SetText(r, kComments, WithDicMark(g.Text(r, kComments), dup ? "DICx2" : "DIC"));
    // Only marked rows move this on, so separation is measured from the last marked bottle, not
    // from the row above.
    lastMark = d;
  }
}

void DicCellDoubleClick(Context& cx, int row) {
  if (row < 1 || row > 24) return;
  ProgramState& st = cx.state;
  Grid& g = cx.grid();
  std::string cell = g.Text(row, kDIC);
  std::string comment = g.Text(row, kComments);
  if (cell.empty()) {
    // The number moves first, so the cell shows the new one: with 231 as the last issued, an empty
    // cell gets 232, and adding a second sample makes it "232/233".
    MoveRunningNumber(st, 1);
    g.SetText(row, kDIC, st.Holdcfg[Cfg::LastDicNumber]);
    comment += ";DIC";
  } else if (cx.prompter.Ask("Erase bottle entry? Y/N - No will add a sample", "Yes to clear the cell; No to add",
                             Buttons::YesNo, Icon::None) == Answer::No) {
    MoveRunningNumber(st, 1);
    g.SetText(row, kDIC, cell + "/" + st.Holdcfg[Cfg::LastDicNumber]);
    comment = ReplaceAll(comment, ";DIC", ";2xDIC");
  } else {
    // Numbers that are not the latest issued stay used up: the cell is cleared but the running
    // number does not move.
    int back = NumbersToTakeBack(cell, Val(st.Holdcfg[Cfg::LastDicNumber]));
    if (back > 0) MoveRunningNumber(st, -back);
    g.SetText(row, kDIC, "");
    comment = ReplaceAll(ReplaceAll(comment, ";2xDIC", ""), ";DIC", "");
  }
  // Tidies what the append above can leave: "PARN;" becomes "PARN;;DIC" and then "PARN;DIC", and a
  // row already marked by AssignDicSamples keeps a single DIC entry.
  comment = ReplaceAll(ReplaceAll(comment, ";;", ";"), ";DIC;DIC", ";DIC");
  g.SetText(row, kComments, comment);
}

void RegisterDicHandlers(HandlerTable& handlers) {
  handlers.On(kMainWindow, "mnuDIC", EventKind::Click, OnDicCheck);
  handlers.On(kMainWindow, "mnuPH", EventKind::Click, OnAddPh);
  RegisterPhHandlers(handlers);
}

}  // namespace vont
