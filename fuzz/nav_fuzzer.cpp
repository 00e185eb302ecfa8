// The navigation file of a cast (.NAV): its text checked and parsed, and the file read for the
// import (ReadNavFile) and by the cast table without the import's flag (the at-depth row).
#include "ctd/hdr_file.h"
#include "ctd/nav_fix.h"
#include "fuzz_support.h"
#include "outputs/cast_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& d = vont::fuzz::Direct::Get();
  vont::Context& cx = d.Start(data, size);
  vont::NavFix fix = vont::ParseNavFix(vont::CtdTextOfBytes(d.bytes, vont::CtdFileKind::Navigation).lines);
  (void)vont::DecimalDegrees(vont::SplitDegreesMinutes(fix.latitude), "0.00000");
  (void)vont::DecimalDegrees(vont::SplitDegreesMinutes(fix.longitude), "000.00000");
  d.Write("q/codes/0701/CTD/0701001.NAV", d.bytes);
  cx.state.UseHdrInfo = true;
  vont::ReadNavFile(cx, "Q:\\CODES\\0701\\CTD\\0701001.NAV");
  cx.state.UseHdrInfo = false;
  (void)vont::CollectCastTimes(cx, "Q:\\CODES\\0701\\CTD\\0701001.mrk", "Q:\\CODES\\0701\\CTD\\0701001.nav");
  return 0;
}
