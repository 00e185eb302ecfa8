// The reference station list (StationList113.csv): read into the list window, then looked up
// for the position of a station logged by hand.
#include "fuzz_support.h"
#include "reference/station_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& d = vont::fuzz::Direct::Get();
  vont::Context& cx = d.Start(data, size);
  d.Write("c/vont/StationList113.csv", d.bytes);
  vont::LoadStationListWindow(cx);
  vont::LoadStationList(cx);
  std::string lat, lon;
  vont::FindStationPosition(cx.state, "93.3", "26.7", lat, lon);
  cx.state.ManualLog = true;
  vont::FillPositionFromStationList(cx);
  return 0;
}
