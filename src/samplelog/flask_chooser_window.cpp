/*
 * Builds a window of 24 options and uses the chosen one as the offset at which FlaskList is laid
 * into the grid's Flask column. ShowFlaskChooser puts the flask names on the options and shows the
 * window. OnOk then reads cx.state.FlaskList again, so the list has to stay loaded until the
 * window closes. The index links the two: option k stands for list entry k + 1.
 */
#include "samplelog/flask_chooser_window.h"

#include "form/combo_fill.h"
#include "samplelog/sample_log_grid.h"
#include "state/number.h"

namespace vont {
namespace {

using F = FlaskChooserForm;

constexpr int kOptions = F::kFlaskOptions.count;
constexpr int kPerColumn = 12;
constexpr int kRowHeight = 300;

// The cast holds only as long as DefineFlaskChooserWindow registers MakeFlaskChooser under this
// name.
FlaskChooserForm& Window(Context& cx) {
  return static_cast<FlaskChooserForm&>(cx.forms.Ensure(kFlaskChooserWindow));
}

std::unique_ptr<Form> MakeFlaskChooser() {
  auto f = std::make_unique<FlaskChooserForm>();
  f->caption = "Change Sample Entry";
  const int frameTop = 480, frameHeight = kPerColumn * kRowHeight + 360;
  f->geometry = {0, 0, 4200, frameTop + frameHeight + 900};
  f->Add(Label("Label1", "Select where to start")).geometry = {120, 120, 3000, 255};
  f->Add(Frame(F::kFrames.Name(0), "", {120, frameTop, 3960, frameHeight})).visible = false;
  f->Add(Frame(F::kFrames.Name(1), "", {120, frameTop, 3960, frameHeight}));
  for (int k = 0; k < kOptions; ++k) {
    // Options run down the first column, then the second: k = 13 gives column 1, row 1, so left =
    // 2160 and top = 1020.
    int column = k / kPerColumn, row = k % kPerColumn;
    int left = 240 + column * 1920, top = frameTop + 240 + row * kRowHeight;
    f->Add(Label(Indexed("Label2", k), Format(k + 1, "00"))).geometry = {left, top, 360, 255};
    Control& o = f->Add(Option(F::kFlaskOptions.Name(k), "", F::kFrames.Name(1)));
    o.geometry = {left + 400, top, 1400, 255};
    o.value = k == 0;
  }
  int buttonsTop = frameTop + frameHeight + 180;
  f->Add(Button(F::kOkButton, "OK")).geometry = {600, buttonsTop, 1200, 375};
  f->Add(Button(F::kCancelButton, "CANCEL")).geometry = {2400, buttonsTop, 1200, 375};
  return f;
}

void OnOk(Context& cx, const Event&) {
  FlaskChooserForm& w = Window(cx);
  Grid& g = cx.grid();
  for (int r = 1; r <= 24; ++r) g.SetText(r, kFlask, "");
  int b = 0;
  for (int k = 0; k < kOptions; ++k)
    if (w.FlaskOption(k).value) b = k;
  int last = cx.state.LastBottle;
  // With b = 4, a LastBottle of 20 just fits and 21 does not; the return leaves the window open
  // for another choice.
  if (b + last > 24) {
    cx.prompter.Message("Not enough flasks to draw " + std::to_string(last) + " samples.");
    return;
  }
  // Stopping at 24 - b keeps b + i inside the list: with b = 4, row 1 takes entry 5 and row 20
  // takes entry 24.
  for (int i = 1; i <= 24 - b; ++i)
    if (!g.Text(i, kSample).empty()) g.SetText(i, kFlask, cx.state.FlaskList[std::size_t(b + i)]);
  cx.forms.Hide(kFlaskChooserWindow);
}

void OnCancel(Context& cx, const Event&) { cx.forms.Hide(kFlaskChooserWindow); }

}  // namespace

void DefineFlaskChooserWindow(Forms& forms) { forms.Define(kFlaskChooserWindow, MakeFlaskChooser); }

void RegisterFlaskChooserHandlers(HandlerTable& handlers) {
  handlers.On(kFlaskChooserWindow, F::kOkButton, EventKind::Click, OnOk);
  handlers.On(kFlaskChooserWindow, F::kCancelButton, EventKind::Click, OnCancel);
}

void ShowFlaskChooser(Context& cx, int n) {
  FlaskChooserForm& w = Window(cx);
  for (int k = 0; k < n && k < kOptions; ++k) w.FlaskOption(k).caption = cx.state.FlaskList[std::size_t(k + 1)];
  w.Item(F::kFrames, 0).visible = false;
  w.Item(F::kFrames, 1).visible = true;
  w.caption = "Select first flask";
  cx.forms.Show(kFlaskChooserWindow);
}

}  // namespace vont
