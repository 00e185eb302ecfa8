// A saved station as the readers of saved stations take it without putting it on screen: the
// input is its sample log, its cast log and its marker file, cut at lines "--". The Check Log
// reads the DIC numbers of the cruise's saved logs, the exchange export of the whole cruise
// reads the station and writes its bottle file.
#include "exchange/exchange_export.h"
#include "exchange/exchange_settings.h"
#include "fuzz_support.h"
#include "samplelog/cruise_logs.h"
#include "samplelog/shared_log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& d = vont::fuzz::Direct::Get();
  vont::Context& cx = d.Start(data, size);
  auto [sampleLog, castLog, marker] = vont::fuzz::SplitInput3(d.bytes);
  d.Write("q/codes/0701/LOGS/0701001SLog.csv", sampleLog);
  d.Write("q/codes/0701/LOGS/0701001.Log", castLog);
  d.Write("q/codes/0701/CTD/0701001.MRK", marker);
  const std::string logPath = cx.state.LogsPath + cx.state.StudyCode + "001SLog.csv";

  vont::CruiseLogs cruise;
  cruise.Refresh(cx.files, {cx.state.LogsPath, cx.state.ProgPath}, cx.state.StudyCode);
  (void)cruise.Findings(cx.grid(), "002");
  (void)vont::FileFingerprint(cx.files, logPath);

  vont::ExchangeSettings settings;
  settings.expocode = "33RR20070701";
  settings.stampCode = "OCEUCSDFUZ";
  settings.wholeCruise = true;  // every saved log of the LOGS folder: the input's
  (void)vont::ExportExchange(cx, settings);
  d.Remove("q/codes/0701/exchange");  // else each input keeps the one before as a backup
  return 0;
}
