#include "exchange/exchange_window.h"

#include "exchange/exchange_export.h"
#include "exchange/exchange_settings.h"
#include "state/text.h"

namespace vont {
namespace {

std::unique_ptr<Form> MakeExchangeWindow() {
  auto f = std::make_unique<Form>(kExchangeWindow);
  f->caption = kExchangeTitle;
  f->geometry = {0, 0, 5400, 3000};
  f->Add(Label("Label1(0)", "EXPOCODE")).geometry = {120, 180, 1800, 255};
  f->Add(TextBox("Text1(0)", {}, "ICES ship code and departure date YYYYMMDD, as in 33RO20260310")).geometry =
      {2040, 120, 3000, 315};
  f->Add(Label("Label1(1)", "SECT_ID")).geometry = {120, 600, 1800, 255};
  f->Add(TextBox("Text1(1)", {}, "WHP section, if the cruise repeats one")).geometry = {2040, 540, 3000, 315};
  f->Add(Label("Label1(2)", "Group, institution, initials")).geometry = {120, 1020, 1800, 255};
  f->Add(TextBox("Text1(2)", {}, "The file stamp's writer, as in OCEUCSDABC")).geometry = {2040, 960, 3000, 315};
  f->Add(Frame("Frame1", "Export", {120, 1440, 4920, 720}));
  f->Add(Option("Option1(0)", "This station", "Frame1")).geometry = {360, 1740, 2000, 255};
  f->Add(Option("Option1(1)", "Whole cruise", "Frame1")).geometry = {2760, 1740, 2000, 255};
  f->Add(Button("Command1(0)", "Export")).geometry = {1080, 2400, 1200, 375};
  f->Add(Button("Command1(1)", "Close")).geometry = {3000, 2400, 1200, 375};
  return f;
}

ExchangeSettings SettingsOf(const Form& w) {
  ExchangeSettings s;
  s.expocode = Upper(Trim(w["Text1(0)"].text));
  s.sectId = Trim(w["Text1(1)"].text);
  s.stampCode = Upper(Trim(w["Text1(2)"].text));
  s.wholeCruise = w["Option1(1)"].value;
  return s;
}

void KeepSettings(Context& cx, const Form& w) {
  if (!WriteExchangeSettings(cx.files, SettingsOf(w)))
    cx.prompter.Message("Unable to write " + std::string(kExchangeSettingsPath) +
                            "; the export settings are not kept for the next run.",
                        kExchangeTitle, Icon::Warning);
}

void Open(Context& cx, const Event&) {
  if (!cx.forms.IsLoaded(kExchangeWindow)) {
    Form& w = cx.forms.Load(kExchangeWindow);
    ExchangeSettings s = ReadExchangeSettings(cx.files);
    w["Text1(0)"].text = s.expocode;
    w["Text1(1)"].text = s.sectId;
    w["Text1(2)"].text = s.stampCode;
    w["Option1(0)"].value = !s.wholeCruise;
    w["Option1(1)"].value = s.wholeCruise;
  }
  cx.forms.Show(kExchangeWindow);
}

void OnExport(Context& cx, const Event&) {
  Form& w = cx.forms.Ensure(kExchangeWindow);
  KeepSettings(cx, w);
  ExportExchange(cx, SettingsOf(w));
}

void OnClose(Context& cx, const Event&) {
  KeepSettings(cx, cx.forms.Ensure(kExchangeWindow));
  cx.forms.Unload(kExchangeWindow);
}

}  // namespace

void DefineExchangeWindow(Forms& forms) { forms.Define(kExchangeWindow, MakeExchangeWindow); }

void RegisterExchangeHandlers(HandlerTable& handlers) {
  handlers.On(kMainWindow, "mnuExchange", EventKind::Click, Open);
  handlers.On(kExchangeWindow, "Command1(0)", EventKind::Click, OnExport);
  handlers.On(kExchangeWindow, "Command1(1)", EventKind::Click, OnClose);
}

}  // namespace vont
