/*
 * Builds the program under test over a temporary folder and stands in for the user and the
 * desktop. A test queues answers and file names, drives the program through the accessors of the
 * harness, then reads back the recorded questions or the files on disk. The folder is the root of
 * the drive map, so paths given to the copy are relative host paths such as "c/vont/VONT.cfg". It
 * lives as long as its harness.
 */
#pragma once
// A whole program on a copy of a fixture cruise, with a prompter that records every question
// and answers from a queue. Shared by the partner and navigation tests.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/user_actions.h"
#include "platform/prompter.h"

namespace vont::test {

struct Asked {
  std::string text, title;
  Buttons buttons;
  Icon icon;
};

class QueuePrompter : public Prompter {
 public:
  std::vector<Asked> asked;
  std::vector<std::string> dialogs;  // "title|folder|pattern"
  std::deque<Answer> answers;
  std::deque<std::string> files;

  Answer Ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon) override {
    asked.push_back({text, title, buttons, icon});
    // A plain message is recorded but takes nothing from the queue: with only Yes queued, a
    // message followed by a YesNo question gets OK, then Yes.
    if (buttons == Buttons::OK) return Answer::OK;
    if (answers.empty()) {
      // Marks the test failed without stopping it, so the caller still needs a negative answer to
      // go on with.
      ADD_FAILURE() << "no answer queued for: " << text;
      return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::string OpenFile(const std::string& title, const std::string& folder, const std::string& pattern) override {
    dialogs.push_back(title + "|" + folder + "|" + pattern);
    // Unlike a question, a file dialog with nothing queued is no failure; it returns an empty
    // name.
    if (files.empty()) return {};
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

class QuietDesktop : public DesktopServices {
 public:
  bool PrintWindow(const std::string&, Orientation) override { return true; }
  bool OpenHelpPage(const std::string&) override { return true; }
  bool StartSystemInfo() override { return true; }
};

// A temporary copy of tests/fixtures/NAME, removed at the end.
class CruiseCopy {
 public:
  explicit CruiseCopy(const std::string& fixture) {
    std::random_device rd;
    m_root = std::filesystem::temp_directory_path() / ("vont_nav_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(m_root);
    std::filesystem::copy(std::filesystem::path(VONT_FIXTURES) / fixture, m_root,
                          std::filesystem::copy_options::recursive);
  }
  ~CruiseCopy() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_root, ec);
  }
  // A second owner of the same root would delete the folder while the first still used it.
  CruiseCopy(const CruiseCopy&) = delete;
  CruiseCopy& operator=(const CruiseCopy&) = delete;

  std::string Root() const { return m_root.string(); }
  std::filesystem::path Host(const std::string& rel) const { return m_root / rel; }
  // Writes a file (lines ended by CR LF) under the root, "c/vont/PARN.cfg".
  void Write(const std::string& rel, const std::vector<std::string>& lines) const {
    std::filesystem::create_directories(Host(rel).parent_path());
    // Binary mode keeps the CR LF written below exactly as given on every platform.
    std::ofstream out(Host(rel), std::ios::binary);
    for (const auto& l : lines) out << l << "\r\n";
  }
  void Remove(const std::string& rel) const { std::filesystem::remove(Host(rel)); }
  std::vector<std::string> ReadLines(const std::string& rel) const {
    std::ifstream in(Host(rel), std::ios::binary);
    std::vector<std::string> lines;
    std::string l;
    while (std::getline(in, l)) {
      // Without this, lines read here and passed back to Write would end in CR CR LF.
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lines.push_back(l);
    }
    return lines;
  }
  // Replaces configuration value n (1..23) of c/vont/VONT.cfg.
  void SetCfgValue(int n, const std::string& value) const {
    auto lines = ReadLines("c/vont/VONT.cfg");
    // Value 5 is index 4; at() throws when n is 0 or past the last line.
    lines.at(std::size_t(n - 1)) = value;
    Write("c/vont/VONT.cfg", lines);
  }

 private:
  std::filesystem::path m_root;
};

struct Harness {
  explicit Harness(const std::string& fixture = "nav_cruise")
      : cruise(fixture), program(FileSystem(DriveMap::WithRoot(cruise.Root())), prompter, desktop, clock),
        act(program) {}
  // Declaration order matters: program is built from the four members above it and act from
  // program, and destruction runs in reverse, so the folder goes last.
  CruiseCopy cruise;
  QueuePrompter prompter;
  QuietDesktop desktop;
  Clock clock;
  Program program;
  UserActions act;

  Context& cx() { return program.cx(); }
  ProgramState& st() { return program.state(); }
  Form& main() { return program.cx().main(); }
  Form* partner() { return program.forms().Get("frmPARN"); }
};

}  // namespace vont::test
