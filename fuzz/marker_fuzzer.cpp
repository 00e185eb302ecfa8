// The bottle marker file of a cast (.MRK): parsed on its own, then through the cast log it
// builds and the import that shows it.
#include "ctd/cast_log.h"
#include "ctd/marker_file.h"
#include "ctd/station_loading.h"
#include "fuzz_support.h"
#include "platform/file_system.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vont::fuzz::Run run(data, size);
  auto& cruise = vont::fuzz::Cruise::Get();
  cruise.Write("q/codes/0701/CTD/0701001.MRK", run.bytes);
  cruise.Remove("q/codes/0701/LOGS/0701001.Log");
  vont::Context& cx = run.Ready();
  std::vector<std::string> lines = vont::FileSystem::SplitLines(run.bytes);
  if (lines.size() > 61) lines.resize(61);
  vont::StringTable table(27, 25);
  vont::ParseMarkerLines(lines, static_cast<int>(lines.size()) - 1, table, cx.prompter, "0701001.MRK");
  if (!lines.empty()) (void)vont::FindMarkerColumns(lines[0]);
  cx.state.OrderOccStr = "001";
  vont::ImportCtdCast(cx);
  // A second build finds the log written: overwritten or appended to, as answered.
  vont::BuildCastLog(cx, "Q:\\CODES\\0701\\CTD\\0701001");
  vont::LoadStation(cx);
  return 0;
}
