#pragma once
// Small helpers shared by the unit tests: a temporary cruise folder, a prompter that records
// every question and answers from a queue, and a desktop that records what it was asked.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop_services.h"
#include "platform/prompter.h"

namespace vont::testing {

// A fresh folder under the system's temporary folder, removed again at the end of the test.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    std::string name = "vont-test-" + std::to_string(rd()) + "-" + std::to_string(rd());
    m_path = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(m_path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string str() const { return m_path.string(); }
  std::filesystem::path path() const { return m_path; }
  std::string operator/(const std::string& rel) const { return (m_path / rel).string(); }

  // Copies a fixture cruise (a folder of drive folders) into this folder.
  void CopyFrom(const std::string& folder) const {
    std::filesystem::copy(folder, m_path,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
  // Writes bytes to a file below this folder, creating its folders.
  void Write(const std::string& rel, const std::string& bytes) const {
    std::filesystem::path p = m_path / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  std::string Read(const std::string& rel) const {
    std::ifstream in(m_path / rel, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  bool Has(const std::string& rel) const { return std::filesystem::exists(m_path / rel); }
  void Remove(const std::string& rel) const { std::filesystem::remove(m_path / rel); }

 private:
  std::filesystem::path m_path;
};

struct Question {
  std::string text, title;
  Buttons buttons;
  Icon icon;
};

// Records every message box; questions with buttons other than OK take the next queued answer
// (a question without one fails the test when strict, and is answered No or Cancel).
class RecordingPrompter : public Prompter {
 public:
  bool strict = true;
  std::vector<Question> asked;
  std::deque<Answer> answers;
  std::deque<std::string> files;
  std::vector<std::string> dialogs;

  Answer Ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon) override {
    asked.push_back({text, title, buttons, icon});
    if (buttons == Buttons::OK) return Answer::OK;
    if (answers.empty()) {
      if (strict) ADD_FAILURE() << "unexpected question: " << text;
      return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::string OpenFile(const std::string& title, const std::string&, const std::string&) override {
    dialogs.push_back(title);
    if (files.empty()) return {};
    std::string f = files.front();
    files.pop_front();
    return f;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& q : asked) out.push_back(q.text);
    return out;
  }
};

class RecordingDesktop : public DesktopServices {
 public:
  std::vector<std::string> helpPages;
  int prints = 0;
  int sysinfo = 0;
  bool sysinfoPresent = true;
  bool PrintWindow(const std::string&, Orientation) override {
    ++prints;
    return true;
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

}  // namespace vont::testing
