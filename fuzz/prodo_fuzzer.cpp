// The productivity file of a station (Prodo\PRD003): its sets marked in the log when the cast
// is imported, its values read for the cast table, and the station files written from it.
#include "ctd/station_loading.h"
#include "fuzz_support.h"
#include "outputs/cast_table.h"
#include "outputs/station_writers.h"
#include "platform/file_system.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vont::fuzz::Run run(data, size);
  auto& cruise = vont::fuzz::Cruise::Get();
  cruise.Write("q/codes/0701/Prodo/PRD003", run.bytes);
  cruise.Remove("q/codes/0701/LOGS/0701003.Log");
  vont::Context& cx = run.Ready();
  (void)vont::ProdoSets(vont::FileSystem::SplitLines(run.bytes));
  (void)vont::ReadProdoFile(cx, "Q:\\CODES\\0701\\Prodo\\PRD003");
  cx.state.OrderOccStr = "003";
  vont::ImportCtdCast(cx);
  cx.main()["Combo1(2)"].text = "PRODO";
  vont::WriteStationCsvFiles(cx);
  vont::WriteStaCstEntry(cx);
  return 0;
}
