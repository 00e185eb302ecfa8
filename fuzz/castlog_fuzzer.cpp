// A station's cast log (LOGS\0701001.Log): loaded as the station's own and laid out in the
// grids, and loaded as a backup cast log.
#include "ctd/station_loading.h"
#include "fuzz_support.h"
#include "partner/partner_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = "Q:\\CODES\\0701\\LOGS\\0701001.Log";
  auto& d = vont::fuzz::Direct::Get();
  vont::Context& cx = d.Start(data, size, path);
  d.Write("q/codes/0701/LOGS/0701001.Log", d.bytes);
  cx.state.OrderOccStr = "001";
  vont::LoadStation(cx);
  vont::FillLogFromMarkers(cx);
  vont::FillPartnerDepths(cx);
  vont::LoadBackupCastLog(cx, path);
  vont::FillLogFromMarkers(cx);
  return 0;
}
