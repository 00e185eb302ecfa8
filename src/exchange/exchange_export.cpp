/*
 * Writes one station or all saved stations of the cruise to an exchange file and reports the
 * result. ExportExchange checks the settings, collects the log paths, then reads and converts each
 * log; a station that fails is listed and the others go on. The file is opened only when at least
 * one cast came through, so an earlier export stays untouched otherwise. The closing message lists
 * the skipped stations and the gaps.
 */
#include "exchange/exchange_export.h"

#include <map>
#include <utility>

#include "exchange/exchange_file.h"
#include "exchange/saved_station.h"
#include "outputs/output_file.h"
#include "samplelog/order_occ.h"
#include "state/date_time.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

constexpr std::size_t kListed = 12;  // lines of notes a message lists before it counts the rest

void Refuse(Context& cx, const std::string& text) { cx.prompter.Message(text, kExchangeTitle, Icon::Warning); }

// An empty list gives an empty text, so callers can append the result without a test. With 15
// items, 12 are shown and then "... and 3 more".
std::string Listed(const std::string& heading, const std::vector<std::string>& items) {
  if (items.empty()) return {};
  std::string out = "\n\n" + heading;
  for (std::size_t i = 0; i < items.size() && i < kListed; ++i) out += "\n" + items[i];
  if (items.size() > kListed) out += "\n... and " + std::to_string(items.size() - kListed) + " more";
  return out;
}

}  // namespace

bool ExportExchange(Context& cx, const ExchangeSettings& settings) {
  // Checked before any log is read, and the first problem ends the export. The expocode also
  // becomes part of the file name below.
  for (auto problem : {ExpocodeProblem(settings.expocode), SectIdProblem(settings.sectId),
                       StampCodeProblem(settings.stampCode)})
    if (problem) {
      Refuse(cx, *problem);
      return false;
    }
  ProgramState& st = cx.state;
  std::vector<std::pair<std::string, std::string>> logs;  // path, station
  std::string name;
  if (settings.wholeCruise) {
    logs = SavedLogsOfCruise(cx.files, st);
    if (logs.empty()) {
      Refuse(cx, "No saved sample log was found in " + st.LogsPath + ". Nothing was written.");
      return false;
    }
    name = settings.expocode + "_hy1.csv";
  } else {
    SyncOrderOcc(cx);
    std::string path = st.LogsPath + st.StudyCode + st.OrderOccStr + "SLog.csv";
    // Both are needed: the state must count the log as saved, and the file must be there to read.
    if (!st.LogSaved || !cx.files.FileExists(path)) {
      Refuse(cx, "Station " + st.OrderOccStr + " is not saved: save its log first, then export it. "
                 "Nothing was written.");
      return false;
    }
    logs.emplace_back(path, Upper(st.OrderOccStr));
    name = settings.expocode + "_" + Upper(st.OrderOccStr) + "_hy1.csv";
  }

  std::vector<ExchangeCast> casts;
  std::vector<std::string> notes, skipped;
  // Different station names can share a key: "012" and "012A" both give STNNBR 12, CASTNO 1. The
  // first in the list is exported, and the later one is skipped with the first one's name in the
  // message.
  std::map<std::pair<std::string, int>, std::string> keys;  // STNNBR and CASTNO, the station that has them
  std::size_t bottles = 0;
  for (const auto& [path, station] : logs) {
    std::string why;
    auto saved = ReadSavedStation(cx.files, st, path, station, why);
    if (!saved) {
      skipped.push_back(path + ": " + why);
      continue;
    }
    // All stations add to the same notes, and one refused for having no bottles leaves its notes
    // there too.
    auto cast = BuildExchangeCast(*saved, notes, why);
    if (!cast) {
      skipped.push_back("station " + station + ": " + why);
      continue;
    }
    if (auto [it, added] = keys.insert({{cast->stnnbr, cast->castno}, station}); !added) {
      skipped.push_back("station " + station + ": STNNBR " + cast->stnnbr + " CASTNO " +
                        std::to_string(cast->castno) + " are those of station " + it->second + ", already exported");
      continue;
    }
    // Counted before the cast is moved into the list, which may leave its bottles empty.
    bottles += cast->bottles.size();
    casts.push_back(std::move(*cast));
  }
  if (casts.empty()) {
    Refuse(cx, "Nothing was written: no station could be exported." + Listed("Not exported:", skipped));
    return false;
  }

  // The same fixed eight hours as for the cast times: from 16:00 local time on, the stamp carries
  // the next day's date.
  DateTime utc = NowLocal(cx).AddSeconds(8 * 3600);
  std::string stampDate = FormatDate(utc, "YYYY") + FormatDate(utc, "MM") + FormatDate(utc, "DD");
  std::vector<std::string> lines = ExchangeFileLines(settings, stampDate, casts);

  OutputFile::Target target;
  target.path = st.DataPath + "exchange\\" + name;
  target.localPath = st.ProgPath + name;
  target.hint = kNetworkHint;
  target.replaceExisting = true;
  target.format = TextFormat::Utf8Lf;
  DateTime now = NowLocal(cx);
  // The time is captured by value, so the name does not depend on when the function is called. A
  // name ending in "_hy1.csv" becomes "_hy1-", the stamp and ".bak".
  target.backupName = [now](const std::string& p) {
    return ReplaceAll(p, "_hy1.csv", "_hy1-") + BackupStamp(now) + ".bak";
  };
  target.backupExt = ".bak";
  // The folder is the export's own: made when first written to (a share that is down fails here
  // and then at the write, which asks).
  cx.files.MakeFolder(st.DataPath + "exchange\\");
  OutputFile file(cx, target);
  if (!file.Open() || !file.Write({}, lines)) return false;

  std::string text = "Wrote " + file.path() + ": " + std::to_string(casts.size()) +
                     (casts.size() == 1 ? " station, " : " stations, ") + std::to_string(bottles) +
                     (bottles == 1 ? " bottle." : " bottles.");
  text += Listed("Not exported:", skipped);
  text += Listed("Gaps in the logs:", notes);
  // One skipped station or one note is enough for the warning icon, although the file was written.
  cx.prompter.Message(text, kExchangeTitle, skipped.empty() && notes.empty() ? Icon::Information : Icon::Warning);
  cx.main().SetStatus(1, "Exchange file saved");
  return true;
}

}  // namespace vont
