// The CTD header file of a cast (.HDR): parsed on its own, read for the cast times, then the
// whole cast import on it.
#include "ctd/hdr_file.h"
#include "ctd/station_loading.h"
#include "fuzz_support.h"
#include "platform/file_system.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vont::fuzz::Run run(data, size);
  auto& cruise = vont::fuzz::Cruise::Get();
  cruise.Write("q/codes/0701/CTD/0701001.HDR", run.bytes);
  cruise.Remove("q/codes/0701/LOGS/0701001.Log");
  vont::Context& cx = run.Ready();
  std::vector<std::string> lines = vont::FileSystem::SplitLines(run.bytes);
  if (lines.size() > 151) lines.resize(151);
  vont::StringTable table(27, 25);
  vont::ParseHdrLines(cx.state, lines, static_cast<int>(lines.size()) - 1, table);
  cx.state.UseHdrInfo = true;
  vont::ReadHdrTimes(cx, "Q:\\CODES\\0701\\CTD\\0701001.HDR");
  cx.state.OrderOccStr = "001";
  vont::ImportCtdCast(cx);
  return 0;
}
