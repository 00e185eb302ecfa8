#pragma once
// Shared pieces of the desktop window tests: the application object, a copy of a fixture
// cruise, a prompter that records questions and answers from a queue, and a program with
// its windows.
#include <QApplication>
#include <unistd.h>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/clock.h"
#include "platform/desktop_services.h"
#include "ui/event_loop_clock.h"
#include "ui/qt_prompter.h"
#include "ui/window_manager.h"

namespace vont::test {

inline QApplication& App() {
  // ctest hands over only the first variable of a discovered test's environment, so the
  // window tests choose the display-less platform themselves.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "test_qt";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// A fresh copy of tests/fixtures/NAME in a temporary folder, removed with the object.
class FixtureCopy {
 public:
  explicit FixtureCopy(const std::string& name) {
    static int n = 0;
    m_dir = std::filesystem::temp_directory_path() /
            ("vont_qt_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    std::filesystem::copy(std::filesystem::path(VONT_FIXTURES) / name, m_dir,
                          std::filesystem::copy_options::recursive);
  }
  ~FixtureCopy() {
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }
  std::string path() const { return m_dir.string(); }

 private:
  std::filesystem::path m_dir;
};

struct Question {
  std::string text, title;
  Buttons buttons;
};

// Records every question; answers from the queue, else as an unattended run would.
class RecordingPrompter : public Prompter {
 public:
  Answer Ask(const std::string& text, const std::string& title, Buttons buttons, Icon) override {
    asked.push_back({text, title, buttons});
    if (!answers.empty()) {
      Answer a = answers.front();
      answers.pop_front();
      return a;
    }
    return UnattendedAnswer(buttons);
  }
  std::string OpenFile(const std::string&, const std::string&, const std::string&) override { return {}; }

  std::vector<Question> asked;
  std::deque<Answer> answers;
};

class NullDesktop : public DesktopServices {
 public:
  bool PrintWindow(const std::string&, Orientation) override { return true; }
  bool OpenHelpPage(const std::string&) override { return true; }
  bool StartSystemInfo() override { return false; }
};

// A program on a copy of a fixture cruise with its desktop windows (not yet started).
struct DesktopProgram {
  explicit DesktopProgram(const std::string& fixture = "qt")
      : cruise(fixture),
        program(FileSystem(DriveMap::WithRoot(cruise.path())), prompter, desktop, clock),
        windows((App(), program)) {
    windows.SetOnEnded([this] { ended = true; });
  }
  FixtureCopy cruise;
  RecordingPrompter prompter;
  NullDesktop desktop;
  EventLoopClock clock{10};  // the desktop's clock; a second of a pause lasts 10 ms
  Program program;
  WindowManager windows;
  bool ended = false;
};

}  // namespace vont::test
