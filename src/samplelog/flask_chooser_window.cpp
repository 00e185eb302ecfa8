#include "samplelog/flask_chooser_window.h"

#include "form/combo_fill.h"
#include "samplelog/sample_log_grid.h"
#include "state/number.h"

namespace vont {
namespace {

constexpr int kOptions = 24;
constexpr int kPerColumn = 12;
constexpr int kRowHeight = 300;

std::unique_ptr<Form> MakeFlaskChooser() {
  auto f = std::make_unique<Form>(kFlaskChooserWindow);
  f->caption = "Change Sample Entry";
  const int frameTop = 480, frameHeight = kPerColumn * kRowHeight + 360;
  f->geometry = {0, 0, 4200, frameTop + frameHeight + 900};
  f->Add(Label("Label1", "Select where to start")).geometry = {120, 120, 3000, 255};
  f->Add(Frame("Frame1(0)", "", {120, frameTop, 3960, frameHeight})).visible = false;
  f->Add(Frame("Frame1(1)", "", {120, frameTop, 3960, frameHeight}));
  for (int k = 0; k < kOptions; ++k) {
    int column = k / kPerColumn, row = k % kPerColumn;
    int left = 240 + column * 1920, top = frameTop + 240 + row * kRowHeight;
    f->Add(Label(Indexed("Label2", k), Format(k + 1, "00"))).geometry = {left, top, 360, 255};
    Control& o = f->Add(Option(Indexed("Option1", k), "", "Frame1(1)"));
    o.geometry = {left + 400, top, 1400, 255};
    o.value = k == 0;
  }
  int buttonsTop = frameTop + frameHeight + 180;
  f->Add(Button(kOkButton, "OK")).geometry = {600, buttonsTop, 1200, 375};
  f->Add(Button(kCancelButton, "CANCEL")).geometry = {2400, buttonsTop, 1200, 375};
  return f;
}

void OnOk(Context& cx, const Event&) {
  Form& w = cx.forms.Ensure(kFlaskChooserWindow);
  Grid& g = cx.grid();
  for (int r = 1; r <= 24; ++r) g.SetText(r, kFlask, "");
  int b = 0;
  for (int k = 0; k < kOptions; ++k)
    if (w[Indexed("Option1", k)].value) b = k;
  int last = cx.state.LastBottle;
  if (b + last > 24) {
    cx.prompter.Message("Not enough flasks to draw " + std::to_string(last) + " samples.");
    return;
  }
  for (int i = 1; i <= 24 - b; ++i)
    if (!g.Text(i, kSample).empty()) g.SetText(i, kFlask, cx.state.FlaskList[std::size_t(b + i)]);
  cx.forms.Hide(kFlaskChooserWindow);
}

void OnCancel(Context& cx, const Event&) { cx.forms.Hide(kFlaskChooserWindow); }

}  // namespace

void DefineFlaskChooserWindow(Forms& forms) { forms.Define(kFlaskChooserWindow, MakeFlaskChooser); }

void RegisterFlaskChooserHandlers(HandlerTable& handlers) {
  handlers.On(kFlaskChooserWindow, kOkButton, EventKind::Click, OnOk);
  handlers.On(kFlaskChooserWindow, kCancelButton, EventKind::Click, OnCancel);
}

void ShowFlaskChooser(Context& cx, int n) {
  Form& w = cx.forms.Ensure(kFlaskChooserWindow);
  for (int k = 0; k < n && k < kOptions; ++k) w[Indexed("Option1", k)].caption = cx.state.FlaskList[std::size_t(k + 1)];
  w["Frame1(0)"].visible = false;
  w["Frame1(1)"].visible = true;
  w.caption = "Select first flask";
  cx.forms.Show(kFlaskChooserWindow);
}

}  // namespace vont
