#pragma once
// A whole program on a cruise folder that is already there (a copy another test or process made),
// started as a user starts it, with a 24-bottle station on screen and the full save a user makes
// who replaces every file: Yes to the save, overwrite and keep-both questions, Cancel to a network
// prompt (the save then writes locally; the prompts are counted). Used by the tests that kill a
// save or run two at once, and by the benchmark of the durable save.
#include <memory>
#include <string>

#include "app/program.h"
#include "outputs/save_driver.h"
#include "state/date_time.h"
#include "state/number.h"
#include "support/station_header.h"
#include "support/test_support.h"

namespace vont::testing {

struct StationSaver {
  RecordingPrompter prompter;
  RecordingDesktop desktop;
  Clock clock;
  std::unique_ptr<Program> program;

  // The program on the drive root `root`, its clock at 16 Jul 2015 14:32:05, started.
  explicit StationSaver(const std::string& root) {
    prompter.strict = false;
    prompter.unqueued = [](Buttons b) { return b == Buttons::RetryCancel ? Answer::Cancel : Answer::Yes; };
    clock.Fix(DateTime::FromCivil(2015, 7, 16, 14, 32, 5).seconds);
    program = std::make_unique<Program>(FileSystem(DriveMap::WithRoot(root)), prompter, desktop, clock);
    program->Start();
  }

  Context& cx() { return program->cx(); }

  // Station n of cruise 0701 on screen, its 24 bottles sampled; `mark` goes into every comment,
  // so that two workstations' logs of one station differ.
  void PutStationOnScreen(int n, const std::string& mark = "LEAK") {
    ProgramState& st = program->state();
    st.OrderOcc = n;
    st.OrderOccStr = Format(n, "000");
    st.LogSaved = false;
    st.FormOnlySave = false;
    MainForm& f = cx().main();
    PutHeader(f, {.proc = st.OrderOccStr, .date = "01-Jan-2007", .time = "04:48:20", .line = "93.3",
                  .station = "26.7", .castType = "ROS"});
    Grid& g = *f.grid();
    for (int r = 1; r <= 24; ++r) {
      std::string b = std::to_string(r);
      const char* cells[] = {b.c_str(), b.c_str(), "100",     "9.5",     "33.2",
                             "123",     "10.5",    b.c_str(), b.c_str(), b.c_str()};
      for (int c = 0; c < 10; ++c) g.SetText(r, c, cells[c]);
      g.SetText(r, 17, mark + " " + b);
      st.CtdLogTable.Set(r, 5, "9.1234");
      st.CtdLogTable.Set(r, 6, "33.1234");
      st.CtdLogTable.Set(r, 14, "0.25");
    }
    g.SetText(25, 17, "");
  }

  // The full save of the station on screen; false when the sample log was written nowhere.
  bool Save() {
    program->state().LogSaved = false;
    return SaveAll(cx());
  }

  std::size_t NetworkPrompts() const { return prompter.Titled("Fix network path then retry").size(); }
};

}  // namespace vont::testing
