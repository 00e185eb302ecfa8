// A flask file (O2Case01.txt) read for a new case and for a continued case (the flask chooser).
#include "fuzz_support.h"
#include "samplelog/flasks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& d = vont::fuzz::Direct::Get();
  vont::Context& cx = d.Start(data, size);
  d.Write("c/vont/O2Case01.txt", d.bytes);
  vont::Grid& g = cx.grid();
  for (int r = 1; r <= 24; ++r) g.SetText(r, vont::kSample, std::to_string(r));
  cx.main().O2Case().text = "1";
  vont::LoadFlasks(cx, 1);
  vont::LoadFlasks(cx, 7);
  vont::ReadFlaskList(cx);
  cx.main().O2Case().text = "1 con";
  vont::LoadFlasks(cx, 1);
  return 0;
}
