// The productivity file of a station (Prodo\PRD003): its sets as the import marks them in the
// log, its values read for the cast table and the cast table entry built with them.
#include "fuzz_support.h"
#include "outputs/cast_table.h"
#include "platform/file_system.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& d = vont::fuzz::Direct::Get();
  vont::Context& cx = d.Start(data, size);
  d.Write("q/codes/0701/Prodo/PRD003", d.bytes);
  (void)vont::ProdoSets(vont::FileSystem::SplitLines(d.bytes));
  vont::ProdoValues prodo = vont::ReadProdoFile(cx, "Q:\\CODES\\0701\\Prodo\\PRD003");
  (void)vont::BuildCastEntry(vont::ComputeStationKeys(cx), "    ", "1", "PRODO", cx.state.CastTable, "24",
                             prodo);
  return 0;
}
