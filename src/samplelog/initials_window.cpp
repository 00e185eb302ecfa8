#include "samplelog/initials_window.h"

#include "form/combo_fill.h"
#include "state/configuration.h"

namespace vont {
namespace {

// Preset captions of the first twelve boxes, replaced by the initials file at start.
constexpr const char* kPresetInitials[12] = {"AB", "CD", "EF", "GH", "IJ", "KL",
                                             "MN", "OP", "QR", "ST", "UV", "WX"};

std::unique_ptr<Form> MakeInitialsWindow() {
  auto f = std::make_unique<Form>(kInitialsWindow);
  f->caption = "Sample Drawer Initials";
  f->geometry = {0, 0, 4200, 4560};
  f->Add(Label("Label1", "Select one or more intials")).geometry = {120, 120, 3900, 255};
  // Two columns of ten visible boxes; the hidden boxes 20 to 33 continue the columns below.
  for (int i = 0; i < 34; ++i) {
    Control& c = f->Add(CheckBox(Indexed("Check1", i), i < 12 ? kPresetInitials[i] : ""));
    c.visible = i < 20;
    int column = (i % 20) / 10, line = i < 20 ? i % 10 : 10 + (i - 20) / 2;
    if (i >= 20) column = (i - 20) % 2;
    c.geometry = {240 + column * 1800, 480 + line * 315, 1695, 285};
  }
  f->Add(Button(kOkButton, "OK")).geometry = {960, 3780, 1095, 435};
  f->Add(Button(kCancelButton, "CANCEL")).geometry = {2280, 3780, 1095, 435};
  return f;
}

void OnOk(Context& cx, const Event&) {
  Form& w = cx.forms.Ensure(kInitialsWindow);
  std::string s;
  for (int i = 0; i < 20; ++i) {
    Control& box = w[Indexed("Check1", i)];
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
  for (int i = 0; i < 20; ++i) w[Indexed("Check1", i)].value = false;
  cx.forms.Hide(kInitialsWindow);
}

void OnCancel(Context& cx, const Event&) { cx.forms.Hide(kInitialsWindow); }

}  // namespace

void DefineInitialsWindow(Forms& forms) { forms.Define(kInitialsWindow, MakeInitialsWindow); }

void RegisterInitialsHandlers(HandlerTable& handlers) {
  handlers.On(kInitialsWindow, kOkButton, EventKind::Click, OnOk);
  handlers.On(kInitialsWindow, kCancelButton, EventKind::Click, OnCancel);
}

void LoadInitialsList(Context& cx, const std::string& path) {
  Form& w = cx.forms.Ensure(kInitialsWindow);
  int j = 0;
  for (const auto& line : ReadListLines(path, cx.files, cx.prompter)) {
    w[Indexed("Check1", j)].caption = line;
    ++j;
    if (j > 32) return;  // 33 captions placed: the reading stops
  }
  for (int k = j; k <= 33; ++k) w[Indexed("Check1", k)].visible = false;
}

}  // namespace vont
