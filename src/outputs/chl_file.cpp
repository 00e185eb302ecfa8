/*
 * Writes a station's chl file: five heading lines, then one line for each bottle row with text in
 * grid column 9. Volumes and constants come from two text files, with built-in values where these
 * are missing. ChlVolumes, ChlCount and ChlFileReplaced stay in the shared state for
 * FillChlWorksheet, which numbers the vials from it and therefore runs only after the file was
 * written.
 */
#include "outputs/chl_file.h"

#include "outputs/bottle_values.h"
#include "outputs/chl_worksheet.h"
#include "outputs/output_file.h"
#include "outputs/save_driver.h"
#include "outputs/station_writers.h"
#include "samplelog/order_occ.h"
#include "state/configuration.h"
#include "state/field_helpers.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

constexpr const char* kDefaultFluorometer = "Turner Designs 10-AU";

}  // namespace

std::array<std::string, 11> ReadChlConstants(Context& cx, const std::string& path) {
  std::array<std::string, 11> c{};
  c[2] = kDefaultFluorometer;
  c[3] = "138";
  c[4] = "8";
  c[5] = "0.00 0.00 0.00 0.00";
  c[6] = "0.00 0.00 0.00 0.00";
  c[7] = "0.017";
  c[8] = "2.075";
  auto lines = cx.files.ReadLines(path);
  if (!lines) return c;
  // A line that is present but blank still replaces its default.
  for (std::size_t i = 0; i < lines->size() && i < 10; ++i) c[i + 1] = (*lines)[i];
  if (lines->size() < 9)
    cx.prompter.Message("The chl constants file " + path + " has only " + std::to_string(lines->size()) +
                            " of its 9 lines; the built-in values are used for the missing ones.",
                        "VONT", Icon::Warning);
  return c;
}

void LoadChlVolumes(Context& cx, std::array<std::string, 25>& volumes, bool& loaded) {
  std::string path = cx.state.ProgPath + "chlfiltvol.txt";
  auto lines = cx.files.ReadLines(path);
  if (!lines) {
    cx.prompter.Message("Unable to find " + cx.state.ProgPath + "chlfiltvol.txt file (chl sample volumes)! Using 138ml...");
    return;
  }
  std::size_t next = 1;
  bool tooMany = false;
  for (const std::string& v : TrimmedValues(*lines)) {
    // Slot 0 is unused, so next reaches 25, the array's size, after 24 volumes; only a 25th volume
    // sets tooMany.
    if (next >= volumes.size()) {
      tooMany = true;
      break;
    }
    volumes[next++] = v;
    loaded = true;
  }
  if (tooMany)
    cx.prompter.Message("The chl volume list " + path + " holds more than 24 volumes; only the first 24 are used.",
                        "VONT", Icon::Warning);
}

void WriteChlFile(Context& cx) {
  SyncOrderOcc(cx);
  ProgramState& st = cx.state;
  // Cleared before any early return; a value left from another station could make the worksheet
  // take vials back wrongly.
  st.ChlFileReplaced = false;
  DateTime now = NowLocal(cx);
  std::string stamp = BackupStamp(now);

  OutputFile::Target target;
  target.path = st.DataPath + "Chl\\CHL" + st.OrderOccStr;
  target.localPath = st.ProgPath + st.StudyCode + "CHL" + st.OrderOccStr;
  target.hint = kNetworkHint;
  target.backupName = [&](const std::string& p) { return p + stamp; };
  OutputFile file(cx, target);
  if (!file.Open()) return;

  bool loaded = false;
  // Without this, rows beyond a short list would keep the last station's volumes, or the 138 the
  // worksheet stored for them.
  st.ChlVolumes.fill({});
  LoadChlVolumes(cx, st.ChlVolumes, loaded);
  std::array<std::string, 11> cfg = ReadChlConstants(cx, st.DataPath + "Chl\\chl.cfg");

  Grid& g = cx.grid();
  std::vector<std::string> lines;
  lines.push_back(cx.main().Line().text + " " + cx.main().Station().text);
  lines.push_back(cfg[2]);
  lines.push_back(cfg[5]);
  lines.push_back(cfg[6]);
  // Counted ahead because the fifth heading line states how many sample lines follow.
  int count = 0;
  for (int r = 1; r <= 24; ++r)
    if (!g.Text(r, 9).empty()) ++count;
  st.ChlCount = count;
  lines.push_back(st.OrderOccStr + " " + Str(count) + " " + cfg[7] + " " + cfg[8]);
  for (int r = 1; r <= 24; ++r) {
    if (g.Text(r, 9).empty()) continue;
    std::string id = Trim(g.Text(r, 1));
    // An id without a usable number gives way to the row number, "07" for row 7.
    if (Val(id) == 0) id = Format(r, "00");
    const std::string& own = st.ChlVolumes[static_cast<std::size_t>(r)];
    std::string volume = loaded && Val(own) != 0 ? own : cfg[3];
    // The cast value of the bottle the id names; an id beyond the cast log's rows takes
    // the value of its own bottle row.
    int n = CInt(Val(id));
    if (n < 0 || n >= st.CtdLogTable.Rows()) n = r;
    lines.push_back("2  " + id + RoundedDepth(g.Text(r, 2)) + "  " + volume + " " + cfg[4] + "  " +
                    st.CtdLogTable.Get(n, 14));
  }
  // After a failed write the station is not marked as saved and no vial numbers are used up.
  if (!file.Write({}, lines)) return;
  // Yes at an existence question: the cruise folder's, or the program folder's after a failed write.
  if (file.replaced()) st.ChlFileReplaced = true;
  MarkSaved(cx, "+Chl File");

  // The worksheet moves the last vial number on in Holdcfg, so the configuration is saved after
  // it.
  FillChlWorksheet(cx);
  SaveConfigFile(cx);
}

}  // namespace vont
