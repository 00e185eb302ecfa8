// The list files of the program folder (Lines.txt, CastType.txt, ...): read by the
// configuration load (with and without a capacity), by the list readers and into a combo box,
// and as the stations of a survey line (Line933.txt) when the Line box is picked.
#include "app/header_combos.h"
#include "form/combo_fill.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& d = vont::fuzz::Direct::Get();
  vont::Context& cx = d.Start(data, size);
  d.Write("c/vont/Lines.txt", d.bytes);
  std::vector<std::string> list;
  vont::LoadListFile("C:\\VONT\\Lines.txt", list, cx.files, cx.prompter);
  std::vector<std::string> small;
  vont::LoadListFile("C:\\VONT\\Lines.txt", small, cx.files, cx.prompter, 24);
  (void)vont::TrimmedValues(vont::ReadListLines("C:\\VONT\\Lines.txt", cx.files, cx.prompter));
  cx.main().Line().items.clear();
  vont::FillComboFromFile(cx, "C:\\VONT\\Lines.txt", cx.main().Line(), 2);
  d.Write("c/vont/Line933.txt", d.bytes);
  cx.main().Line().text = "933";
  vont::LineBoxClick(cx);
  return 0;
}
