#include "app/edit_steps.h"

#include "samplelog/bottle_schemes.h"
#include "samplelog/flask_chooser_window.h"
#include "samplelog/grid_editing.h"
#include "samplelog/initials_window.h"
#include "samplelog/sample_log_grid.h"
#include "state/text.h"

namespace vont {
namespace {

struct FixedStep {
  const char* form;
  const char* control;
  EventKind kind;
  const char* label;
};

// The editing handlers whose step has one name whatever they do.
constexpr FixedStep kFixedSteps[] = {
    {kCommentsWindow, "OKButton", EventKind::Click, "Comment"},
    {kInitialsWindow, "Command1(0)", EventKind::Click, "Initials"},
    {kFlaskChooserWindow, "Command1(0)", EventKind::Click, "First Flask"},
    {kMainWindow, "mnuHighlights", EventKind::Click, "Row Highlights"},
    {kMainWindow, "mnuBtl12", EventKind::Click, "12Btl Sampling"},
    {kMainWindow, "mnuDIC", EventKind::Click, "DIC Check"},
    {kMainWindow, "Combo1(2)", EventKind::Click, "Cast Type"},
    {kMainWindow, "Combo1(4)", EventKind::Click, "O2 Case"},
    {kMainWindow, "Command1(3)", EventKind::Click, "Load O2s"},
    {kMainWindow, "F3", EventKind::Key, "Insurance Reload"},
};

std::string BottleSchemeName(Context& cx) {
  const Form* w = cx.forms.Get(kBottleOptWindow);
  if (!w) return "Bottle Scheme";
  for (const Control& o : w->Controls()) {
    if (o.kind != ControlKind::OptionButton || !o.value || !o.visible) continue;
    switch (KindOfScheme(o.caption)) {
      case SchemeKind::Erase: return "Erase Bottle";
      case SchemeKind::Insert: return "Insert Bottle";
      default: return "Bottle Scheme";
    }
  }
  return "Bottle Scheme";
}

std::string ClickName(Context& cx) {
  const Grid& g = cx.grid();
  const int c = g.Col();
  if (!cx.state.PickedText.empty() && g.Row() < kInitialsRow && c >= kFlask && c <= 16)
    return cx.state.PickedCol == kProdo ? "Prodo Put-Down" : "Flask Put-Down";
  if (c == kFlask) return "Flask";
  if (c == kProdo) return "Prodo";
  return "Sample Number";
}

std::string DoubleClickName(Context& cx) {
  const Grid& g = cx.grid();
  const int c = g.SelCol();
  if (c == kDIC) return "DIC Number";
  if (c == kFlask) return "Flask Pick-Up";
  if (c == kProdo) return "Prodo Pick-Up";
  if (c == kSalt && cx.main().Menu("mnuBtl12").checked) return "Salt Number";
  return "Clear Cell";
}

}  // namespace

std::optional<StepName> EditingStepOf(Context& cx, const Event& e) {
  for (const FixedStep& s : kFixedSteps)
    if (e.form == s.form && e.control == s.control && e.kind == s.kind) return StepName{s.label};
  if (e.form == kBottleOptWindow && e.control == "Command1(0)" && e.kind == EventKind::Click)
    return StepName{BottleSchemeName(cx)};
  if (e.form != kMainWindow || e.control != "SampleLog") return std::nullopt;
  const Grid& g = cx.grid();
  switch (e.kind) {
    case EventKind::KeyPress:
      return StepName{g.Col() == kO2T ? "O2 Temperature" : "Typing", true, g.Row(), g.Col()};
    case EventKind::Click: return StepName{ClickName(cx)};
    case EventKind::DblClick: return StepName{DoubleClickName(cx)};
    default: return std::nullopt;
  }
}

void NameFromResult(const Event& e, const LogChange& change, StepName& name) {
  if (e.kind != EventKind::KeyPress || e.key != 13 || name.row != 1) return;
  if (name.col != kSalt && name.col != kNuts && name.col != kChl) return;
  for (const LogChange::Cell& cell : change.cells)
    if (cell.table == LogChange::Table::Main && cell.c == name.col && cell.r >= 2) {
      name.label = "Renumbering";
      name.typing = false;
      return;
    }
}

}  // namespace vont
