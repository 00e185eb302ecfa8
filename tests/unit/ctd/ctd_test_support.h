/*
 * Runs the whole program on a throwaway cruise folder, with scripted answers in place of a user
 * and a desktop. SetUp gives each test its own empty root, and Make builds a Program whose drives
 * map onto that root and which is handed the prompter, desktop and clock of the fixture. A test
 * queues answers and file names before it acts, then checks the recorded questions and the files
 * left under the root.
 */
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/clock.h"
#include "platform/desktop_services.h"
#include "platform/prompter.h"

namespace vont::test {

// Records every question and dialog; answers from queues (OK for a box with only OK).
class RecordingPrompter : public Prompter {
 public:
  struct Asked {
    std::string text, title;
    Buttons buttons;
    Icon icon;
  };
  std::vector<Asked> asked;
  std::vector<std::string> dialogs;  // titles of the file dialogs
  std::deque<Answer> answers;
  std::deque<std::string> files;

  // A box with only an OK button returns at once and takes nothing from the queue, so answers
  // holds replies for real choices only.
  Answer Ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon) override {
    asked.push_back({text, title, buttons, icon});
    if (buttons == Buttons::OK) return Answer::OK;
    if (answers.empty()) {
      // An unplanned question fails the test but does not stop it, so the code under test still
      // needs a reply and gets No.
      ADD_FAILURE() << "no answer for: " << text;
      return Answer::No;
    }
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::string OpenFile(const std::string& title, const std::string&, const std::string&) override {
    dialogs.push_back(title);
    // With nothing queued the dialog returns an empty path, which serves as Cancel.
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
  bool Saw(const std::string& text) const {
    for (const auto& a : asked)
      if (a.text == text) return true;
    return false;
  }
};

class NullDesktop : public DesktopServices {
 public:
  bool PrintWindow(const std::string&, Orientation) override { return true; }
  bool OpenHelpPage(const std::string&) override { return true; }
  bool StartSystemInfo() override { return true; }
};

// A temporary copy of a fixture cruise (or an empty root) with a program on it.
class CruiseTest : public ::testing::Test {
 protected:
  std::filesystem::path root;
  RecordingPrompter prompter;
  NullDesktop desktop;
  Clock clock;
  // Declared after the prompter, desktop and clock, so it is destroyed before the objects passed
  // to its constructor.
  std::unique_ptr<Program> program;

  void SetUp() override {
    // The process id and test name keep test processes running side by side out of each other's
    // folder.
    root = std::filesystem::temp_directory_path() /
           ("vont_ctd_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  void CopyFixture(const std::string& name) {
    std::filesystem::copy(std::filesystem::path(VONT_FIXTURES) / name, root,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
  Program& Make() {
    program = std::make_unique<Program>(FileSystem(DriveMap::WithRoot(root.string())), prompter, desktop, clock);
    return *program;
  }
  // The program on the fixture cruise, configuration read and grid set up, no station shown.
  Context& Ready(const std::string& fixture = "ctd_cruise");
  void WriteFile(const std::string& rel, const std::string& bytes) {
    auto p = root / rel;
    std::filesystem::create_directories(p.parent_path());
    // Binary mode keeps CR LF exactly as the test spells it.
    std::ofstream(p, std::ios::binary) << bytes;
  }
  // A file that does not exist reads as an empty string, the same as an empty file.
  std::string ReadFile(const std::string& rel) {
    std::ifstream in(root / rel, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

}  // namespace vont::test
