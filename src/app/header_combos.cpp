#include "app/header_combos.h"

#include "app/main_window_model.h"
#include "app/startup.h"
#include "app/station_caption.h"
#include "form/combo_fill.h"
#include "partner/partner_window.h"
#include "reference/station_list.h"
#include "samplelog/flasks.h"
#include "samplelog/order_occ.h"
#include "samplelog/sample_log_grid.h"
#include "state/configuration.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

// Both captions from the Line and Sta boxes; the partner window's Line and Sta follow the main ones.
void RebuildCaptions(Context& cx) {
  MainForm& f = cx.main();
  ShowBoxesCaption(cx);
  if (PartnerForm* parn = PartnerWindow(cx)) {
    parn->Line().text = f.Line().text;
    parn->Station().text = f.Station().text;
  }
}

void AfterPick(Context& cx) {
  if (cx.state.ManualLog) FillPositionFromStationList(cx);
}

void OnCombo(int index, Context& cx) {
  switch (index) {
    case 0: LineBoxClick(cx); break;
    case 1: StaBoxClick(cx); break;
    case 2: CastTypeBoxClick(cx); break;
    case 4: LoadFlasks(cx, CInt(Val(cx.main().O2Case().text))); break;
    default: break;  // Cast#, Salt Case and Nut Rack change nothing themselves
  }
  AfterPick(cx);
}

}  // namespace

void LineBoxClick(Context& cx) {
  MainForm& f = cx.main();
  Control& staBox = f.Station();
  std::optional<std::string> number = LineListNumber(f.Line().text);
  // A Line text that could lead out of the program folder names no list.
  if (number) {
    std::string path = cx.state.ProgPath + "Line" + *number + ".txt";
    if (cx.files.FileExists(path)) {
      if (auto lines = cx.files.ReadLines(path)) {
        staBox.items = CountedLines(*lines);
      } else {
        cx.prompter.Message("There is some problem reading in the file: " + path);
      }
    }
  }
  staBox.text = staBox.items.empty() ? std::string() : staBox.items.front();
  if (!Contains(f.caption, f.Line().text)) RebuildCaptions(cx);
}

void StaBoxClick(Context& cx) {
  MainForm& f = cx.main();
  if (!Contains(f.caption, f.Station().text)) RebuildCaptions(cx);
}

void CastTypeBoxClick(Context& cx) {
  MainForm& f = cx.main();
  if (Upper(f.CastType().text) != "PRODO") return;
  // The productivity file of the station the Proc# box names, as for the files a save writes
  // (a created log sets the box only; the file of the station shown before was read).
  SyncOrderOcc(cx);
  const ProgramState& st = cx.state;
  std::string path = ProdoFilePath(st);
  if (cx.files.FileExists(path)) {
    if (auto lines = cx.files.ReadLines(path)) {
      Grid& g = cx.grid();
      for (const ProdoSet& s : ProdoSets(*lines)) {
        g.SetColor(s.row, kProdo, kLightGreen);
        g.SetText(s.row, kProdo, std::to_string(s.set) + "ABC");
        std::string comment = g.Text(s.row, kComments);
        if (Contains(comment, "Prodo")) continue;
        g.SetText(s.row, kComments, comment.empty() ? std::string("Prodo;") : comment + ";" + "Prodo;");
      }
    } else {
      cx.prompter.Message("There is some problem reading in the file: " + path);
    }
  }
  f.CastType().text = "PRODO";
  if (PartnerForm* parn = PartnerWindow(cx)) parn->CastType().text = "PRODO";
}

void RegisterHeaderComboHandlers(HandlerTable& handlers) {
  for (int i = 0; i <= 6; ++i)
    handlers.On(kMainWindow, MainForm::kHeaderCombos.Name(i), EventKind::Click,
                [i](Context& cx, const Event&) { OnCombo(i, cx); });
}

}  // namespace vont
