// The chl constants (Chl\chl.cfg) and the chl volume list (chlfiltvol.txt): the input before a
// line "--" is the constants file, the rest the volume list (both the whole input without it).
#include "fuzz_support.h"
#include "outputs/chl_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& d = vont::fuzz::Direct::Get();
  vont::Context& cx = d.Start(data, size);
  auto [constants, volumes] = vont::fuzz::SplitInput(d.bytes);
  d.Write("q/codes/0701/Chl/chl.cfg", constants);
  d.Write("c/vont/chlfiltvol.txt", volumes);
  std::array<std::string, 25> list{};
  bool loaded = false;
  vont::LoadChlVolumes(cx, list, loaded);
  (void)vont::ReadChlConstants(cx, "Q:\\CODES\\0701\\Chl\\chl.cfg");
  return 0;
}
