/*
 * Starts a Program over a temporary copy of the slog_cruise fixture and lets a test drive it with
 * clicks and key presses under a fixed clock. CruiseTest::SetUp does the copying and starting and
 * hands the program the QueuePrompter. Questions are answered while an event is being handled, so
 * a test first queues its answers and file names, then acts, then looks at the recorded questions,
 * the forms and grids, and the files read back through the program's own FileSystem.
 */
#pragma once
// A whole program on a copy of a small cruise, with a prompter that answers from a queue.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "app/program.h"
#include "partner/partner_window.h"
#include "platform/desktop_services.h"
#include "platform/prompter.h"
#include "samplelog/sample_log_grid.h"
#include "state/date_time.h"

namespace vont::test {

struct Asked {
  std::string text, title;
  Buttons buttons;
  Icon icon;
  Answer answer;
};

class QueuePrompter : public Prompter {
 public:
  // Used up from the front, and only by questions that offer a choice: a box with just an OK
  // button takes nothing from the queue.
  std::deque<Answer> answers;
  std::deque<std::string> files;
  std::vector<Asked> asked;
  std::vector<std::string> dialogs;  // folder + "|" + pattern

  Answer Ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon) override {
    Answer a = Answer::OK;
    if (buttons != Buttons::OK) {
      if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << text;
        // With the queue empty the test is marked failed but keeps running, so the refusing answer
        // is given, Cancel or No. Retry could bring the same question round again.
        a = buttons == Buttons::RetryCancel ? Answer::Cancel : buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
      } else {
        a = answers.front();
        answers.pop_front();
      }
    }
    asked.push_back({text, title, buttons, icon, a});
    return a;
  }
  std::string OpenFile(const std::string&, const std::string& folder, const std::string& pattern) override {
    dialogs.push_back(folder + "|" + pattern);
    if (files.empty()) {
      ADD_FAILURE() << "unexpected file dialog";
      return {};
    }
    std::string f = files.front();
    files.pop_front();
    return f;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& a : asked) t.push_back(a.text);
    return t;
  }
};

class NoDesktop : public DesktopServices {
 public:
  bool PrintWindow(const std::string&, Orientation) override { return true; }
  bool OpenHelpPage(const std::string&) override { return true; }
  bool StartSystemInfo() override { return true; }
};

class CruiseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterised tests have '/' in their names, which would split the directory name into
    // several levels: A/Suite and Case/0 become A_Suite_Case_0.
    for (char& c : name)
      if (c == '/') c = '_';
    m_root = fs::temp_directory_path() / ("vont_slog_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(m_root);
    fs::copy(fs::path(VONT_FIXTURES) / "slog_cruise", m_root, fs::copy_options::recursive);
    m_clock.Fix(DateTime::FromCivil(2025, 12, 23, 14, 32, 5).seconds);
    m_program = std::make_unique<Program>(FileSystem(DriveMap::WithRoot(m_root.string())), prompter, m_desktop,
                                          m_clock);
    m_program->Start();
    // The message is built only when the check fails, so asked[0] exists by then. A fatal failure
    // here also makes GoogleTest skip the test body.
    ASSERT_TRUE(prompter.asked.empty()) << prompter.asked[0].text;
    cx().forms.Ensure(kPartnerWindow);
  }
  void TearDown() override { if (!getenv("KEEP")) std::filesystem::remove_all(m_root); }

  Context& cx() { return m_program->cx(); }
  bool Ended() const { return m_program->Ended(); }
  ProgramState& st() { return m_program->state(); }
  FileSystem& files() { return m_program->files(); }
  Form& main() { return cx().main(); }
  Grid& grid() { return cx().grid(); }
  Form& partner() { return cx().forms.Ensure(kPartnerWindow); }
  Grid& pgrid() { return *partner().grid(); }
  void Click(const std::string& control) { m_program->Dispatch(Event{EventKind::Click, "frmSampForm", control}); }
  void Key(const std::string& name) { m_program->PressKey(name); }
  void SetClock(int hour, int minute) { m_clock.Fix(DateTime::FromCivil(2025, 12, 23, hour, minute, 0).seconds); }

  // A file that cannot be read gives a marker text, so a test can tell it from an empty file;
  // Lines gives an empty list instead.
  std::string Read(const std::string& path) {
    auto b = files().ReadBytes(path);
    return b ? *b : std::string("<missing>");
  }
  std::vector<std::string> Lines(const std::string& path) {
    auto l = files().ReadLines(path);
    return l ? *l : std::vector<std::string>{};
  }
  void Write(const std::string& path, const std::vector<std::string>& lines) {
    ASSERT_TRUE(files().WriteLines(path, lines));
  }
  void WriteRaw(const std::string& path, const std::string& bytes) { ASSERT_TRUE(files().WriteBytes(path, bytes)); }

  // A station as the drawers leave it: header boxes, n sampled bottles, initials, partner fields.
  // The program starts showing the saved log of station 4; this is station 5, reached as a move to
  // a new station leaves it: an empty log, not yet saved.
  void FillStation(int bottles = 20) {
    ClearGrid(cx());
    st().LogSaved = kFalse;
    // The station number is kept in three forms that must agree: 5 here, 005 in Text1(0), and 005
    // in OrderOccStr at the end.
    st().OrderOcc = 5;
    Form& m = main();
    m["Text1(0)"].text = "005";
    m["Text1(9)"].text = "186.152010";
    m["Text1(1)"].text = "Vastrin 0701";
    m["Text1(2)"].text = "New Horizon";
    m["Text1(3)"].text = "I";
    m["Text1(4)"].text = "05-Jul-2007";
    m["Text1(5)"].text = "15:20:10";
    m["Text1(6)"].text = "32 54.30N";
    m["Text1(7)"].text = "117 23.10W";
    const char* combos[7] = {"93.3", "26.7", "ROS", "2", "3", "B", "Red"};
    for (int i = 0; i < 7; ++i) m["Combo1(" + std::to_string(i) + ")"].text = combos[i];
    Grid& g = grid();
    Grid& pg = pgrid();
    // All 24 rows are written, the unused ones with empty text, so a second call with fewer
    // bottles leaves no old values in these columns. With 20 bottles, row 3 gets sample 03, depth
    // 500 - 60 = 440.0 and flask 103, and rows 21 to 24 are blank.
    for (int r = 1; r <= 24; ++r) {
      bool used = r <= bottles;
      auto two = [&](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
      g.SetText(r, kNiskin, used ? two(r) : "");
      g.SetText(r, kSample, used ? two(r) : "");
      g.SetText(r, kDepth, used ? std::to_string(500 - r * 20) + ".0" : "");
      g.SetText(r, kMrkT, used ? "12.35" : "");
      g.SetText(r, kMrkS, used ? "33.400" : "");
      g.SetText(r, kFlask, used ? std::to_string(100 + r) : "");
      g.SetText(r, kO2T, used ? "11.5" : "");
      g.SetText(r, kSalt, used ? two(r) : "");
      pg.SetText(r, 0, used ? two(r) : "");
      pg.SetText(r, 1, used ? std::to_string(500 - r * 20) : "");
      pg.SetText(r, 2, used && r % 3 == 0 ? "X" : "");
    }
    g.SetText(3, kProdo, "1ABC");
    g.SetText(3, kComments, "Prodo;");
    g.SetText(kInitialsRow, kSample, "Init.");
    g.SetText(kInitialsRow, kO2T, "AB");
    pg.SetText(kInitialsRow, 1, "Init.");
    pg.SetText(kInitialsRow, 2, "GH");
    Form& p = partner();
    p["Text4"].text = "45";
    p["Combo1(4)"].text = "Done";
    p["Combo1(5)"].text = "Skipped";
    p["Combo1(6)"].text = "Mod3";
    st().OrderOccStr = "005";
  }

  // Paths as the program knows them. DriveMap puts them under m_root, so a test reads them with
  // Read or Lines rather than opening them directly.
  const std::string kLog = "Q:\\CODES\\0701\\LOGS\\0701005SLog.csv";
  const std::string kBtl = "Q:\\CODES\\0701\\CSV\\0701BTL.csv";
  const std::string kSampId = "Q:\\CODES\\0701\\CSV\\0701SampID.csv";
  QueuePrompter prompter;

 private:
  std::filesystem::path m_root;
  NoDesktop m_desktop;
  Clock m_clock;
  // Declared last so that it is destroyed first, while the prompter, desktop and clock handed to
  // its constructor still exist.
  std::unique_ptr<Program> m_program;
};

// Empty fields and blanks are kept and quotes have no meaning: a,,b gives three fields with the
// middle one empty, and an empty line gives one empty field.
inline std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> f{""};
  for (char c : line) {
    if (c == ',') f.emplace_back();
    else f.back() += c;
  }
  return f;
}

}  // namespace vont::test
