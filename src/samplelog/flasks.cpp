#include "samplelog/flasks.h"

#include "samplelog/flask_chooser_window.h"
#include "samplelog/sample_log_grid.h"
#include "state/configuration.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

constexpr int kMaxFlasks = 24;

std::string CaseBoxText(Context& cx) { return cx.main().O2Case().text; }

}  // namespace

std::string FlaskFilePath(const ProgramState& st, int caseNumber) {
  if (caseNumber >= 7 && caseNumber <= 12) caseNumber -= 6;
  if (caseNumber < 1 || caseNumber > 6) return {};
  return st.ProgPath + "O2Case" + Format(caseNumber, "00") + ".txt";
}

int ReadFlaskFile(Context& cx, const std::string& path, bool& tooMany) {
  std::vector<std::string> flasks = ReadListLines(path, cx.files, cx.prompter);
  tooMany = flasks.size() > std::size_t(kMaxFlasks);
  if (tooMany) flasks.resize(std::size_t(kMaxFlasks));
  int n = 0;
  for (std::string& flask : flasks) cx.state.FlaskList[std::size_t(++n)] = std::move(flask);
  return n;
}

void LoadFlasks(Context& cx, int caseNumber) {
  std::string path = FlaskFilePath(cx.state, caseNumber);
  if (path.empty() || !cx.files.FileExists(path)) {
    cx.prompter.Message("Flask file " + path + " not found.");
    return;
  }
  bool tooMany = false;
  int n = ReadFlaskFile(cx, path, tooMany);
  if (tooMany)
    cx.prompter.Message("Flask file " + path + " lists more than 24 flasks; only the first 24 are used.");
  if (Contains(CaseBoxText(cx), "con")) {
    ShowFlaskChooser(cx, n);
    return;
  }
  Grid& g = cx.grid();
  for (int i = 1; i <= n; ++i)
    if (!g.Text(i, kSample).empty()) g.SetText(i, kFlask, cx.state.FlaskList[std::size_t(i)]);
}

void ReadFlaskList(Context& cx) {
  std::string path = FlaskFilePath(cx.state, CInt(Val(CaseBoxText(cx))));
  if (path.empty() || !cx.files.FileExists(path)) return;
  bool tooMany = false;
  ReadFlaskFile(cx, path, tooMany);
}

std::string FlaskBackupName(const FileSystem& files, const std::string& path, const DateTime& now) {
  std::string base = path + FormatDate(now, "ddmmmyy") + ReplaceAll(FormatDate(now, "long time"), ":", "");
  if (!files.Exists(base)) return base;
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    std::string name = base + letter;
    if (!files.Exists(name)) return name;
  }
  return {};
}

void SaveFlaskFile(Context& cx) {
  if (cx.prompter.Ask("Do you want to save the flask changes to files? Y/N", "Update Flask File?", Buttons::YesNo,
                      Icon::None) != Answer::Yes)
    return;
  // The file the flasks were read from: a continued case ("05 cont'd") and cases 7 to 12
  // write the file their flasks came from, and the box text never names a file itself.
  std::string caseText = CaseBoxText(cx);
  std::string path = FlaskFilePath(cx.state, CInt(Val(caseText)));
  if (path.empty()) {
    cx.prompter.Message("O2 case " + caseText + " has no flask file; the flask changes were not saved.");
    return;
  }
  // A row without a flask keeps the file's own flask: the flasks read last may have been
  // emptied by a station change, or be another case's (a saved log names its own case), and
  // the case would lose its flasks or take another case's. A file not written yet takes the
  // flasks read last.
  const bool exists = cx.files.FileExists(path);
  std::vector<std::string> own = exists ? ReadListLines(path, cx.files, cx.prompter) : std::vector<std::string>{};
  Grid& g = cx.grid();
  std::vector<std::string> lines;
  for (int r = 1; r <= kMaxFlasks; ++r) {
    const std::string& cell = g.Text(r, kFlask);
    std::size_t i = std::size_t(r - 1);
    if (!cell.empty()) lines.push_back(cell);
    else if (!exists) lines.push_back(cx.state.FlaskList[std::size_t(r)]);
    else lines.push_back(i < own.size() ? own[i] : std::string());
  }
  // The old file is kept under its backup name and then replaced in one step, so a failed
  // write leaves the case with its old file.
  bool kept = true;
  auto keepOld = [&] {
    std::string backup = FlaskBackupName(cx.files, path, DateTime{cx.clock.NowLocalSeconds()});
    kept = !backup.empty() && cx.files.KeepCopy(path, backup);
    return kept;
  };
  if (!cx.files.ReplaceKeeping(path, lines, keepOld))
    cx.prompter.Message((kept ? "Unable to write to " : "Unable to keep a copy of ") + path +
                        "; the flask changes were not saved.");
}

}  // namespace vont
