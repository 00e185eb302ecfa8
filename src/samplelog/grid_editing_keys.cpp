#include "samplelog/grid_editing.h"
#include "samplelog/sample_log_file.h"
#include "samplelog/sample_log_grid.h"
#include "state/date_time.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

std::string NowHhMm(Context& cx) { return FormatDate(DateTime{cx.clock.NowLocalSeconds()}, "Short Time"); }

// Enter in row 1 of the Salt, Nuts or Chl column: the sample numbers of the column count up from row 1's value.
void RenumberColumn(Context& cx) {
  Grid& g = cx.grid();
  Answer a = cx.prompter.Ask("Change all values in this column?  Y/N", "Change sample bottles/tubes numbering?",
                             Buttons::YesNo, Icon::None);
  if (a != Answer::Yes) return;
  double v = Val(g.Text(1, g.Col()));
  for (int i = 2; i <= 24; ++i) {
    g.SetRow(i);
    if (!g.CurrentText().empty()) g.SetCurrentText(NumText(v + i - 1));
  }
}

// Enter in the O2 T column: the decimal point of a keyed temperature. False when the user wants to edit.
bool PlaceDecimalPoint(Context& cx) {
  Grid& g = cx.grid();
  std::string cell = g.CurrentText();
  if (Trim(cell).empty() || Contains(cell, ".") || g.Col() != kO2T || g.Row() < 1 || g.Row() > 24) return true;
  std::string candidate = cell.substr(0, cell.size() - 1) + "." + cell.substr(cell.size() - 1);
  double t = Val(candidate);
  if (!(t > 2 && t < 28)) {
    Answer a = cx.prompter.Ask("Temperature out-of-range! Yes to accept, No to edit", "Temperature out-of-range!",
                               Buttons::YesNo, Icon::Critical);
    if (a != Answer::Yes) return false;
  }
  g.SetCurrentText(candidate);
  return true;
}

// Returns false when the key handling ended at the out-of-range question.
bool Enter(Context& cx) {
  Grid& g = cx.grid();
  ProgramState& st = cx.state;
  int c = g.SelCol();
  if ((c == kSalt || c == kNuts || c == kChl) && g.Row() == 1) RenumberColumn(cx);
  if (!PlaceDecimalPoint(cx)) return false;
  st.SavedRow = g.Row();
  st.SavedCol = g.Col();
  if (g.Row() <= 24) WriteInsuranceLog(cx, g.Row());
  g.SetCurrent(st.SavedRow, st.SavedCol);
  int row = g.Row();
  if (st.NormalOrder && row <= 24) row = g.SelRow() + 1;
  else if (!st.NormalOrder && row >= 2) row = g.SelRow() - 1;
  g.SetCurrent(row, kO2T);
  return true;
}

}  // namespace

void GridKeyPress(Context& cx, int key) {
  Grid& g = cx.grid();
  ProgramState& st = cx.state;
  // The title row is not part of the log: keys typed there change nothing.
  if (g.Row() < 1 || g.Row() > kInitialsRow || g.Col() < 0 || g.Col() >= kGridCols) return;
  if (key >= 32 && key <= 126) {
    std::string add(1, char(key));
    if (key == ',') {
      cx.prompter.Message("Commas not allowed, replacing with semicolon");
      add = ";";
    }
    g.SetCurrentText(g.CurrentText() + add);
    if (g.SelCol() == kO2T && st.O2DrawStartTime.empty()) st.O2DrawStartTime = NowHhMm(cx);
  } else if (key == 8) {
    std::string t = g.CurrentText();
    if (!t.empty()) {
      t.pop_back();
      g.SetCurrentText(t);
    }
  } else if (key == 13) {
    if (!Enter(cx)) return;
  }
  if (g.SelCol() == kO2T) st.O2DrawEndTime = NowHhMm(cx);
}

}  // namespace vont
