// The insurance copy of the log keyed in: its entries put back into the log on screen, and
// the copy written on after that.
#include "fuzz_support.h"
#include "samplelog/sample_log_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& d = vont::fuzz::Direct::Get();
  vont::Context& cx = d.Start(data, size);
  cx.state.OrderOccStr = "001";
  const std::string path = vont::InsuranceLogPath(cx.state);
  cx.files.WriteBytes(path, d.bytes);
  vont::ReloadInsuranceEntries(cx, path);
  vont::WriteInsuranceLog(cx, 3);
  vont::ReloadInsuranceEntries(cx, path);
  return 0;
}
