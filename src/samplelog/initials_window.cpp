#include "samplelog/initials_window.h"

#include "form/combo_fill.h"
#include "state/configuration.h"

namespace vont {
namespace {

// Preset captions of the first twelve boxes, replaced by the initials file at start.
constexpr const char* kPresetInitials[12] = {"AB", "CD", "EF", "GH", "IJ", "KL",
                                             "MN", "OP", "QR", "ST", "UV", "WX"};

using F = InitialsForm;

InitialsForm& Window(Context& cx) { return static_cast<InitialsForm&>(cx.forms.Ensure(kInitialsWindow)); }

std::unique_ptr<Form> MakeInitialsWindow() {
  auto f = std::make_unique<InitialsForm>();
  f->caption = "Sample Drawer Initials";
  f->geometry = {0, 0, 4200, 4560};
  f->Add(Label("Label1", "Select one or more intials")).geometry = {120, 120, 3900, 255};
  // Two columns of ten visible boxes; the hidden boxes 20 to 33 continue the columns below.
  for (int i = 0; i < F::kInitialsBoxes.count; ++i) {
    Control& c = f->Add(CheckBox(F::kInitialsBoxes.Name(i), i < 12 ? kPresetInitials[i] : ""));
    c.visible = i < F::kShownBoxes;
    int column = (i % 20) / 10, line = i < 20 ? i % 10 : 10 + (i - 20) / 2;
    if (i >= 20) column = (i - 20) % 2;
    c.geometry = {240 + column * 1800, 480 + line * 315, 1695, 285};
  }
  f->Add(Button(F::kOkButton, "OK")).geometry = {960, 3780, 1095, 435};
  f->Add(Button(F::kCancelButton, "CANCEL")).geometry = {2280, 3780, 1095, 435};
  return f;
}

void OnOk(Context& cx, const Event&) {
  InitialsForm& w = Window(cx);
  std::string s;
  for (int i = 0; i < F::kShownBoxes; ++i) {
    Control& box = w.InitialsBox(i);
    if (box.value) s = s.empty() ? box.caption : s + ";" + box.caption;
  }
  Grid& g = cx.grid();
  // The initials go into a cell of the initials row only: a cursor moved onto a bottle row while
  // the window was open must not turn a sample number into initials.
  if (g.Row() != 25 || g.Col() < 6) {
    cx.prompter.Message("Select the initials cell (row 25) of the sample column first, then press OK again.");
    return;
  }
  g.SetCurrentText(s);
  g.SetToolTip(s);
  for (int i = 0; i < F::kShownBoxes; ++i) w.InitialsBox(i).value = false;
  cx.forms.Hide(kInitialsWindow);
}

void OnCancel(Context& cx, const Event&) { cx.forms.Hide(kInitialsWindow); }

}  // namespace

void DefineInitialsWindow(Forms& forms) { forms.Define(kInitialsWindow, MakeInitialsWindow); }

void RegisterInitialsHandlers(HandlerTable& handlers) {
  handlers.On(kInitialsWindow, F::kOkButton, EventKind::Click, OnOk);
  handlers.On(kInitialsWindow, F::kCancelButton, EventKind::Click, OnCancel);
}

void LoadInitialsList(Context& cx, const std::string& path) {
  InitialsForm& w = Window(cx);
  int j = 0;
  for (const auto& line : ReadListLines(path, cx.files, cx.prompter)) {
    w.InitialsBox(j).caption = line;
    ++j;
    if (j > 32) return;  // 33 captions placed: the reading stops
  }
  for (int k = j; k < F::kInitialsBoxes.count; ++k) w.InitialsBox(k).visible = false;
}

}  // namespace vont
