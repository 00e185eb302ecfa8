// Time of the whole-cruise exchange export of 999 saved stations of 24 bottles each, every
// station with its cast log (the CTD values) and no marker file (the pressures from the depths).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "exchange/exchange_export.h"
#include "state/number.h"
#include "support/test_support.h"

namespace vont {
namespace {

namespace fs = std::filesystem;

// Builds a cruise folder of 999 stations, each with a sample log and a cast log of 24 bottles, and
// times one export over all of them. The constructor writes the logs before it starts the program,
// and the destructor ends the program while the base class still holds the folder. Every pass
// exports the same logs; the tidying between passes runs with the clock stopped.
struct Cruise : testing::CruiseProgram {
  Cruise() : CruiseProgram("exchange_cruise") {
    prompter.strict = false;
    // The fixture's own logs go first, so that the folder holds the 999 stations written below and
    // no others.
    fs::remove_all(root.path() / "q" / "codes" / "0701" / "LOGS");
    fs::create_directories(root.path() / "q" / "codes" / "0701" / "LOGS");
    for (int n = 1; n <= 999; ++n) {
      std::string station = Format(n, "000");
      std::vector<std::string> log = {station + ",186.0915,Vastrin 0701,New Horizon,I,05-Jul-2007,14:50:10,32.4623,"
                                                "-118.6194,93.3,45.0,ROS,2,1,A,Red,,,,,,,,,",
                                      "Nisk,Samp,Depth,MrkT,MrkS,Flask,O2 T,Salt,Nuts,Chl,Phyto,Prodo,DIC,HPLC,"
                                      "POC; PON,Bact,Isot,Comments,Nisk,Depth,HPLC,POM,FCM,Pico,Nan,Micro,Size,"
                                      "Lugols,TOC,Prodo,PARNComments"};
      std::vector<std::string> cast = {"0701,,93.3,45.0,,,05-Jul-2007,14:50:10,32.46230,-118.61940,CTD,CTD AT DEPTH,,,"
                                       "05-Jul-2007,22:50:10,STATION TYPE: ROS,1",
                                       " 0,Jul 05 2007 14:50:12,32 27.74 N,118 37.16 W,,,,,,,,,,,,,,,,,,,,"};
      for (int r = 1; r <= 24; ++r) {
        // The depth falls as the bottle number rises: 5000.0 for bottle 1, 1666.7 for bottle 3,
        // 208.3 for bottle 24. The sample log and the cast log share this text, so their depths
        // agree.
        std::string b = Format(r, "00"), depth = Format(5000.0 / r, "0.0");
        // Bottles 1 to 12 leave the Chl field empty and 13 to 24 fill it. Bottles 5, 10, 15 and 20
        // carry a comment with a semicolon and the single byte E9, which is outside ASCII.
        log.push_back(b + "," + b + "," + depth + ",9.50,33.800," + std::to_string(400 + r) + ",9.6," + b + "," + b +
                      "," + (r > 12 ? b : "") + ",,," + std::to_string(1000 + r) + "," + b + ",,,," +
                      (r % 5 == 0 ? "LEAKY; caf\xE9" : "") + "," + b + "," + depth + ",,,,,,,,,,,");
        cast.push_back(" " + std::to_string(r) + ",Jul 05 2007 15:03:17,32.4628,-118.6202," + depth +
                       ",9.5123,33.8123,26.77,,,,,,,,,,,,,,,,");
      }
      log.push_back(",Init.,,,,,,,,,,,,,,,,Sample Logs Saved,,,,,,,,,,,,,");
      files().WriteLines("Q:\\CODES\\0701\\LOGS\\0701" + station + "SLog.csv", log);
      files().WriteLines("Q:\\CODES\\0701\\LOGS\\0701" + station + ".log", cast);
    }
    program->Start();
  }
  ~Cruise() { program.reset(); }
};

void BM_WholeCruiseExportOf999StationsOf24Bottles(benchmark::State& state) {
  Cruise c;
  ExchangeSettings s{"33RO20070705", "", "OCEUCSDABC", true};
  for (auto _ : state) {
    if (!ExportExchange(c.cx(), s)) state.SkipWithError("the export wrote nothing");
    state.PauseTiming();
    c.prompter.asked.clear();
    // Backups in the exchange folder are deleted here, so that they do not pile up and make later
    // passes work in a fuller folder.
    for (const auto& e : fs::directory_iterator(c.root.path() / "q" / "codes" / "0701" / "exchange"))
      if (e.path().extension() == ".bak") fs::remove(e.path());
    state.ResumeTiming();
  }
  // The size of the input, 23976 bottles, worked out from the set-up and not counted from the
  // exported file.
  state.counters["bottles"] = 999 * 24;
}
BENCHMARK(BM_WholeCruiseExportOf999StationsOf24Bottles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vont
