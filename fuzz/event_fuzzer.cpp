// The ship's event log (events.csv) and the CTD-at-depth file (CTDATDEPTH.csv); the input
// before a line "--" is the event log, the rest the at-depth file (both the whole input
// without it).
#include "ctd/event_files.h"
#include "ctd/station_loading.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vont::fuzz::Run run(data, size);
  auto [events, atDepth] = vont::fuzz::SplitInput(run.bytes);
  auto& cruise = vont::fuzz::Cruise::Get();
  cruise.Write("q/codes/0701/events/0701events.csv", events);
  cruise.Write("q/codes/0701/events/0701CTDATDEPTH.csv", atDepth);
  cruise.Remove("q/codes/0701/LOGS/0701001.Log");
  vont::Context& cx = run.Ready();
  vont::ReadAtDepthFile(cx, "Q:\\CODES\\0701\\events\\0701CTDATDEPTH.csv");
  cx.state.EventPath = "Q:\\CODES\\0701\\events\\";
  std::string headerRow = " 0,cast header row";
  vont::SplitEventLine(cx, headerRow);
  std::string first = events.substr(0, events.find('\n'));
  vont::SplitEventLine(cx, first);
  (void)vont::ReadInputValues(atDepth, 20);
  cx.state.OrderOccStr = "001";
  vont::ImportCtdCast(cx);
  return 0;
}
