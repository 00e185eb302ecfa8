// The list files of the program folder (lines, stations of a line, cast types, cases, racks,
// initials, column labels): every one of them holds the input, then the start-up reads them.
#include "fuzz_support.h"

namespace {
const char* const kLists[] = {"Lines.txt",   "Line933.txt", "CastType.txt", "O2Cases.txt",   "SaltCases.txt",
                              "NutRacks.txt", "Initials.txt", "SampleCols.txt", "Watch.txt", "PARNCols.txt",
                              "PARNInitials.txt", "PARNStatus.txt"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vont::fuzz::Run run(data, size);
  for (const char* name : kLists) vont::fuzz::Cruise::Get().Write(std::string("c/vont/") + name, run.bytes);
  vont::Program& p = run.Make();
  vont::Context& cx = p.cx();
  std::vector<std::string> list;
  vont::LoadListFile("C:\\VONT\\Lines.txt", list, cx.files, cx.prompter);
  std::vector<std::string> small;
  vont::LoadListFile("C:\\VONT\\CastType.txt", small, cx.files, cx.prompter, 24);
  (void)vont::CountedLines(list);
  (void)vont::TrimmedValues(list);
  p.Start();
  return 0;
}
