// The files the program keeps for itself in its folder between runs: the exchange export's
// settings (Exchange.cfg) and the list of saves waiting to go to the share (LocalSaves.txt).
// The input before a line "--" is the settings, the rest the list (both the whole input
// without it). The list is read as the start-up shows its count and as a station is loaded.
#include "exchange/exchange_settings.h"
#include "fuzz_support.h"
#include "outputs/local_saves.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& d = vont::fuzz::Direct::Get();
  vont::Context& cx = d.Start(data, size);
  auto [settingsFile, localSaves] = vont::fuzz::SplitInput(d.bytes);
  d.Write("c/vont/Exchange.cfg", settingsFile);
  d.Write("c/vont/LocalSaves.txt", localSaves);
  vont::ExchangeSettings s = vont::ReadExchangeSettings(cx.files);
  (void)vont::ExpocodeProblem(s.expocode);
  (void)vont::SectIdProblem(s.sectId);
  (void)vont::StampCodeProblem(s.stampCode);
  (void)vont::ReadLocalSaves(cx);
  vont::ShowLocalSavesWaiting(cx);
  (void)vont::SampleLogToShow(cx, cx.state.LogsPath + cx.state.StudyCode + "001SLog.csv");
  return 0;
}
