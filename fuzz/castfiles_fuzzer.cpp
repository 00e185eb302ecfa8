// The three CTD files of one cast together, as hostile as they come: the input is the header,
// the marker and the navigation file, cut at lines "--". The cast log is built from them, and
// the cast table and the station-cast summary read them as a save does.
#include "ctd/cast_log.h"
#include "ctd/hdr_file.h"
#include "fuzz_support.h"
#include "outputs/cast_table.h"
#include "outputs/station_writers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& d = vont::fuzz::Direct::Get();
  vont::Context& cx = d.Start(data, size);
  auto [header, marker, nav] = vont::fuzz::SplitInput3(d.bytes);
  d.Write("q/codes/0701/CTD/0701009.HDR", header);
  d.Write("q/codes/0701/CTD/0701009.MRK", marker);
  d.Write("q/codes/0701/CTD/0701009.NAV", nav);
  d.Remove("q/codes/0701/LOGS/0701009.Log");
  d.Remove("q/codes/0701/stacst/stacst");
  cx.state.OrderOcc = 9;
  cx.state.OrderOccStr = "009";
  cx.main().ProcBox().text = "009";
  const std::string base = "Q:\\CODES\\0701\\CTD\\0701009";
  cx.state.UseHdrInfo = true;
  vont::ReadNavFile(cx, base + ".NAV");
  vont::ReadHdrTimes(cx, base + ".HDR");
  (void)vont::BuildCastLog(cx, base);
  (void)vont::CollectCastTimes(cx, base + ".mrk", base + ".nav");
  vont::WriteStaCstEntry(cx);
  return 0;
}
