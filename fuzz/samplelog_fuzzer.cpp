// A sample log file (LOGS\0701001SLog.csv) loaded in every load mode (a station's log, a log
// chosen by hand, an insurance copy, the merge of an old log), and read as the regeneration
// of the station files reads every saved log.
#include "fuzz_support.h"
#include "samplelog/sample_log_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = "Q:\\CODES\\0701\\LOGS\\0701001SLog.csv";
  auto& d = vont::fuzz::Direct::Get();
  for (const char* mode : {"", "LOG", "SLOG", "ILOG", "MERGELOGS"}) {
    vont::Context& cx = d.Start(data, size, path);
    d.Write("q/codes/0701/LOGS/0701001SLog.csv", d.bytes);  // a load may have moved or rewritten it
    cx.state.LoadMode = mode;
    vont::LoadSampleLog(cx, path);
    (void)vont::SampleLogFileLines(cx);
  }
  vont::Context& cx = d.Start(data, size, path);
  d.Write("q/codes/0701/LOGS/0701001SLog.csv", d.bytes);
  cx.state.OrderOccStr = "001";
  cx.main().ProcBox().text = "001";
  if (cx.procs.OpenStationLog) (void)cx.procs.OpenStationLog(cx);
  return 0;
}
