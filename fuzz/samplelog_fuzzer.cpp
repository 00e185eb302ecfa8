// A sample log file (LOGS\0701001SLog.csv) loaded in every load mode: a station's log, a log
// chosen by hand, an insurance copy and the merge of an old log.
#include "fuzz_support.h"
#include "samplelog/sample_log_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = "Q:\\CODES\\0701\\LOGS\\0701001SLog.csv";
  for (const char* mode : {"", "LOG", "SLOG", "ILOG", "MERGELOGS"}) {
    vont::fuzz::Run run(data, size, path);
    vont::fuzz::Cruise::Get().Write("q/codes/0701/LOGS/0701001SLog.csv", run.bytes);
    vont::Context& cx = run.Ready();
    cx.state.LoadMode = mode;
    vont::LoadSampleLog(cx, path);
    (void)vont::SampleLogFileLines(cx);
  }
  return 0;
}
