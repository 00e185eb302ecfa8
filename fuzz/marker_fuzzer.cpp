// The bottle marker file of a cast (.MRK): its text checked and parsed into bottle marks, the
// cast log's bottle rows filled from them, and the file read by the cast table (at-depth and
// end-of-cast times, bottle count).
#include "ctd/bottle_marks.h"
#include "ctd/marker_file.h"
#include "fuzz_support.h"
#include "outputs/cast_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& d = vont::fuzz::Direct::Get();
  vont::Context& cx = d.Start(data, size);
  vont::CtdText text = vont::CtdTextOfBytes(d.bytes, vont::CtdFileKind::Marker);
  vont::StringTable table(27, 25);
  vont::FillMarkerRows(vont::ParseBottleMarks(text.lines), table, cx.prompter);
  d.Write("q/codes/0701/CTD/0701001.MRK", d.bytes);
  (void)vont::CollectCastTimes(cx, "Q:\\CODES\\0701\\CTD\\0701001.mrk", "Q:\\CODES\\0701\\CTD\\0701001.nav");
  return 0;
}
