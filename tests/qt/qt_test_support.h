#pragma once
// Shared pieces of the desktop window tests: the application object and a program with its
// windows on a copy of a fixture cruise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QSize>
#include <QThread>
#include <functional>
#include <memory>
#include <string>

#include "support/test_support.h"
#include "ui/event_loop_clock.h"
#include "ui/qt_desktop_services.h"
#include "ui/main_window.h"
#include "ui/window_manager.h"
#include "ui/window_print.h"

namespace vont::test {

using testing::RecordingPrompter;

inline QApplication& App() {
  // ctest hands over only the first variable of a discovered test's environment, so the
  // window tests choose the display-less platform themselves.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "test_qt";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    auto* a = new QApplication(argc, argv);
    UsePrintableStyle();  // as the desktop program does
    return a;
  }();
  return *app;
}

// Runs the event loop until `done` holds or `ms` have passed; whether it holds. For what the
// window system does in its own time (a window manager framing and placing a window).
inline bool WaitUntil(const std::function<bool()>& done, int ms = 2000) {
  QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
  return true;
}

// A program on a copy of a fixture cruise with its desktop windows (not yet started). Its
// prompter answers from the queue, else as an unattended desktop would; its desktop has no
// system-information tool.
struct DesktopProgram : testing::CruiseProgram {
  explicit DesktopProgram(const std::string& fixture = "qt") : windows((App(), Built(fixture))) {
    windows.SetOnEnded([this] { ended = true; });
  }
  EventLoopClock loopClock{10};  // the desktop's clock; a second of a pause lasts 10 ms
  WindowManager windows;
  bool ended = false;

 private:
  Program& Built(const std::string& fixture) {
    prompter.strict = false;
    desktop.sysinfoPresent = false;
    root.CopyFixture(fixture);
    return Make(desktop, loopClock);
  }
};

// A started program on the window fixture cruise with the desktop's real services (printing,
// help, system information), the main window at 1100 x 800.
struct ServicesProgram : testing::CruiseProgram {
  ServicesProgram() : windows((App(), Built())) {
    qtDesktop.SetWindowLookup([this](const std::string& name) { return windows.ClientArea(name); });
    qtDesktop.SetReporter([this](const QString& note) { windows.mainWindow()->ShowNote(note); });
    windows.SetOnEnded([] {});
    windows.Start();
    windows.mainWindow()->resize(1100, 800);
    QApplication::processEvents();
    prompter.asked.clear();  // the fixture station's start-up notes
  }
  QtDesktopServices qtDesktop;
  WindowManager windows;
  QString FirstPanel() const { return windows.mainWindow()->statusPanel(0)->text(); }

 private:
  Program& Built() {
    prompter.strict = false;
    root.CopyFixture("qt");
    return Make(qtDesktop, clock);
  }
};

// A test on a started desktop program: its windows started, the main window shown (at `size`
// when one is given).
class StartedDesktopTest : public ::testing::Test {
 protected:
  void SetUp() override { StartWindows(); }
  void StartWindows(QSize size = {}, const std::string& fixture = "qt") {
    d = std::make_unique<DesktopProgram>(fixture);
    d->windows.Start();
    main = d->windows.mainWindow();
    ASSERT_NE(main, nullptr);
    if (size.isValid()) main->resize(size);
    QApplication::processEvents();
  }

 public:  // the test bodies' helpers and lambdas reach the program through these
  std::unique_ptr<DesktopProgram> d;
  MainWindow* main = nullptr;
};

// The same on the demo cruise, which has every list the sub-windows need, with the main window
// the active one, as a person finds it at the rosette.
class ActiveDemoDesktopTest : public StartedDesktopTest {
 protected:
  void SetUp() override {
    StartWindows({1300, 850}, VONT_DEMO);
    main->activateWindow();
    // Under a window manager the activation comes back from it: waited for here, it cannot
    // arrive later and take the keyboard from the window a test opens.
    if (!WaitUntil([this] { return main->isActiveWindow(); })) QApplication::setActiveWindow(main);
    QApplication::processEvents();
  }
};

}  // namespace vont::test
