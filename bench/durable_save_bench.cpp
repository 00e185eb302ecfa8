// The full save of a 24-bottle station (sample log, cruise bottle and sample-ID files,
// configuration, salt, O2 box, station csv, cast table, station-cast summary, print, chl file)
// with every file synced, beside the same save without the syncs: what durability costs.
// Each run starts on a fresh copy of the fixture cruise and saves stations 1, 2, 3, ... in turn,
// so the cruise files grow as on a real cruise.
#include <benchmark/benchmark.h>

#include "support/full_save_harness.h"

namespace vont {
namespace {

void BM_FullSave(benchmark::State& state, bool sync) {
  testing::TempDir root;
  root.CopyFixture("out_cruise");
  testing::StationSaver s(root.str());
  s.program->files().durability().sync = sync;
  int station = 0;
  for (auto _ : state) {
    state.PauseTiming();
    s.PutStationOnScreen(++station);
    s.prompter.asked.clear();
    state.ResumeTiming();
    if (!s.Save() || s.NetworkPrompts() != 0) {
      state.SkipWithError("the save was not clean (a network prompt, or no sample log)");
      break;
    }
  }
}

BENCHMARK_CAPTURE(BM_FullSave, durable, true)->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(3);
BENCHMARK_CAPTURE(BM_FullSave, without_sync, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60)
    ->Repetitions(3);

}  // namespace
}  // namespace vont
