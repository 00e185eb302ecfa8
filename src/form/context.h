#pragma once
#include <functional>
#include <string>

#include "form/forms.h"
#include "platform/clock.h"
#include "platform/desktop_services.h"
#include "platform/file_system.h"
#include "platform/prompter.h"
#include "state/program_state.h"

namespace vont {

struct Context;

// Procedures of the higher layers that lower ones call back (the save driver from the
// grid handlers, the station display from the cast import): set by the program.
struct Procedures {
  std::function<void(Context&)> SaveAll;  // the save driver
  std::function<void()> RestartMainWindow;  // unloads every window and runs the start-up again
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

  // The main window and its grid, loaded on the way when needed.
  Form& main() { return forms.Ensure("frmSampForm"); }
  Grid& grid() { return *main().grid(); }
};

}  // namespace vont
