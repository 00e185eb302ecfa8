/*
 * Lays out the export window and connects its controls to the stored settings and to the export.
 * Opening it from the main menu fills the controls from the settings file, Export saves them and
 * runs the export, and Close saves them and unloads the window. The controls hold the working
 * values in between, and SettingsOf is the one place that reads them back.
 */
#include "exchange/exchange_window.h"

#include "exchange/exchange_export.h"
#include "exchange/exchange_settings.h"
#include "state/text.h"

namespace vont {
namespace {

using F = ExchangeForm;

std::unique_ptr<Form> MakeExchangeWindow() {
  auto f = std::make_unique<ExchangeForm>();
  f->caption = kExchangeTitle;
  f->geometry = {0, 0, 5400, 3000};
  f->Add(Label("Label1(0)", "EXPOCODE")).geometry = {120, 180, 1800, 255};
  f->Add(TextBox(F::kExpocodeBox, {}, "ICES ship code and departure date YYYYMMDD, as in 33RO20260310")).geometry =
      {2040, 120, 3000, 315};
  f->Add(Label("Label1(1)", "SECT_ID")).geometry = {120, 600, 1800, 255};
  f->Add(TextBox(F::kSectIdBox, {}, "WHP section, if the cruise repeats one")).geometry = {2040, 540, 3000, 315};
  f->Add(Label("Label1(2)", "Group, institution, initials")).geometry = {120, 1020, 1800, 255};
  f->Add(TextBox(F::kStampBox, {}, "The file stamp's writer, as in OCEUCSDABC")).geometry = {2040, 960, 3000, 315};
  f->Add(Frame("Frame1", "Export", {120, 1440, 4920, 720}));
  // Both options name Frame1 as their group, which makes them exclude each other.
  f->Add(Option(F::kThisStationOption, "This station", "Frame1")).geometry = {360, 1740, 2000, 255};
  f->Add(Option(F::kWholeCruiseOption, "Whole cruise", "Frame1")).geometry = {2760, 1740, 2000, 255};
  f->Add(Button(F::kExportButton, "Export")).geometry = {1080, 2400, 1200, 375};
  f->Add(Button(F::kCloseButton, "Close")).geometry = {3000, 2400, 1200, 375};
  return f;
}

// Loads the window if it is not loaded yet. The cast relies on MakeExchangeWindow being the
// factory defined under this name.
ExchangeForm& Window(Context& cx) { return static_cast<ExchangeForm&>(cx.forms.Ensure(kExchangeWindow)); }

// EXPOCODE and stamp code are raised to upper case, while SECT_ID keeps its case as typed.
ExchangeSettings SettingsOf(ExchangeForm& w) {
  ExchangeSettings s;
  s.expocode = Upper(Trim(w.ExpocodeBox().text));
  s.sectId = Trim(w.SectIdBox().text);
  s.stampCode = Upper(Trim(w.StampBox().text));
  s.wholeCruise = w.WholeCruiseOption().value;
  return s;
}

// A failed write only warns, so the export or the closing that called this still goes on.
void KeepSettings(Context& cx, ExchangeForm& w) {
  if (!WriteExchangeSettings(cx.files, SettingsOf(w)))
    cx.prompter.Message("Unable to write " + std::string(kExchangeSettingsPath) +
                            "; the export settings are not kept for the next run.",
                        kExchangeTitle, Icon::Warning);
}

void Open(Context& cx, const Event&) {
  // Asked before Window, which would itself load the form. A window already loaded keeps what the
  // user typed instead of being refilled from the file.
  if (!cx.forms.IsLoaded(kExchangeWindow)) {
    ExchangeForm& w = Window(cx);
    ExchangeSettings s = ReadExchangeSettings(cx.files);
    w.ExpocodeBox().text = s.expocode;
    w.SectIdBox().text = s.sectId;
    w.StampBox().text = s.stampCode;
    w.ThisStationOption().value = !s.wholeCruise;
    w.WholeCruiseOption().value = s.wholeCruise;
  }
  cx.forms.Show(kExchangeWindow);
}

void OnExport(Context& cx, const Event&) {
  ExchangeForm& w = Window(cx);
  // Saved before the export checks anything, so even refused values are there for correction in
  // the next run.
  KeepSettings(cx, w);
  // The result is not needed here, as the export shows its own messages.
  ExportExchange(cx, SettingsOf(w));
}

void OnClose(Context& cx, const Event&) {
  // Must come before Unload, since the values are read from the window's controls.
  KeepSettings(cx, Window(cx));
  cx.forms.Unload(kExchangeWindow);
}

}  // namespace

void DefineExchangeWindow(Forms& forms) { forms.Define(kExchangeWindow, MakeExchangeWindow); }

void RegisterExchangeHandlers(HandlerTable& handlers) {
  handlers.On(kMainWindow, "mnuExchange", EventKind::Click, Open);
  handlers.On(kExchangeWindow, ExchangeForm::kExportButton, EventKind::Click, OnExport);
  handlers.On(kExchangeWindow, ExchangeForm::kCloseButton, EventKind::Click, OnClose);
}

}  // namespace vont
