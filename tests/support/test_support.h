#pragma once
// The scaffolding every test shares: a temporary folder (a copy of a fixture cruise), a prompter
// that records every box and answers from a queue, a desktop that records what it was asked, and
// a whole program built on them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/clock.h"
#include "platform/desktop_services.h"
#include "platform/prompter.h"

#include <pwd.h>
#include <unistd.h>

namespace vont::testing {

// Where the cups-pdf queue puts the prints of this user: the "PDF" folder of the home folder
// the user database gives (what cups-pdf uses), not $HOME, which a test runner may change.
inline std::filesystem::path CupsPdfFolder() {
  const passwd* pw = ::getpwuid(::getuid());
  const char* home = pw && pw->pw_dir ? pw->pw_dir : std::getenv("HOME");
  return std::filesystem::path(home ? home : "/root") / "PDF";
}

// A fresh folder under the system's temporary folder, removed again at the end of the test
// (kept when the variable KEEP is set, to look at what a test left).
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    std::string name = "vont-test-" + std::to_string(rd()) + "-" + std::to_string(rd());
    m_path = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(m_path);
  }
  ~TempDir() {
    if (std::getenv("KEEP")) return;
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string str() const { return m_path.string(); }
  std::filesystem::path path() const { return m_path; }
  std::filesystem::path Host(const std::string& rel) const { return m_path / rel; }
  std::string operator/(const std::string& rel) const { return (m_path / rel).string(); }

  // Copies a folder (a cruise of drive folders) into this folder.
  void CopyFrom(const std::string& folder) const {
    std::filesystem::copy(folder, m_path,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
  // Copies tests/fixtures/NAME (or the folder NAME, when it is absolute) into this folder.
  void CopyFixture(const std::string& name) const { CopyFrom((std::filesystem::path(VONT_FIXTURES) / name).string()); }

  // Writes bytes to a file below this folder, creating its folders.
  void Write(const std::string& rel, const std::string& bytes) const {
    std::filesystem::path p = m_path / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  // Writes lines, each ended by CR LF.
  void WriteLines(const std::string& rel, const std::vector<std::string>& lines) const {
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    Write(rel, bytes);
  }
  std::string Read(const std::string& rel) const {
    std::ifstream in(m_path / rel, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // The lines of a file, without their CR LF.
  std::vector<std::string> ReadLines(const std::string& rel) const {
    std::ifstream in(m_path / rel, std::ios::binary);
    std::vector<std::string> lines;
    std::string l;
    while (std::getline(in, l)) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lines.push_back(l);
    }
    return lines;
  }
  bool Has(const std::string& rel) const { return std::filesystem::exists(m_path / rel); }
  void Remove(const std::string& rel) const { std::filesystem::remove(m_path / rel); }
  // Replaces configuration value n (1..23) of c/vont/VONT.cfg.
  void SetCfgValue(int n, const std::string& value) const {
    auto lines = ReadLines("c/vont/VONT.cfg");
    lines.at(std::size_t(n - 1)) = value;
    WriteLines("c/vont/VONT.cfg", lines);
  }

 private:
  std::filesystem::path m_path;
};

struct Question {
  std::string text, title;
  Buttons buttons;
  Icon icon;
  Answer answer;  // what the prompter answered
};

struct FileDialog {
  std::string title, folder, pattern;
};

// How an unattended desktop answers a box: OK, No to Yes/No, else Cancel.
inline Answer UnqueuedAnswer(Buttons buttons) {
  switch (buttons) {
    case Buttons::OK: return Answer::OK;
    case Buttons::YesNo: return Answer::No;
    case Buttons::YesNoCancel:
    case Buttons::RetryCancel: return Answer::Cancel;
  }
  return Answer::Cancel;
}

inline bool IsButtonOf(Buttons buttons, Answer a) {
  switch (buttons) {
    case Buttons::OK: return a == Answer::OK;
    case Buttons::YesNo: return a == Answer::Yes || a == Answer::No;
    case Buttons::YesNoCancel: return a == Answer::Yes || a == Answer::No || a == Answer::Cancel;
    case Buttons::RetryCancel: return a == Answer::Retry || a == Answer::Cancel;
  }
  return false;
}

// Records every message box and file dialog. A question with buttons other than OK takes the
// next queued answer; with none queued it fails the test when strict, and is answered as an
// unattended desktop would (or by `unqueued` when set). A queued answer that is none of the
// box's buttons fails the test too. A file dialog takes the next queued file, else is cancelled
// (failing the test when strictFiles).
class RecordingPrompter : public Prompter {
 public:
  bool strict = true;
  bool strictFiles = false;
  std::function<Answer(Buttons)> unqueued;
  std::vector<Question> asked;
  std::deque<Answer> answers;
  std::deque<std::string> files;
  std::vector<std::string> dialogs;  // the titles of the file dialogs
  std::vector<FileDialog> fileDialogs;

  void Queue(std::initializer_list<Answer> more) { answers.insert(answers.end(), more); }
  bool AllAnswersUsed() const { return answers.empty(); }

  Answer Ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon) override {
    Answer a = Answer::OK;
    if (buttons != Buttons::OK) {
      if (answers.empty()) {
        if (strict) ADD_FAILURE() << "unexpected question: " << text;
        a = unqueued ? unqueued(buttons) : UnqueuedAnswer(buttons);
      } else {
        a = answers.front();
        answers.pop_front();
        if (!IsButtonOf(buttons, a))
          ADD_FAILURE() << "the queued answer " << ToString(a) << " is not a button of " << ToString(buttons)
                        << ": " << text;
      }
    }
    asked.push_back({text, title, buttons, icon, a});
    return a;
  }
  std::string OpenFile(const std::string& title, const std::string& folder, const std::string& pattern) override {
    dialogs.push_back(title);
    fileDialogs.push_back({title, folder, pattern});
    if (files.empty()) {
      if (strictFiles) ADD_FAILURE() << "unexpected file dialog: " << title;
      return {};
    }
    std::string f = files.front();
    files.pop_front();
    return f;
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& q : asked) out.push_back(q.text);
    return out;
  }
  bool Saw(const std::string& text) const {
    for (const auto& q : asked)
      if (q.text == text) return true;
    return false;
  }
  // How many boxes had `part` in their text.
  std::size_t CountContaining(const std::string& part) const {
    std::size_t n = 0;
    for (const auto& q : asked) n += q.text.find(part) != std::string::npos;
    return n;
  }
  std::vector<Question> Titled(const std::string& title) const {
    std::vector<Question> out;
    for (const auto& q : asked)
      if (q.title == title) out.push_back(q);
    return out;
  }
};

// Records the prints, help pages and system-information starts it is asked for.
class RecordingDesktop : public DesktopServices {
 public:
  std::vector<std::string> helpPages;
  std::vector<std::string> printedWindows;
  std::vector<Orientation> prints;  // the orientation of each print
  int sysinfo = 0;
  bool printerWorks = true;
  bool sysinfoPresent = true;
  bool PrintWindow(const std::string& window, Orientation orientation) override {
    printedWindows.push_back(window);
    prints.push_back(orientation);
    return printerWorks;
  }
  bool OpenHelpPage(const std::string& hostPath) override {
    helpPages.push_back(hostPath);
    return true;
  }
  bool StartSystemInfo() override {
    ++sysinfo;
    return sysinfoPresent;
  }
};

// A whole program on a temporary drive root (empty, or a copy of a fixture cruise), with a
// recording prompter and desktop. Make() builds the program once the root holds its files.
struct CruiseProgram {
  CruiseProgram() = default;
  // A copy of tests/fixtures/FIXTURE with the program built on it.
  explicit CruiseProgram(const std::string& fixture) {
    root.CopyFixture(fixture);
    Make();
  }

  TempDir root;
  RecordingPrompter prompter;
  RecordingDesktop desktop;
  Clock clock;
  std::unique_ptr<Program> program;

  Program& Make() { return Make(desktop, clock); }
  // The program with another desktop or clock (the window tests' own).
  Program& Make(DesktopServices& withDesktop, Clock& withClock) {
    program.reset();
    program = std::make_unique<Program>(FileSystem(DriveMap::WithRoot(root.str())), prompter, withDesktop, withClock);
    return *program;
  }

  Context& cx() { return program->cx(); }
  ProgramState& st() { return program->state(); }
  FileSystem& files() { return program->files(); }
  MainForm& main() { return program->cx().main(); }
  Grid& grid() { return program->cx().grid(); }
};

}  // namespace vont::testing
