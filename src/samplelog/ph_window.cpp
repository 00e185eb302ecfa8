#include "samplelog/ph_window.h"

#include "form/combo_fill.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

constexpr int kResultBoxes = 4;  // Text1(2) to Text1(5)

std::unique_ptr<Form> MakePhWindow() {
  auto f = std::make_unique<Form>(kPhWindow);
  // Like its Cancel: the next opening numbers new check samples instead of showing the ones
  // already issued.
  f->unloadOnClose = true;
  f->caption = "Add pH Check Samples";
  f->geometry = {0, 0, 4320, 3600};
  f->Add(Label("Label1(0)", "Current DIC Bottle #: ")).geometry = {120, 240, 2160, 255};
  f->Add(TextBox("Text1(0)")).geometry = {2400, 180, 1560, 315};
  f->Add(Label("Label1(1)", "Number of pH Samples: ")).geometry = {120, 660, 2160, 255};
  f->Add(TextBox("Text1(1)")).geometry = {2400, 600, 1560, 315};
  for (int i = 0; i < kResultBoxes; ++i) f->Add(TextBox(Indexed("Text1", i + 2))).geometry = {2400, 1080 + i * 390, 1560, 315};
  f->Add(Button(kOkButton, "OK")).geometry = {480, 2760, 1200, 375};
  f->Add(Button(kCancelButton, "Cancel")).geometry = {2400, 2760, 1200, 375};
  return f;
}

// Issues n check sample numbers after the window's current DIC number, or says why not.
void NumberChecks(Context& cx, Form& w) {
  double n = Val(w["Text1(1)"].text);
  if (!(n > 0) || n >= 5) {
    cx.prompter.Message("Only 4 or less check samples per station are allowed right now...");
    return;
  }
  double first = Val(w["Text1(0)"].text);
  for (int i = 1; i <= kResultBoxes; ++i) {
    Control& box = w[Indexed("Text1", i + 1)];
    if (i > n) {
      box.text.clear();  // a number no longer issued is not left on show
      continue;
    }
    box.text = Trim(NumText(first + i));
    cx.state.Holdcfg[Cfg::LastDicNumber] = box.text;
    cx.state.DicNumberUnsaved = true;
  }
}

void OnOk(Context& cx, const Event&) {
  Form& w = cx.forms.Ensure(kPhWindow);
  if (Val(w["Text1(1)"].text) == cx.state.PhHoldCheck) return;
  NumberChecks(cx, w);
}

void OnCancel(Context& cx, const Event&) { cx.forms.Unload(kPhWindow); }

}  // namespace

void DefinePhWindow(Forms& forms) { forms.Define(kPhWindow, MakePhWindow); }

void RegisterPhHandlers(HandlerTable& handlers) {
  handlers.On(kPhWindow, kOkButton, EventKind::Click, OnOk);
  handlers.On(kPhWindow, kCancelButton, EventKind::Click, OnCancel);
}

void OpenPhWindow(Context& cx) {
  if (!cx.forms.IsLoaded(kPhWindow)) {
    Form& w = cx.forms.Load(kPhWindow);
    w["Text1(0)"].text = cx.state.Holdcfg[Cfg::LastDicNumber];
    w["Text1(1)"].text = cx.state.Holdcfg[Cfg::PhCheckSamples];
    cx.state.PhHoldCheck = CInt(Val(w["Text1(1)"].text));
    NumberChecks(cx, w);
  }
  cx.forms.Show(kPhWindow);
}

}  // namespace vont
