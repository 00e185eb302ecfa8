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
  f->Add(Label("Label1", "Select one or more intials"));
  for (int i = 0; i < 34; ++i) {
    Control& c = f->Add(CheckBox(Indexed("Check1", i), i < 12 ? kPresetInitials[i] : ""));
    c.visible = i < 20;
  }
  f->Add(Button("Command1(0)", "OK"));
  f->Add(Button("Command1(1)", "CANCEL"));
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
  g.SetCurrentText(s);
  g.SetToolTip(s);
  for (int i = 0; i < 20; ++i) w[Indexed("Check1", i)].value = false;
  cx.forms.Hide(kInitialsWindow);
}

void OnCancel(Context& cx, const Event&) { cx.forms.Hide(kInitialsWindow); }

}  // namespace

void DefineInitialsWindow(Forms& forms) { forms.Define(kInitialsWindow, MakeInitialsWindow); }

void RegisterInitialsHandlers(HandlerTable& handlers) {
  handlers.On(kInitialsWindow, "Command1(0)", EventKind::Click, OnOk);
  handlers.On(kInitialsWindow, "Command1(1)", EventKind::Click, OnCancel);
}

void LoadInitialsList(Context& cx, const std::string& path) {
  Form& w = cx.forms.Ensure(kInitialsWindow);
  int j = 0;
  for (const auto& line : ReadListLines(path, cx.files)) {
    w[Indexed("Check1", j)].caption = line;
    ++j;
    if (j > 32) return;  // 33 captions placed: the reading stops
  }
  for (int k = j; k <= 33; ++k) w[Indexed("Check1", k)].visible = false;
}

}  // namespace vont
