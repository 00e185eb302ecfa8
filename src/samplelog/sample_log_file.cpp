#include "samplelog/sample_log_file.h"

#include <array>

#include "form/combo_fill.h"
#include "partner/partner_window.h"
#include "samplelog/sample_log_grid.h"
#include "samplelog/sample_log_text.h"
#include "samplelog/shared_log.h"
#include "state/field_helpers.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

// The code of the option set in a group of options: "A" for the first, ...; "" for none.
std::string OptionCode(Form& f, const ControlArray& options) {
  for (int i = 0; i < options.count; ++i)
    if (f.Item(options, i).value) return std::string(1, char('A' + i));
  return {};
}

// Sets the option of the code ("A" the first, ...), clearing the others of its group; any
// other code sets none, so the group keeps the option it had.
void SetOptionCode(Form& f, const ControlArray& options, const std::string& code) {
  if (code.size() != 1 || code[0] < 'A' || code[0] >= char('A' + options.count)) return;
  for (int i = 0; i < options.count; ++i) f.Item(options, i).value = code[0] == char('A' + i);
}

// A line of the file that holds nothing at all (missing from a short file, or only commas).
bool LineEmpty(const StringTable& t, int k) {
  for (int j = 0; j < t.Cols(); ++j)
    if (!Trim(t.Get(k, j)).empty()) return false;
  return true;
}

}  // namespace

std::string NoCommas(std::string text) { return ReplaceAll(std::move(text), ",", ";"); }

void MarkLogSaved(std::string& cell, const std::string& first) {
  if (cell.empty()) cell = first;
  else cell = ReplaceAll(cell, "Saved", "Updated");
}

std::vector<std::string> SampleLogHeaderFields(Context& cx) {
  MainForm& m = cx.main();
  PartnerForm& p = EnsurePartnerWindow(cx);
  std::vector<std::string> h;
  h.push_back(m.ProcBox().text);
  h.push_back(m.EventBox().text);
  for (int i = 1; i <= 7; ++i) h.push_back(m.Item(MainForm::kHeaderBoxes, i).text);
  for (int i = 0; i <= 6; ++i) h.push_back(m.Item(MainForm::kHeaderCombos, i).text);
  h.push_back(p.ChlMaxBox().text);
  std::string castType = OptionCode(p, PartnerForm::kCastTypeOptions);
  h.push_back(castType);
  h.push_back(castType == "A" ? p.SccoosCastBox().text : std::string());
  h.push_back(OptionCode(p, PartnerForm::kTocOptions));
  std::string prpoos = OptionCode(p, PartnerForm::kPrpoosOptions);
  h.push_back(prpoos);
  h.push_back(prpoos == "A" ? p.PrpoosEventBox().text : std::string());
  for (int i = 4; i <= 6; ++i) h.push_back(p.Item(PartnerForm::kHeaderCombos, i).text);
  // A box holding a comma would move every later field: it goes out as ";" like the cells.
  for (auto& field : h) field = NoCommas(field);
  return h;
}

std::string SampleLogRowLine(Context& cx, int row) {
  Grid& g = cx.grid();
  Grid& pg = *cx.forms.Ensure(kPartnerWindow).grid();
  std::vector<std::string> fields;
  for (int c = 0; c <= kComments; ++c) fields.push_back(NoCommas(g.Text(row, c)));
  std::string& comment = fields[kComments];
  comment = Trim(comment);
  if (!comment.empty() && comment[0] == ';') comment.erase(0, 1);
  for (int c = 0; c < kPartnerCols; ++c) fields.push_back(NoCommas(pg.Text(row, c)));
  return JoinFields(fields);
}

std::vector<std::string> SampleLogFileLines(Context& cx) {
  std::vector<std::string> lines{JoinFields(SampleLogHeaderFields(cx))};
  for (int r = 0; r < kGridRows; ++r) lines.push_back(SampleLogRowLine(cx, r));
  return lines;
}

