/*
 * Runs the window in which the user picks how one bottle row of the sample log is treated, and
 * writes that choice into the grid. ShowBottleOptions fills the option captions from bottles.txt
 * while the window is not yet loaded; OnOk finds the chosen option, checks the row and passes
 * index and caption to ApplyBottleScheme. KindOfScheme turns the words of the caption into an
 * action, so the wording in bottles.txt decides what happens to the row. cx.state.bcnt, the index
 * of the last caption read, ties the loading to OnOk.
 */
#include "samplelog/bottle_schemes.h"

#include "form/combo_fill.h"
#include "samplelog/grid_editing.h"
#include "samplelog/sample_log_grid.h"
#include "state/configuration.h"
#include "state/text.h"

namespace vont {
namespace {

using F = BottleOptForm;

constexpr int kOptions = F::kSchemeOptions.count;
constexpr int kSaltOrange = 0x80C0FF;

// Indexed by option number, and replaced from index 0 on by the lines of bottles.txt. A list
// shorter than kOptions would still compile and leave null pointers at its end.
constexpr const char* kDesignCaptions[kOptions] = {
    "NORMAL  +ALL SAMPLES",         "PRODO   +ALL SAMPLES",           "PARN      +ALL SAMPLES",
    "PARN ONLY +SALT SAMPLES",      "SALT ONLY",                      "MISTRIP -NO SAMPLES",
    "O2 TEST -NO SAMPLES",          "SKIP    -NO SAMPLES",            "EXTRAS  +ALL SAMPLES",
    "EXTRA   -NO SAMPLES",          "ERASE BOTTLE -MOVE OTHERS UP",   "INSERT BOTTLE -MOVE OTHERS DOWN",
    "LEAKY   +ALL SAMPLES",         "QUESTIONABLE -T OFF/ALL SAMPLES"};

// The cast holds because DefineBottleSchemeWindow registers MakeBottleOptWindow, which builds a
// BottleOptForm, under this name.
BottleOptForm& Window(Context& cx) { return static_cast<BottleOptForm&>(cx.forms.Load(kBottleOptWindow)); }

std::unique_ptr<Form> MakeBottleOptWindow() {
  auto f = std::make_unique<BottleOptForm>();
  f->caption = "Select Bottle Sampling Scheme";
  f->geometry = {0, 0, 5400, 5400};
  f->Add(Frame("Frame1", "Select Sample Type", {120, 120, 3720, 5100}));
  for (int i = 0; i < kOptions; ++i) {
    Control& o = f->Add(Option(F::kSchemeOptions.Name(i), kDesignCaptions[i], "Frame1"));
    o.value = i == 0;
    // The last option, 13, starts at 480 + 13 * 330 = 4770 and ends at 5070. One more would end at
    // 5400, past the frame.
    o.geometry = {240, 480 + i * 330, 3480, 300};
    if (i == 13) o.tooltip = "O2 Draw Temperature Odd";
  }
  f->Add(Button(F::kOkButton, "OK")).geometry = {4020, 240, 1215, 495};
  f->Add(Button(F::kCancelButton, "CANCEL")).geometry = {4020, 840, 1215, 495};
  return f;
}

// The load of the window: the scheme captions from bottles.txt.
void LoadBottleOptions(Context& cx, BottleOptForm& w) {
  for (int i = 0; i <= 12; ++i) w.SchemeOption(i).visible = false;
  const std::string path = cx.state.ProgPath + "bottles.txt";
  int k = 0;
  if (cx.files.FileExists(path)) {
    std::vector<std::string> captions = ReadListLines(path, cx.files, cx.prompter);
    for (const std::string& line : captions) {
      if (k >= kOptions) {
        cx.prompter.Message(path + " holds " + std::to_string(captions.size()) +
                            " schemes; the window offers the first 14 only.");
        break;
      }
      Control& o = w.SchemeOption(k);
      o.visible = true;
      o.caption = line;
      ++k;
    }
  }
  // An index, not a count: 14 captions give 13, and no captions give -1, on which OnOk returns at
  // once.
  cx.state.bcnt = k - 1;
}

// The comment marker of a kind: the empty-cell form, or the append form unless the test word is there.
void AddMarker(Grid& g, int r, const std::string& emptyForm, const std::string& appendForm, bool present) {
  const std::string comment = g.Text(r, kComments);
  if (comment.empty()) g.SetText(r, kComments, emptyForm);
  else if (!present) g.SetText(r, kComments, comment + appendForm);
}

void AddFreeText(Grid& g, int r, const std::string& text) {
  const std::string comment = g.Text(r, kComments);
  g.SetText(r, kComments, comment.empty() ? text : comment + ";" + text);
}

void ClearCells(Grid& g, int r, int from, int to) {
  for (int c = from; c <= to; ++c) g.SetText(r, c, {});
}

void PaintRow(Grid& g, int r, int color) {
  for (int c = 0; c <= 17; ++c) g.SetColor(r, c, color);
}

void OnOk(Context& cx, const Event&) {
  BottleOptForm& w = Window(cx);
  const int bcnt = cx.state.bcnt;
  if (bcnt < 0) return;
  for (int i = 0; i <= bcnt && i < kOptions; ++i) {
    const Control& o = w.SchemeOption(i);
    if (!o.value) continue;
    std::string caption = o.caption;
    SchemeKind kind = KindOfScheme(caption);
    // Erase and insert act at the end of the selection, the other kinds at the current row, so the
    // range check must look at the same row as the action.
    int r = kind == SchemeKind::Erase || kind == SchemeKind::Insert ? cx.grid().SelRow() : cx.grid().Row();
    // A caption of no known kind passes without a row, since ApplyBottleScheme does nothing for
    // it. A bad row leaves the window open, so the user can pick a row and press OK again.
    if (kind != SchemeKind::None && (r < 1 || r > 24)) {
      cx.prompter.Message("Select a bottle row (1 to 24) of the sample log first.");
      return;
    }
    cx.forms.Hide(kBottleOptWindow);
    ApplyBottleScheme(cx, i, caption);
    return;
  }
  cx.forms.Hide(kBottleOptWindow);
}

}  // namespace

// The order of the tests is part of the rule, because captions hold several keywords: "PARN ONLY
// +SALT SAMPLES" must meet PARN before SALT, and "PRODO   +ALL SAMPLES" must meet PRODO before
// +ALL. PARN is matched in capitals only, the other words in any case.
SchemeKind KindOfScheme(const std::string& caption) {
  const std::string up = Upper(caption);
  if (Contains(up, "PRODO")) return SchemeKind::Productivity;
  if (Contains(caption, "PARN")) return SchemeKind::Partner;
  if (Contains(up, "SALT")) return SchemeKind::SaltOnly;
  if (Contains(up, "+ALL") || Contains(up, "ALL SAMP")) return SchemeKind::AllSamples;
  if (Contains(up, "-NO") || Contains(up, "NO SAMP")) return SchemeKind::NoSamples;
  if (Contains(up, "ERASE")) return SchemeKind::Erase;
  if (Contains(up, "INSERT")) return SchemeKind::Insert;
  return SchemeKind::None;
}

void ApplyBottleScheme(Context& cx, int option, const std::string& caption) {
  Grid& g = cx.grid();
  ProgramState& st = cx.state;
  const int r = g.Row();
  const std::string comment = g.Text(r, kComments);
  switch (KindOfScheme(caption)) {
    case SchemeKind::Productivity:
      AddMarker(g, r, "PRODO;", ";PRODO", Contains(Upper(comment), "PRODO"));
      g.SetText(r, kProdo, "ABC");
      g.SetColor(r, kProdo, kLightGreen);
      break;
    case SchemeKind::Partner:
      // The option index matters only here: option 3 writes the longer text, and only into an
      // empty comment.
      AddMarker(g, r, option == 3 ? "PARN SALT ONLY;" : "PARN;", ";PARN", Contains(comment, "PARN"));
      if (Contains(Upper(caption), "ONLY") || Contains(Upper(caption), "SALT")) {
        // SavedRow ends as the row above the selection when this row has a salt entry, and as 0
        // otherwise. With the selection at row 5 it is 4, and row 4 gets its own sample number in
        // the Phyto column. Row 1 gives 0, so the title row is never written.
        st.SavedRow = 0;
        PaintRow(g, r, kSaltOrange);
        if (!g.Text(r, kSalt).empty()) st.SavedRow = g.SelRow() - 1;
        ClearCells(g, r, kFlask, kO2T);
        ClearCells(g, r, kNuts, kPhyto);
        if (st.SavedRow > 0) g.SetText(st.SavedRow, kPhyto, g.Text(st.SavedRow, kSample));
      }
      break;
    case SchemeKind::SaltOnly:
      // Any SALT in the comment counts as present, so a row marked "PARN SALT ONLY;" gets no
      // second marker.
      AddMarker(g, r, "SALTONLY;", ";SALTONLY", Contains(Upper(comment), "SALT"));
      ClearCells(g, r, kFlask, kO2T);
      ClearCells(g, r, kNuts, 16);
      PaintRow(g, r, kSaltOrange);
      break;
    case SchemeKind::AllSamples:
      // "NORMAL  +ALL SAMPLES" leaves "NORMAL" as the comment entry. A caption without that exact
      // ending, such as "QUESTIONABLE -T OFF/ALL SAMPLES", goes in whole.
      AddFreeText(g, r, Trim(ReplaceAll(Trim(caption), "+ALL SAMPLES", "")));
      break;
    case SchemeKind::NoSamples:
      ClearCells(g, r, kFlask, 16);
      AddFreeText(g, r, Trim(ReplaceAll(Trim(caption), "-NO SAMPLES", "")));
      PaintRow(g, r, Contains(caption, "MISTRIP") ? 0x8080FF : Contains(caption, "TEST") ? 0x80FFFF : 0xC0C0C0);
      break;
    case SchemeKind::Erase: EraseBottle(cx, caption); break;
    case SchemeKind::Insert: InsertBottle(cx, caption); break;
    case SchemeKind::None: break;
  }
}

void DefineBottleSchemeWindow(Forms& forms) { forms.Define(kBottleOptWindow, MakeBottleOptWindow); }

void RegisterBottleSchemeHandlers(HandlerTable& handlers) {
  handlers.On(kBottleOptWindow, F::kOkButton, EventKind::Click, OnOk);
  handlers.On(kBottleOptWindow, F::kCancelButton, EventKind::Click,
              [](Context& cx, const Event&) { cx.forms.Hide(kBottleOptWindow); });
}

void ShowBottleOptions(Context& cx) {
  // IsLoaded has to be asked before Window(cx), because that call loads the form.
  if (!cx.forms.IsLoaded(kBottleOptWindow)) LoadBottleOptions(cx, Window(cx));
  cx.forms.Show(kBottleOptWindow);
}

}  // namespace vont
