// The configuration file C:\VONT\VONT.cfg: read on its own, then the whole start-up on it.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vont::fuzz::Run run(data, size);
  vont::fuzz::Cruise::Get().Write("c/vont/VONT.cfg", run.bytes);
  vont::Program& p = run.Make();
  vont::Context& cx = p.cx();
  if (vont::LoadConfiguration(cx.state, cx.files, cx.prompter)) (void)vont::ConfigFileLines(cx.state);
  vont::fuzz::Run again(data, size);
  again.Make().Start();
  return 0;
}
