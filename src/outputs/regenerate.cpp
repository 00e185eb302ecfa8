#include <vector>

#include "ctd/station_loading.h"
#include "outputs/output_file.h"
#include "outputs/station_csv_file.h"
#include "outputs/station_writers.h"
#include "samplelog/sample_log_grid.h"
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
    cx.main().SetStatus(1, "Loading " + logPath(n));
    // The station's temperatures come from its own log: the grid and the cast log of the
    // station shown before are emptied first, as a move to another station does.
    ClearGrid(cx);
    ClearCastTables(cx);
    // A log that cannot be loaded (its load says so) leaves the window without the station:
    // writing then would file the emptied grid under the number still in the Proc# box, the
    // station loaded before, and replace that station's csv file.
    if (!cx.procs.OpenStationLog || !cx.procs.OpenStationLog(cx)) continue;
    WriteStationCsvFiles(cx);
  }
}

}  // namespace vont
