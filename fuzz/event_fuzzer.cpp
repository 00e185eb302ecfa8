// The ship's event log (events.csv) and the CTD-at-depth file (CTDATDEPTH.csv); the input
// before a line "--" is the event log, the rest the at-depth file (both the whole input
// without it).
#include "ctd/event_files.h"
#include "ctd/station_loading.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& d = vont::fuzz::Direct::Get();
  vont::Context& cx = d.Start(data, size);
  auto [events, atDepth] = vont::fuzz::SplitInput(d.bytes);
  d.Write("q/codes/0701/events/0701events.csv", events);
  d.Write("q/codes/0701/events/0701CTDATDEPTH.csv", atDepth);
  vont::ReadAtDepthFile(cx, "Q:\\CODES\\0701\\events\\0701CTDATDEPTH.csv");
  cx.state.EventPath = "Q:\\CODES\\0701\\events\\";
  std::string headerRow = " 0,cast header row";
  vont::SplitEventLine(cx, headerRow);
  std::string first = events.substr(0, events.find('\n'));
  vont::SplitEventLine(cx, first);
  (void)vont::ReadInputValues(atDepth, 20);
  return 0;
}
