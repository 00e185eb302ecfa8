/*
 * Runs a whole Program over an empty temporary directory, so that tests can write files, click
 * controls and read back the state and grid. Harness owns the prompter, clock and desktop that the
 * Program works with. Questions go from the Program to RecordingPrompter, which records them and
 * takes the next queued answer, so answers must be queued before the event that asks.
 */
#pragma once
// A program on a temporary drive root for the flask, DIC, header box and station list tests:
// questions are recorded and answered from a queue; OK-only messages need no answer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "headless/headless_desktop.h"
#include "samplelog/sample_log_grid.h"

namespace vont::o2dic {

struct Asked {
  std::string text, title;
  Buttons buttons;
};

class RecordingPrompter : public Prompter {
 public:
  std::vector<Asked> asked;
  std::deque<Answer> answers;

  Answer Ask(const std::string& text, const std::string& title, Buttons buttons, Icon) override {
    asked.push_back({text, title, buttons});
    // Returns before the queue is touched, so a plain message never uses up an answer meant for a
    // later question.
    if (buttons == Buttons::OK) return Answer::OK;
    // An unplanned question fails the test but still returns Cancel, so the run goes on.
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text;
      return Answer::Cancel;
    }
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::string OpenFile(const std::string& title, const std::string&, const std::string&) override {
    ADD_FAILURE() << "unexpected file dialog: " << title;
    return {};
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& a : asked) out.push_back(a.text);
    return out;
  }
};

class Harness {
 public:
  Harness() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vont-o2dic-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    // mkdtemp replaces the XXXXXX in place and needs a writable, null-terminated buffer.
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp");
    m_root = buf.data();
    m_program = std::make_unique<Program>(FileSystem(DriveMap::WithRoot(m_root)), prompter, m_desktop, clock);
    ProgramState& st = state();
    // Set by hand because the constructor does not run the program's start-up.
    st.ProgPath = "C:\\VONT\\";
    st.DataPath = "Q:\\CODES\\0701\\";
    st.ProjectName = "Vastrin";
    st.StudyCode = "0701";
    cx().main();  // the main window is loaded, as after start-up
  }
  ~Harness() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    std::filesystem::remove_all(m_root, ec);
  }
  // A copy would share the directory, and the first destructor to run would delete it for both.
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  Program& program() { return *m_program; }
  Context& cx() { return m_program->cx(); }
  ProgramState& state() { return m_program->state(); }
  Form& main() { return cx().main(); }
  Grid& grid() { return cx().grid(); }
  FileSystem& files() { return m_program->files(); }
  const std::string& root() const { return m_root; }

  void Write(const std::string& programPath, const std::vector<std::string>& lines) {
    // ASSERT_TRUE needs a void function and leaves only Write; the calling test continues.
    ASSERT_TRUE(files().WriteLines(programPath, lines)) << programPath;
  }
  std::vector<std::string> Read(const std::string& programPath) {
    auto lines = files().ReadLines(programPath);
    // The marker tells an unreadable file from an empty one, which gives no lines.
    return lines ? *lines : std::vector<std::string>{"<missing>"};
  }
  void Click(const std::string& form, const std::string& control) {
    m_program->Dispatch(Event{EventKind::Click, form, control});
  }
  // Bottle rows 1..n with sample numbers 01..n, as a filled log has them.
  void FillSamples(int n) {
    // Pads to two digits: row 9 gets 09, row 10 gets 10.
    for (int r = 1; r <= n; ++r) grid().SetText(r, kSample, (r < 10 ? "0" : "") + std::to_string(r));
  }

  RecordingPrompter prompter;
  Clock clock;

 private:
  std::string m_root;
  HeadlessDesktop m_desktop{[](const std::string&) {}};
  // Declared last so that it is destroyed first, while the prompter, clock and desktop still
  // exist.
  std::unique_ptr<Program> m_program;
};

}  // namespace vont::o2dic
