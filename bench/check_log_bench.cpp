// Time of Check Log on a 24-bottle station of a cruise with 999 saved stations, the first
// time in a run (every saved log read) and again (only the folder looked at), and of one undo
// step (and its redo) of a bottle scheme on that station.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/check_log_window.h"
#include "app/user_actions.h"
#include "createlog/create_log.h"
#include "samplelog/log_snapshot.h"
#include "samplelog/bottle_schemes.h"
#include "state/number.h"
#include "support/test_support.h"

namespace vont {
namespace {

// A saved log of 24 bottles, each with a DIC number of its own over the cruise.
std::string SavedLog(int station) {
  const std::string st = Format(station, "000");
  std::string s = st + ",186.150410,Vastrin 0701,New Horizon,1,04-Jul-2007,15:24:10,32.94,-117.34,90.0,53.0,ROS\r\n"
                       "Nisk,Samp,Depth,MrkT,MrkS,Flask,O2 T,Salt,Nuts,Chl,Phyto,Prodo,DIC,C13,C14,C15,C16,Comments,"
                       "Nisk,Depth,HPLC,POM,FCM,Pico,Nan,Micro,Size,Lugols,TOC,Prodo,PARNComments\r\n";
  for (int r = 1; r <= 24; ++r) {
    const std::string n = Format(r, "00");
    s += n + "," + n + ",100.0,9.50,33.200,1" + n + ",10.5," + n + "," + n + "," + n + ",,," +
         std::to_string(100000 + station * 24 + r) + ",,,,,LEAK;top," + n + ",100.0,,,,,,,,,,,\r\n";
  }
  return s + ",Init.,,,,,,,,,,,,,,,,Sample Logs Saved,,Init.,,,,,,,,,,,\r\n";
}

// The program on a cruise of 999 saved stations with the 24-bottle station 1000 on screen.
struct Bench : testing::CruiseProgram {
  Bench() : CruiseProgram("edit_basic") {
    prompter.strict = false;
    prompter.unqueued = [](Buttons) { return Answer::Yes; };
    program->Start();
    ProgramState& st = program->state();
    st.OrderOccStr = "1000";
    for (int n = 1; n <= 999; ++n)
      root.Write("q/codes/2007/0701/LOGS/0701" + Format(n, "000") + "SLog.csv", SavedLog(n));
    actions.Menu("createlog");
    CreateLogWindow(program->cx()).BottlesBox().text = "24";
    actions.Push(kCreateLogWindow, CreateLogForm::kCreateButton);
    Grid& g = program->cx().grid();
    for (int r = 1; r <= 24; ++r) {
      g.SetText(r, 5, std::to_string(200 + r));
      g.SetText(r, 6, "10.5");
      g.SetText(r, 12, std::to_string(100000 + 999 * 24 + r));
    }
    g.SetText(7, 12, "100030");  // one number another station has
  }
  ~Bench() { program.reset(); }
  UserActions actions{*program};
};

void BM_CheckLogWarm(benchmark::State& state) {
  Bench b;
  CheckLog check;
  Context& cx = b.program->cx();
  check.Open(cx);
  for (auto _ : state) check.Open(cx);
  if (check.cruise().Reads() != 999) state.SkipWithError("the warm runs read the saved logs again");
}
BENCHMARK(BM_CheckLogWarm)->Unit(benchmark::kMillisecond);

void BM_CheckLogCold(benchmark::State& state) {
  Bench b;
  Context& cx = b.program->cx();
  for (auto _ : state) {
    CheckLog check;  // a new run: nothing read yet
    check.Open(cx);
    benchmark::DoNotOptimize(check.cruise().Reads());
  }
}
BENCHMARK(BM_CheckLogCold)->Unit(benchmark::kMillisecond);

// The log's own part of one undo and one redo of a bottle scheme on the 24-bottle station:
// the cells, colours and scalars the step changed put back.
void BM_UndoAndRedoOfABottleSchemeInTheLog(benchmark::State& state) {
  Bench b;
  b.actions.GridDblClick(5, 0);
  b.actions.SelectOption(kBottleOptWindow, BottleOptForm::kSchemeOptions.Name(5));
  b.actions.Push(kBottleOptWindow, BottleOptForm::kOkButton);
  const UndoHistory& h = b.program->history().history();
  if (!h.CanUndo()) state.SkipWithError("the scheme made no step");
  const LogChange change = h.NextUndo().change;
  Context& cx = b.program->cx();
  for (auto _ : state) {
    ApplyLogSide(cx, change, true);
    ApplyLogSide(cx, change, false);
  }
  state.SetItemsProcessed(state.iterations() * 2);  // undo steps
}
BENCHMARK(BM_UndoAndRedoOfABottleSchemeInTheLog)->Unit(benchmark::kMicrosecond);

// Ctrl+Z and Ctrl+Y of a bottle scheme on the 24-bottle station as the user has them: the log
// and the Edit menu; with `copy`, the insurance copy of the temperatures keyed so far written
// anew as well (a durable write, synced to the disk, as every Enter in the O2 T column makes).
void BM_UndoAndRedoOfABottleScheme(benchmark::State& state) {
  Bench b;
  if (state.range(0)) {
    b.actions.GridClick(1, 6);
    b.actions.GridKey(13);
  }
  b.actions.GridDblClick(5, 0);
  b.actions.SelectOption(kBottleOptWindow, BottleOptForm::kSchemeOptions.Name(5));
  b.actions.Push(kBottleOptWindow, BottleOptForm::kOkButton);
  for (auto _ : state) {
    b.actions.Key("Ctrl+Z");
    b.actions.Key("Ctrl+Y");
  }
  state.SetItemsProcessed(state.iterations() * 2);  // undo steps
}
BENCHMARK(BM_UndoAndRedoOfABottleScheme)->ArgName("copy")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vont