bool LoadSampleLog(Context& cx, const std::string& path) {
  ProgramState& st = cx.state;
  st.CastRowCount = 0;
  auto bytes = cx.files.FileExists(path) ? cx.files.ReadBytes(path) : std::nullopt;
  if (!bytes || bytes->empty()) {
    cx.prompter.Message("Cant find " + path);
    return false;
  }
  if (bytes->find('\0') != std::string::npos) {
    cx.prompter.Message(path + " is not a sample log file (it holds binary data); nothing was loaded.");
    return false;
  }
  StringTable& table = st.LogText;
  table.Clear();
  std::vector<std::string> lines = FileSystem::SplitLines(*bytes);
  int n = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (i > 0) {
      ++n;
      bool blank = Trim(line).empty();
      if (n == 27 && !blank) {  // a further log follows in the same file: the last one counts
        n = 0;
        table.Clear();
      } else if (n > 27 && Trim(line).size() >= 3) {  // a line that would be stored past the last line
        cx.prompter.Message("Cant find " + path);
        return false;
      }
    }
    if (n <= 26) SplitCsvToRow(line, table, n, cx.prompter);
  }
  if (st.LoadMode == "MERGELOGS") {
    // Load O2s clears LogSaved after its merge and sets the mode back.
    MergeOldLog(cx, table);
  } else if (!FillLogFromFile(cx, table)) {
    cx.prompter.Message("Cant find " + path);
    return false;
  } else {
    // The bottles in use are this log's, not those of the cast laid out before it (the first
    // flask chooser of a continued case counts them).
    st.LastBottle = LastBottleRow(cx.grid());
    // The station's log on the share as it is now: what a later save of this station replaces.
    if (Upper(path) == Upper(StationSampleLogPath(cx))) NoteSharedLog(cx, lines);
    else NoteSharedLog(cx);
  }
  st.LogSaved = true;
  return true;
}

bool FillLogFromFile(Context& cx, const StringTable& t) {
  ProgramState& st = cx.state;
  ++st.LogsShown;
  MainForm& m = cx.main();
  cx.forms.Show(kMainWindow);
  const std::string proc = Padded(t.Get(0, 0), 3, "L", "0");

  m.ProcBox().text = proc;
  m.EventBox().text = t.Get(0, 1);
  for (int i = 1; i <= 7; ++i) m.Item(MainForm::kHeaderBoxes, i).text = t.Get(0, i + 1);
  for (int i = 0; i <= 6; ++i) m.Item(MainForm::kHeaderCombos, i).text = t.Get(0, i + 9);

  Grid& g = cx.grid();
  for (int r = 1; r <= kInitialsRow; ++r) {
    g.SetColor(r, kNiskin, kLightCyan);
    g.SetColor(r, kSample, kLightCyan);
  }

  PartnerForm& p = EnsurePartnerWindow(cx);
  p.ProcBox().text = proc;
  p.EventBox().text = t.Get(0, 1);
  for (int i = 1; i <= 7; ++i) p.Item(PartnerForm::kHeaderBoxes, i).text = t.Get(0, i + 1);
  for (int i = 0; i <= 3; ++i) p.Item(PartnerForm::kHeaderCombos, i).text = t.Get(0, i + 9);
  p.ChlMaxBox().text = t.Get(0, 16);
  SetOptionCode(p, PartnerForm::kCastTypeOptions, t.Get(0, 17));
  if (t.Get(0, 17) == "A") p.SccoosCastBox().text = t.Get(0, 18);
  SetOptionCode(p, PartnerForm::kTocOptions, t.Get(0, 19));
  SetOptionCode(p, PartnerForm::kPrpoosOptions, t.Get(0, 20));
  if (t.Get(0, 20) == "A") p.PrpoosEventBox().text = t.Get(0, 21);
  for (int i = 4; i <= 6; ++i) p.Item(PartnerForm::kHeaderCombos, i).text = t.Get(0, i + 18);

  const bool old = Contains(t.Get(1, 17), "Nisk");
  const bool ilog = st.LoadMode == "ILOG";
  std::array<int, 27> target{};
  target.fill(-1);
  int lastBottle = 0;
  for (int k = 1; k <= 26; ++k) {
    int row = k - 1;
    if (ilog) {
      // An insurance copy names its rows by bottle; a line it does not have leaves its row alone.
      if (LineEmpty(t, k)) continue;
      double bottle = Val(t.Get(k, 0));
      if (bottle > 0) {
        row = CInt(bottle);
        if (row > kInitialsRow) return false;
        // The highest bottle placed, so that a bottle keyed again later does not clear the rows after it.
        if (row > lastBottle) lastBottle = row;
      }
    }
    target[std::size_t(k)] = row;
    int sample = 0;
    const int lastField = old ? 16 : 17;
    for (int j = 0; j <= lastField; ++j) {
      int col = (old && j > 11) ? j + 1 : j;
      const std::string& v = t.Get(k, j);
      std::string cell;
      if (Contains(v, ";")) {
        cell = " " + v;
      } else if (j == 1 && k > 1) {
        cell = v;
        sample = CInt(Val(v));
      } else if (j == 3 && sample > 0 && Val(v) > 0) {
        cell = Format(Val(v), "0.00");
      } else if (j == 4 && sample > 0 && Val(v) > 0) {
        cell = Format(Val(v), "00.000");
      } else {
        cell = v;
      }
      g.SetText(row, col, cell);
    }
  }
  if (ilog && lastBottle < 24)
    for (int r = lastBottle + 1; r <= kInitialsRow; ++r)
      for (int c = 0; c < kGridCols; ++c) g.SetText(r, c, {});

  m.caption = t.Get(0, 2) + ": Sta " + t.Get(0, 9) + " " + t.Get(0, 10) + " Sample Log";

  Grid& pg = *p.grid();
  const int shift = old ? 17 : 18;
  for (int k = 1; k <= 26; ++k) {
    int row = target[std::size_t(k)];
    if (row < 0) continue;
    // The partner Niskin column too: the next save writes the partner fields whole.
    for (int j = 0; j < kPartnerCols; ++j) pg.SetText(row, j, t.Get(k, j + shift));
  }

  std::string marker = g.Text(kInitialsRow, kComments);
  MarkLogSaved(marker, "Sample Log Saved");
  g.SetText(kInitialsRow, kComments, marker);
  std::string partnerMarker = pg.Text(kInitialsRow, 12);
  MarkLogSaved(partnerMarker, "Sample Log Saved");
  pg.SetText(kInitialsRow, 12, partnerMarker);

  g.SetCurrent(2, kMrkT);
  pg.SetCurrent(2, 2);
  p.caption = t.Get(0, 2) + ": Sta " + t.Get(0, 9) + " " + t.Get(0, 10) + " PARN Sample Log";
  m.LoadButton().caption = "NEXT";
  return true;
}

