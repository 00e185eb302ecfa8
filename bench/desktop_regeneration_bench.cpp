// Regenerating the station files of 100 saved stations in the desktop program: the windows
// show each station and the progress as the run goes (offscreen). The run's one question, the
// confirmation, is answered at once; the figure to keep is at most 2 s for the 100 stations,
// of which the files' own time (bench_outputs_bench's BM_Regenerate100Stations) is a part.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProgressDialog>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "qt/qt_test_support.h"
#include "state/number.h"

namespace vont {
namespace {

namespace fs = std::filesystem;

void BM_DesktopRegeneration100SavedStations(benchmark::State& state) {
  test::DesktopProgram d("outmenu_cruise");
  const fs::path logs = d.root.path() / "q" / "codes" / "0701" / "LOGS";
  // One saved log, written again under each number with that number in its first field.
  std::string saved;
  {
    std::ifstream in(logs / "0701002SLog.csv", std::ios::binary);
    saved.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // And the station's CTD files, as a cruise has them for every station it saved.
  const fs::path ctd = d.root.path() / "q" / "codes" / "0701" / "CTD";
  for (int n = 1; n <= 100; ++n) {
    const std::string number = Format(n, "000");
    std::ofstream(logs / ("0701" + number + "SLog.csv"), std::ios::binary) << number << saved.substr(3);
    for (const char* kind : {".HDR", ".MRK", ".NAV"})
      if (!fs::exists(ctd / ("0701" + number + kind)) && fs::exists(ctd / ("0701003" + std::string(kind))))
        fs::copy_file(ctd / ("0701003" + std::string(kind)), ctd / ("0701" + number + kind));
  }
  d.windows.Start();
  d.windows.mainWindow()->resize(1300, 850);
  d.windows.mainWindow()->show();
  QApplication::processEvents();
  int questions = 0, stations = 0;
  d.program->procs().RegenerationProgress = [&, shown = d.program->procs().RegenerationProgress](int n, int found) {
    stations = found;
    return shown(n, found);
  };
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& e : fs::directory_iterator(d.root.path() / "q" / "codes" / "0701" / "csv")) fs::remove_all(e.path());
    d.prompter.asked.clear();
    d.prompter.answers = {Answer::Yes};
    state.ResumeTiming();
    d.windows.Act([](UserActions& a) { a.Menu("mnuRegen"); });
    questions = int(d.prompter.asked.size());
  }
  state.counters["stations"] = stations;
  state.counters["questions"] = questions;
  if (stations != 100) state.SkipWithError("the run did not find the 100 saved stations");
  if (std::getenv("VONT_BENCH_SHOW_QUESTIONS"))
    for (std::size_t i = 0; i < d.prompter.asked.size() && i < 8; ++i)
      std::fprintf(stderr, "%s | %s\n", d.prompter.asked[i].title.c_str(), d.prompter.asked[i].text.c_str());
}
BENCHMARK(BM_DesktopRegeneration100SavedStations)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vont
