// The bottle schemes (bottles.txt): the window's captions, then each scheme applied to a row.
#include "ctd/station_loading.h"
#include "fuzz_support.h"
#include "samplelog/bottle_schemes.h"

// Writes the input as the scheme file, loads station 001 into the grid, opens the options window
// and applies its schemes in turn, each to one selected row.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& d = vont::fuzz::Direct::Get();
  vont::Context& cx = d.Start(data, size);
  d.Write("c/vont/bottles.txt", d.bytes);
  cx.state.OrderOccStr = "001";
  vont::LoadStation(cx);
  vont::FillLogFromMarkers(cx);
  vont::ShowBottleOptions(cx);
  auto* w = static_cast<vont::BottleOptForm*>(cx.forms.Get(vont::kBottleOptWindow));
  if (!w) return 0;
  vont::Grid& g = cx.grid();
  int row = 1;
  // At most 14 schemes are tried, indexes 0 to 13, however large bcnt is.
  for (int k = 0; k <= cx.state.bcnt && k < 14; ++k) {
    const std::string caption = w->SchemeOption(k).caption;
    (void)vont::KindOfScheme(caption);
    g.SetCurrent(row, 1);
    g.SetSelectionEnd(row, 1);
    vont::ApplyBottleScheme(cx, k, caption);
    row = row % 25 + 1;
  }
  return 0;
}