void MergeOldLog(Context& cx, const StringTable& t) {
  MainForm& m = cx.main();
  for (int i = 3; i <= 6; ++i) m.Item(MainForm::kHeaderCombos, i).text = t.Get(0, i + 9);
  Grid& g = cx.grid();
  for (int k = 1; k <= 26; ++k) {
    int row = k - 1;
    if (Val(t.Get(k, 3)) > 0) g.SetText(row, kFlask, t.Get(k, 3));
    if (Val(t.Get(k, 4)) > 0) g.SetText(row, kO2T, t.Get(k, 4));
    if (k > 1 && !Trim(t.Get(k, 10)).empty()) g.SetText(row, kDIC, t.Get(k, 10));
    const std::string& comment = t.Get(k, 17);
    if (k > 1 && !Trim(comment).empty()) {
      double lead = Val(Left(comment, 2));
      if (lead == 0) {
        g.SetText(row, kComments, comment);
      } else if (lead > 0 && comment.size() > 14) {
        std::string rest = comment.substr(14);
        if (!rest.empty() && rest[0] == ';') rest.erase(0, 1);
        g.SetText(row, kComments, rest);
      }
    }
    if (k == 26) {
      for (int f = 1; f <= 15; ++f) {
        if (Trim(t.Get(k, f)).empty()) continue;
        g.SetText(kInitialsRow, f <= 2 ? f : f + 2, t.Get(k, f));
      }
      if (Trim(t.Get(k, 1)).empty()) g.SetText(kInitialsRow, kSample, "Init.");
    }
  }
}

bool OpenLogFile(Context& cx, const std::string& path) {
  if (cx.files.FileExists(path)) return LoadSampleLog(cx, path);
  cx.prompter.Message("Log file " + path + " not found!");
  return false;
}

}  // namespace vont
