#pragma once
#include <functional>
#include <memory>
#include <string>

#include "form/forms.h"
#include "form/main_form.h"
#include "platform/clock.h"
#include "platform/desktop_services.h"
#include "platform/file_system.h"
#include "platform/prompter.h"
#include "platform/worksheet_app.h"
#include "state/program_state.h"

namespace vont {

struct Context;

// Procedures of the higher layers that lower ones call back (the station display from the
// regeneration of the station files, the restart from the configuration editor): set by the
// program; the desktop adds its progress window.
struct Procedures {
  std::function<void()> RestartMainWindow;  // unloads every window but the station list and runs the start-up again
  // Loads the saved sample log of OrderOccStr into the windows (station regeneration).
  std::function<bool(Context&)> OpenStationLog;  // false: no log put on screen
  // Progress of the regeneration of every station's files: called before station n of the
  // 'found' stations with a saved log; false stops the regeneration there. Unset, it goes on.
  std::function<bool(int n, int found)> RegenerationProgress;
};

// What every procedure works on: the program state, the windows and the platform services.
struct Context {
  ProgramState& state;
  Forms& forms;
  FileSystem& files;
  Prompter& prompter;
  Clock& clock;
  DesktopServices& desktop;
  Procedures& procs;
  WorksheetQueue& worksheets;  // the chl worksheet fills running in the background

  // The main window and its grid, loaded on the way when needed. Its factory makes a MainForm.
  MainForm& main() { return static_cast<MainForm&>(forms.Ensure(kMainWindow)); }
  Grid& grid() { return *main().grid(); }
};

}  // namespace vont
