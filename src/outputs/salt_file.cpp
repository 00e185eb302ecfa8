/*
 * Writes the salt base file of the station on screen: three header lines, then one line for each
 * of the 24 bottle rows whose column 7 is filled. The station number is synced first because the
 * file's paths are built from it, and OutputFile handles the prompts, backup and fallback.
 */
#include "outputs/bottle_values.h"
#include "outputs/output_file.h"
#include "outputs/station_writers.h"
#include "samplelog/order_occ.h"
#include "state/field_helpers.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

// Salt base file sample line of bottle row r.
std::string SaltLine(Context& cx, int r) {
  Grid& g = cx.grid();
  std::string rowText = std::to_string(r);
  std::string row = rowText;
  PadField(row, 2, "L", "0");
  std::string sample = Trim(g.Text(r, 1));
  // A blank, zero or non-numeric sample number falls back to the row number, so row 7 gives "07".
  if (Val(sample) == 0) sample = rowText;
  PadField(sample, 2, "L", "0");
  // The CTD log's temperature in the salinometer's form "09.123"; the marker's otherwise.
  const std::string& logT = cx.state.CtdLogTable.Get(r, 5);
  // Zero counts as no CTD reading, so a logged 0 also takes the marker's temperature.
  std::string temp = Val(logT) != 0 ? Format(Val(logT), "00.000") : MarkerTemperature(g.Text(r, 3));
  return row + "  " + sample + RoundedDepth(g.Text(r, 2)) + "  " + temp + "  " + StationSalinity(cx, r);
}

}  // namespace

void WriteSaltFile(Context& cx) {
  SyncOrderOcc(cx);
  ProgramState& st = cx.state;
  DateTime now = NowLocal(cx);
  std::string date = DateYyyyMmmDd(now);
  std::string time = ShortTime(now);

  OutputFile::Target target;
  target.path = st.DataPath + "salt\\salt" + st.OrderOccStr;
  target.localPath = st.ProgPath + st.StudyCode + "salt" + st.OrderOccStr;
  target.hint = kNetworkHint;
  // The same clock reading as the header's date line: "2015 Jul 16" and "14:32" add
  // "2015Jul16_1432".
  target.backupName = [&](const std::string& p) {
    return p + RemoveBlanks(date) + "_" + ReplaceAll(time, ":", "");
  };
  OutputFile file(cx, target);
  if (!file.Open()) return;

  Grid& g = cx.grid();
  std::vector<std::string> lines;
  lines.push_back(cx.main().Line().text + " " + cx.main().Station().text);
  lines.push_back(date + " " + time);
  int count = 0;
  // Counted ahead because the total stands in the header; the test must match that of the loop
  // below.
  for (int r = 1; r <= 24; ++r)
    if (!g.Text(r, 7).empty()) ++count;
  lines.push_back(st.OrderOccStr + " " + Str(count) + " " + cx.main().SaltCase().text);
  for (int r = 1; r <= 24; ++r)
    if (!g.Text(r, 7).empty()) lines.push_back(SaltLine(cx, r));
  if (!file.Write({}, lines)) return;
  MarkSaved(cx, "+Salt File");
}

}  // namespace vont
