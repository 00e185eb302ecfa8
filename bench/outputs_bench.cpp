// Time of a full save's station files (24 bottles, no printing) and of regenerating the
// files of 100 saved stations without the pause.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "outputs/station_csv_file.h"
#include "outputs/station_writers.h"
#include "state/number.h"
#include "support/test_support.h"

namespace vont {
namespace {

namespace fs = std::filesystem;

// A program on a fresh copy of the fixture cruise with a 24-bottle station on screen; every
// question is answered Yes (replace), a network failure Cancel (write locally).
struct Bench : testing::CruiseProgram {
  Bench() : CruiseProgram("out_cruise") {
    prompter.strict = false;
    prompter.unqueued = [](Buttons b) { return b == Buttons::RetryCancel ? Answer::Cancel : Answer::Yes; };
    // A fixed clock gives every pass the same time, whenever the benchmark is run.
    clock.Fix(DateTime::FromCivil(2015, 7, 16, 14, 32, 5).seconds);
    ProgramState& st = program->state();
    st.StudyCode = st.CruiseYYMM = "0701";
    st.DataPath = "Q:\\CODES\\0701\\";
    st.LogsPath = "Q:\\CODES\\0701\\LOGS\\";
    st.ProgPath = "C:\\VONT\\";
    // The station number stands in three places, as a number, as three-digit text and in the first
    // header box; they must name the same station.
    st.OrderOcc = 5;
    st.OrderOccStr = "005";
    Form& f = program->cx().main();
    f["Text1(0)"].text = "005";
    f["Text1(1)"].text = "Vastrin 0701";
    f["Text1(2)"].text = "New Horizon";
    f["Text1(3)"].text = "1";
    f["Text1(4)"].text = "01-Jan-2007";
    f["Text1(5)"].text = "04:48:20";
    f["Combo1(0)"].text = "93.3";
    f["Combo1(1)"].text = "26.7";
    f["Combo1(2)"].text = "ROS";
    Grid& g = *f.grid();
    for (int r = 1; r <= 24; ++r) {
      std::string n = std::to_string(r);
      // The ten texts go to columns 0 to 9. Several entries point into n, so they hold only until
      // this turn of the loop ends.
      const char* cells[] = {n.c_str(), n.c_str(), "100", "9.5", "33.2", "123", "10.5", n.c_str(), n.c_str(), n.c_str()};
      for (int c = 0; c < 10; ++c) g.SetText(r, c, cells[c]);
      // The comma inside the comment is deliberate input: written to a comma-separated file as it
      // stands, it would split the field.
      g.SetText(r, 17, "LEAK, top");
      st.CtdLogTable.Set(r, 5, "9.1234");
      st.CtdLogTable.Set(r, 6, "33.1234");
      st.CtdLogTable.Set(r, 14, "0.25");
    }
  }
  ~Bench() { program.reset(); }
};

void BM_FullSaveOfA24BottleStation(benchmark::State& state) {
  Bench b;
  Context& cx = b.program->cx();
  for (auto _ : state) {
    WriteSaltFile(cx);
    WriteO2BoxFile(cx);
    WriteStationCsvFiles(cx);
    WriteStaCstEntry(cx);
    WriteChlFile(cx);
    state.PauseTiming();
    // Row 25 lies below the 24 bottles. Its column 17 is emptied so that text left there by one
    // save is not met by the next.
    cx.grid().SetText(25, 17, "");
    b.prompter.asked.clear();
    fs::remove_all(b.root.path() / "q" / "codes" / "0701" / "csv");  // keep the backups from piling up
    for (const char* d : {"salt", "O2", "Chl", "stacst"})
      for (const auto& e : fs::directory_iterator(b.root.path() / "q" / "codes" / "0701" / d))
        if (e.path().filename().string().find('_') != std::string::npos || d == std::string("stacst"))
          fs::remove(e.path());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FullSaveOfA24BottleStation)->Unit(benchmark::kMillisecond);

void BM_Regenerate100Stations(benchmark::State& state) {
  Bench b;
  Context& cx = b.program->cx();
  // One line is enough in these logs, because the procedure set below replaces the reading of a
  // log.
  for (int n = 1; n <= 100; ++n)
    b.program->files().WriteLines("Q:\\CODES\\0701\\LOGS\\0701" + Format(n, "000") + "SLog.csv", {"x"});
  // Stands in for opening a log: it sets the station number and reports success. The grid keeps
  // the 24 bottles from the set-up, so each station is written from the same rows and the time
  // leaves out parsing saved logs.
  cx.procs.OpenStationLog = [](Context& c) {
    c.main()["Text1(0)"].text = c.state.OrderOccStr;
    return true;
  };
  for (auto _ : state) {
    state.PauseTiming();
    // Without the csv folder each pass starts with no earlier files to replace or back up.
    fs::remove_all(b.root.path() / "q" / "codes" / "0701" / "csv");
    b.prompter.asked.clear();
    state.ResumeTiming();
    RegenerateStationCsvFiles(cx);
  }
}
BENCHMARK(BM_Regenerate100Stations)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vont
