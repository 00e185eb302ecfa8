// vont: the desktop program.
#include <QApplication>
#include <QPixmap>
#include <QSettings>
#include <QTimer>
#include <cstdlib>
#include <iostream>

#include "app/program.h"
#include "app/spreadsheet_setup.h"
#include "platform/drive_map.h"
#include "platform/file_system.h"
#include "ui/event_loop_clock.h"
#include "ui/qt_desktop_services.h"
#include "ui/qt_prompter.h"
#include "ui/window_print.h"
#include "ui/window_manager.h"
#include "ui/worksheet_watch.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VONT"));
  vont::UsePrintableStyle();

  vont::QtPrompter prompter;
  vont::QtDesktopServices desktop;
  vont::EventLoopClock clock;  // pauses keep the windows responsive
  vont::Program program(vont::FileSystem(vont::DriveMap::FromEnvironment()), prompter, desktop, clock);
  prompter.UseFiles(program.files());
  program.UseSpreadsheet(vont::InstalledSpreadsheet());

  // VONT_QUIT_AFTER_MS=N: an unattended run (the start-up check) that ends by itself after
  // N milliseconds; every message box is answered at once and logged to standard error.
  if (const char* quit = std::getenv("VONT_QUIT_AFTER_MS")) {
    int ms = std::atoi(quit);
    prompter.SetUnattended(true);
    QTimer::singleShot(ms > 0 ? ms : 0, &app, [] {
      std::cerr << "vont: unattended run over\n";
      QCoreApplication::exit(0);
    });
  }

  vont::WindowManager windows(program);
  desktop.SetWindowLookup([&windows](const std::string& name) { return windows.ClientArea(name); });
  desktop.SetReporter([&windows](const QString& note) {
    if (windows.mainWindow()) windows.mainWindow()->ShowNote(note);
  });
  // The main window's size and place between runs: $XDG_CONFIG_HOME/vont/vont.ini
  // (~/.config/vont/vont.ini).
  windows.KeepMainWindowPlaceIn(
      QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vont"), QStringLiteral("vont")).fileName());
  vont::WorksheetWatch worksheetWatch(windows);
  windows.Start();
  if (program.Ended()) return 0;
  // VONT_SCREENSHOT=FILE: a PNG picture of the main window, saved half a second after the
  // start-up (with VONT_QUIT_AFTER_MS above that, for an unattended picture).
  // VONT_SCREENSHOT_SIZE=WxH sizes the main window for the picture first.
  if (const char* shot = std::getenv("VONT_SCREENSHOT")) {
    const QString path = QString::fromLocal8Bit(shot);
    const QStringList size = QString::fromLocal8Bit(qgetenv("VONT_SCREENSHOT_SIZE")).split(QLatin1Char('x'));
    if (size.size() == 2 && windows.mainWindow() && size[0].toInt() > 0 && size[1].toInt() > 0)
      windows.mainWindow()->resize(size[0].toInt(), size[1].toInt());
    QTimer::singleShot(500, &app, [&windows, path] {
      QWidget* w = windows.mainWindow();
      if (w == nullptr || !w->grab().save(path, "PNG")) std::cerr << "vont: cannot save " << path.toStdString() << "\n";
    });
  }
  return app.exec();
}
