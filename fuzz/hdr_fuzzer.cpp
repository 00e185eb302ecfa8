// The CTD header file of a cast (.HDR): its text checked and parsed into the cast header, the
// cast log's header row filled from it, and the file read for the start of the cast (cast
// table row 1, the Lat and Lon boxes).
#include "ctd/cast_header.h"
#include "ctd/hdr_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& d = vont::fuzz::Direct::Get();
  vont::Context& cx = d.Start(data, size);
  vont::CtdText text = vont::CtdTextOfBytes(d.bytes, vont::CtdFileKind::Header);
  vont::StringTable table(27, 25);
  vont::FillCastHeaderRow(cx.state, vont::ParseCastHeader(text.lines), table);
  d.Write("q/codes/0701/CTD/0701001.HDR", d.bytes);
  cx.state.UseHdrInfo = true;
  vont::ReadHdrTimes(cx, "Q:\\CODES\\0701\\CTD\\0701001.HDR");
  return 0;
}
