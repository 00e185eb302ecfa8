// The chl constants (Chl\chl.cfg) and the chl volume list (chlfiltvol.txt): the input before a
// line "--" is the constants file, the rest the volume list (both the whole input without it).
#include "ctd/station_loading.h"
#include "fuzz_support.h"
#include "outputs/chl_file.h"
#include "outputs/station_writers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vont::fuzz::Run run(data, size);
  auto [constants, volumes] = vont::fuzz::SplitInput(run.bytes);
  auto& cruise = vont::fuzz::Cruise::Get();
  cruise.Write("q/codes/0701/Chl/chl.cfg", constants);
  cruise.Write("c/vont/chlfiltvol.txt", volumes);
  vont::Context& cx = run.Ready();
  std::array<std::string, 25> list{};
  bool loaded = false;
  vont::LoadChlVolumes(cx, list, loaded);
  cx.state.OrderOccStr = "001";
  vont::LoadStation(cx);
  vont::FillLogFromMarkers(cx);
  vont::Grid& g = cx.grid();
  for (int r = 1; r <= 24; ++r) g.SetText(r, vont::kChl, "X");
  vont::WriteChlFile(cx);
  return 0;
}
