// A station's cast log (LOGS\0701001.Log): loaded as the station's own, chosen in the dialog
// of a station without one (or the dialog cancelled), and loaded as a backup cast log.
#include "ctd/station_loading.h"
#include "fuzz_support.h"
#include "partner/partner_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = "Q:\\CODES\\0701\\LOGS\\0701001.Log";
  vont::fuzz::Run run(data, size, path);
  vont::fuzz::Cruise::Get().Write("q/codes/0701/LOGS/0701001.Log", run.bytes);
  vont::Context& cx = run.Ready();
  cx.state.OrderOccStr = "001";
  vont::LoadStation(cx);
  vont::FillLogFromMarkers(cx);
  vont::FillPartnerDepths(cx);
  // A station with no cast log: the dialog picks the file or is cancelled (the import runs).
  cx.state.OrderOccStr = "009";
  vont::LoadStation(cx);
  vont::LoadBackupCastLog(cx, path);
  vont::FillLogFromMarkers(cx);
  return 0;
}
