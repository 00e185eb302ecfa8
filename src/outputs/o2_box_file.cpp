#include "outputs/output_file.h"
#include "outputs/station_writers.h"
#include "samplelog/order_occ.h"
#include "state/field_helpers.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

// The file of the titrator: on drive O: when an O2 box folder is configured, else in the
// cruise's O2 folder. Only the configured value's length chooses.
std::string O2BoxFilePath(ProgramState& st) {
  if (Trim(st.O2BoxPath).size() > 2) {
    st.O2BoxPath = "O:\\";
    return "O:\\" + st.OrderOccStr + "02.box";
  }
  return st.DataPath + "O2\\" + st.OrderOccStr + "02.box";
}

bool PassedOver(const std::string& comment) {
  for (const char* word : {"TRIP", "SKIP", "PARN", "TEST", "SALTONLY"})
    if (Contains(comment, word)) return true;
  return false;
}

// Asks about each bottle that should have a draw temperature and has none; false when the
// user wants to go back and add one.
bool TemperaturesComplete(Context& cx) {
  Grid& g = cx.grid();
  for (int r = 1; r <= 24; ++r) {
    if (!g.Text(r, 6).empty() || PassedOver(g.Text(r, 17)) || g.Text(r, 2).empty()) continue;
    std::string text = "#" + Str(r - 1) + " Temperature missing, OK? Yes if OK, No to add T." + "\r" +
                       "Enter missing T then save using \"Save O2 Box File Only\" under File menu.";
    if (cx.prompter.Ask(text, "Temperature Missing, OK?", Buttons::YesNo, Icon::None) != Answer::Yes)
      return false;
  }
  return true;
}

}  // namespace

void WriteO2BoxFile(Context& cx) {
  SyncOrderOcc(cx);
  ProgramState& st = cx.state;
  DateTime now = NowLocal(cx);
  std::string stamp = BackupStamp(now);

  // Padded before the name is made, so that a short number still names its own station.
  PadField(st.OrderOccStr, 3, "L", "0");
  OutputFile::Target target;
  target.path = O2BoxFilePath(st);
  target.localPath = st.ProgPath + st.StudyCode + st.OrderOccStr + "02.box";
  target.hint = kNetworkHintIe;
  target.backupName = [&](const std::string& p) { return p + stamp; };
  OutputFile file(cx, target);
  if (!file.Open()) return;

  Grid& g = cx.grid();
  std::vector<std::string> lines;
  lines.push_back(st.OrderOccStr + "01");
  lines.push_back(cx.main().O2Case().text);
  lines.push_back(st.O2DrawStartTime);
  lines.push_back(st.O2DrawEndTime);
  lines.push_back(DateMmddyy(now));
  std::string initials = g.Text(25, 6);
  lines.push_back(Trim(initials).empty() ? std::string("XXX") : initials);

  if (!TemperaturesComplete(cx)) {
    file.Write({}, lines);  // the header lines only, as the drawers left it
    return;
  }
  for (int r = 1; r <= 24; ++r) {
    if (g.Text(r, 6).empty()) continue;
    std::string sample = Trim(g.Text(r, 1));
    std::string flask = g.Text(r, 5);
    std::string temp = g.Text(r, 6);
    PadField(sample, 2, "L", "S");
    PadField(flask, 5, "L", "S");
    PadField(temp, 6, "L", "S");
    lines.push_back(sample + flask + temp);
  }
  if (!file.Write({}, lines)) return;
  MarkSaved(cx, "+.Box");
}

}  // namespace vont
