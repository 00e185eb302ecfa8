#include <vector>

#include "outputs/output_file.h"
#include "outputs/station_csv_file.h"
#include "outputs/station_writers.h"
#include "state/number.h"

namespace vont {

void RegenerateStationCsvFiles(Context& cx) {
  ProgramState& st = cx.state;
  auto logPath = [&](int n) { return st.LogsPath + st.StudyCode + Format(n, "000") + "SLog.csv"; };
  // The stations found first, so that the progress can say "n of found".
  std::vector<int> found;
  for (int n = 1; n <= 100; ++n)
    if (cx.files.FileExists(logPath(n))) found.push_back(n);
  int done = 0;
  for (int n = 1; n <= 100; ++n) {
    st.OrderOccStr = Format(n, "000");
    if (!cx.files.FileExists(logPath(n))) continue;
    ++done;
    if (cx.procs.RegenerationProgress &&
        !cx.procs.RegenerationProgress(done, static_cast<int>(found.size())))
      return;
    ShowStatus(cx, "Loading " + logPath(n));
    if (cx.procs.OpenStationLog) cx.procs.OpenStationLog(cx);
    cx.clock.Pause(5);
    WriteStationCsvFiles(cx);
  }
}

}  // namespace vont
