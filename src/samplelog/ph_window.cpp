/*
 * Issues up to four check sample numbers that follow the current DIC number and records the last
 * one as the new running number. OpenPhWindow fills both boxes from the configuration and numbers
 * at once on loading; OK numbers again for another count, from the number in the DIC box, and
 * Cancel unloads the window so that the next opening starts afresh.
 */
#include "samplelog/ph_window.h"

#include "form/combo_fill.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

using F = PhForm;

PhForm& Window(Context& cx) { return static_cast<PhForm&>(cx.forms.Load(kPhWindow)); }

std::unique_ptr<Form> MakePhWindow() {
  auto f = std::make_unique<PhForm>();
  // Like its Cancel: the next opening numbers new check samples instead of showing the ones
  // already issued.
  f->unloadOnClose = true;
  f->caption = "Add pH Check Samples";
  f->geometry = {0, 0, 4320, 3600};
  f->Add(Label("Label1(0)", "Current DIC Bottle #: ")).geometry = {120, 240, 2160, 255};
  f->Add(TextBox(F::kDicNumberBox)).geometry = {2400, 180, 1560, 315};
  f->Add(Label("Label1(1)", "Number of pH Samples: ")).geometry = {120, 660, 2160, 255};
  f->Add(TextBox(F::kCountBox)).geometry = {2400, 600, 1560, 315};
  for (int i = 0; i < F::kSampleBoxCount; ++i)
    f->Add(TextBox(F::SampleBoxName(i))).geometry = {2400, 1080 + i * 390, 1560, 315};
  f->Add(Button(F::kOkButton, "OK")).geometry = {480, 2760, 1200, 375};
  f->Add(Button(F::kCancelButton, "Cancel")).geometry = {2400, 2760, 1200, 375};
  return f;
}

// Issues n check sample numbers after the window's current DIC number, or says why not.
void NumberChecks(Context& cx, PhForm& w) {
  double n = Val(w.CountBox().text);
  if (!(n > 0) || n >= 5) {
    cx.prompter.Message("Only 4 or less check samples per station are allowed right now...");
    return;
  }
  double first = Val(w.DicNumberBox().text);
  for (int i = 1; i <= F::kSampleBoxCount; ++i) {
    Control& box = w.SampleBox(i - 1);
    if (i > n) {
      box.text.clear();  // a number no longer issued is not left on show
      continue;
    }
    // With 100 in the DIC box and a count of 3, the boxes show 101, 102 and 103, and the
    // configuration value ends at 103.
    box.text = Trim(NumText(first + i));
    cx.state.Holdcfg[Cfg::LastDicNumber] = box.text;
    cx.state.DicNumberUnsaved = true;
  }
}

void OnOk(Context& cx, const Event&) {
  PhForm& w = Window(cx);
  // PhHoldCheck is the count taken at opening, which was numbered then, so OK on that count issues
  // nothing.
  if (Val(w.CountBox().text) == cx.state.PhHoldCheck) return;
  NumberChecks(cx, w);
}

void OnCancel(Context& cx, const Event&) { cx.forms.Unload(kPhWindow); }

}  // namespace

void DefinePhWindow(Forms& forms) { forms.Define(kPhWindow, MakePhWindow); }

void RegisterPhHandlers(HandlerTable& handlers) {
  handlers.On(kPhWindow, F::kOkButton, EventKind::Click, OnOk);
  handlers.On(kPhWindow, F::kCancelButton, EventKind::Click, OnCancel);
}

void OpenPhWindow(Context& cx) {
  if (!cx.forms.IsLoaded(kPhWindow)) {
    PhForm& w = Window(cx);
    // The box keeps the starting number: NumberChecks moves the configuration value on, while a
    // later OK still counts from the box.
    w.DicNumberBox().text = cx.state.Holdcfg[Cfg::LastDicNumber];
    w.CountBox().text = cx.state.Holdcfg[Cfg::PhCheckSamples];
    cx.state.PhHoldCheck = CInt(Val(w.CountBox().text));
    NumberChecks(cx, w);
  }
  cx.forms.Show(kPhWindow);
}

}  // namespace vont
