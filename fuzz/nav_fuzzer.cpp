// The navigation file of a cast (.NAV): read for the cast start, then the whole cast import.
#include "ctd/hdr_file.h"
#include "ctd/station_loading.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vont::fuzz::Run run(data, size);
  auto& cruise = vont::fuzz::Cruise::Get();
  cruise.Write("q/codes/0701/CTD/0701001.NAV", run.bytes);
  cruise.Remove("q/codes/0701/LOGS/0701001.Log");
  vont::Context& cx = run.Ready();
  cx.state.UseHdrInfo = true;
  vont::ReadNavFile(cx, "Q:\\CODES\\0701\\CTD\\0701001.NAV");
  cx.state.OrderOccStr = "001";
  vont::ImportCtdCast(cx);
  return 0;
}
