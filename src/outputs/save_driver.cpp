#include "outputs/save_driver.h"

#include "outputs/local_saves.h"
#include "outputs/output_file.h"
#include "outputs/station_writers.h"
#include "partner/partner_window.h"
#include "samplelog/order_occ.h"
#include "samplelog/sample_log_file.h"
#include "samplelog/sample_log_grid.h"
#include "samplelog/sample_log_text.h"
#include "samplelog/shared_log.h"
#include "state/configuration.h"
#include "state/date_time.h"
#include "state/field_helpers.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {

const char* const kCruiseFileHeader =
    "Order_Occ,Event_Num,Cruise,Niskin,Sample,Depth,MrkT,MrkS,Flask,O2 T,Salt,Nuts,Chl,Phyto,Prodo,DIC,"
    "BtlComments,HPLC,POM,FCM,Pico,Nan,Micro,Size,Lugols,TOC,Prodo,PARNComments";

namespace {

// One save: the failure counter shared by the three files and the backup stamp.
struct SaveRun {
  Context& cx;
  int failures = 0;
  std::string stamp;  // "23Dec25_1432", the date and time of the kept copy
};

bool AskRetry(Context& cx, const std::string& path) {
  return cx.prompter.Ask(UnableToWriteText(cx.files, path, kNetworkHintIe), kNetworkTitle, Buttons::RetryCancel,
                         Icon::Critical) == Answer::Retry;
}

// The name an earlier sample log is kept under when the new one replaces it: "_2", "_3"... go
// before the ".csv" that ends it.
std::string OverwrittenLogName(const SaveRun& run, const std::string& path) { return path + run.stamp + ".csv"; }

// The sample log on the share was saved by another workstation since this one put its log on
// screen: the user chooses whether the other log is kept beside this one under a name that
// says so (the default), or overwritten and kept as an ordinary earlier version. Either way
// this log is written and the other stays on disk. The name the other log is kept under
// (before a free one is found for it).
std::string KeptNameOfOtherLog(SaveRun& run, const std::string& path) {
  Context& cx = run.cx;
  const std::string other = path.substr(0, path.size() - 4) + "-other" + run.stamp + ".csv";
  const std::string backup = OverwrittenLogName(run, path);
  Answer a = cx.prompter.Ask(path + " was saved by another workstation since this one loaded or saved it!  Keep both? "
                                    "Y/N (Yes saves this log and keeps the other as " +
                                 FreeBackupName(cx.files, other, ".csv") + "; No overwrites it, keeping it as " +
                                 FreeBackupName(cx.files, backup, ".csv") + ")",
                             "Log Saved Elsewhere! Keep Both?", Buttons::YesNo, Icon::Warning);
  return a == Answer::Yes ? other : backup;
}

// Keeps the sample log at path under `kept` (with "_2", "_3"... when it is taken). A log another
// workstation wrote after this one asked its question (kept still "") is kept as an earlier
// version.
bool KeepEarlierLog(SaveRun& run, const std::string& path, std::string kept) {
  if (kept.empty()) kept = OverwrittenLogName(run, path);
  return !KeepBackup(run.cx.files, path, kept, Right(kept, 4) == ".csv" ? ".csv" : "").empty();
}

// The station's sample log file on the share.
std::string ShareLogPath(const ProgramState& st) { return st.LogsPath + st.StudyCode + st.OrderOccStr + "SLog.csv"; }

// The sample log file. The earlier file is first kept under its backup name (the file itself
// untouched), then the new file is put in its place whole, so that whatever fails the station
// keeps a log on disk.
// The path written; empty when it could be written nowhere.
std::string WriteSampleLogFile(SaveRun& run, const std::vector<std::string>& lines) {
  Context& cx = run.cx;
  ProgramState& st = cx.state;
  const std::string local = st.ProgPath + st.StudyCode + st.OrderOccStr + "SLog.csv";
  const std::string share = ShareLogPath(st);
  std::string path = share;
  for (;;) {
    // Yes and No both keep the earlier file (with ".csv" after Yes, without after No) and
    // write the new one; a copy kept earlier (two saves in one minute) is never overwritten.
    std::string kept;
    if (cx.files.FileExists(path)) {
      if (path == share && SharedLogChanged(cx, path)) {
        kept = KeptNameOfOtherLog(run, path);
      } else {
        Answer a = cx.prompter.Ask(path + " exists!  Overwrite? Y/N", "File Exists! Overwrite?", Buttons::YesNo,
                                   Icon::None);
        kept = a == Answer::Yes ? OverwrittenLogName(run, path) : path + run.stamp;
      }
    }
    bool ok = cx.files.ReplaceKeeping(path, lines, [&] { return KeepEarlierLog(run, path, kept); });
    if (ok && path == share) {
      NoteSharedLogWritten(cx, path, lines);
      ForgetLocalSave(cx, path);
    } else if (ok) {
      RememberLocalSave(cx, {LocalSave::Kind::Replace, path, share, OverwrittenLogName(run, share), ".csv",
                             SharedLogSeen(st, share)});
    }
    if (ok) return path;
    bool retry = AskRetry(cx, path);
    if (!retry) {
      if (path == local) {
        cx.prompter.Message("The sample log was not saved: unable to write to " + path + ".", "VONT",
                            Icon::Critical);
        return {};
      }
      path = local;
      MakeLocalFolder(cx);
    }
    ++run.failures;
    if (run.failures > 1)
      cx.prompter.Message("Be sure the mrk, hdr, & nav files are in the " + st.DataPath + " dir.");
  }
}

// Appends the lines to a cruise file, with the header line first when the file is new.
// A failure asks Retry/Cancel; Cancel or a fourth failure moves the file to the program folder.
void WriteCruiseFile(SaveRun& run, const std::string& networkPath, const std::string& localPath,
                     const std::vector<std::string>& data, bool sampId) {
  Context& cx = run.cx;
  std::string path = networkPath;
  bool local = false;
  for (;;) {
    if (cx.files.AppendLines(path, data, {kCruiseFileHeader})) {
      if (local) RememberLocalSave(cx, {LocalSave::Kind::Append, path, networkPath, "", "", ""});
      return;
    }
    if (local) {
      cx.prompter.Message("Unable to write to " + path + "; this station's lines are not in it.", "VONT",
                          Icon::Critical);
      return;
    }
    if (AskRetry(cx, path)) {
      ++run.failures;
      if (run.failures <= 3) continue;
    }
    path = localPath;
    local = true;
    MakeLocalFolder(cx);
    ++run.failures;
    if (sampId && run.failures > 1)
      cx.prompter.Message("Be sure the SampID.csv can write to the " + cx.state.ProgPath + " dir.");
  }
}

// The data line of grid row r in the cruise bottle and sample-ID files.
std::string CruiseLine(Context& cx, const std::string& prefix, int r) {
  Grid& g = cx.grid();
  Grid& pg = *cx.forms.Ensure(kPartnerWindow).grid();
  std::vector<std::string> f{prefix};
  for (int c = 0; c <= kDIC; ++c) f.push_back(NoCommas(g.Text(r, c)));
  f.push_back(NoCommas(g.Text(r, kComments)));
  for (int c = 2; c <= 12; ++c) f.push_back(NoCommas(pg.Text(r, c)));
  return JoinFields(f);
}

// A Yes to the productivity question of the station files makes the cast type PRODO after the
// sample log was written: the file written at path takes the same cast type, so that every
// file of the save names one. A log another workstation saved there meanwhile is kept first.
void RewriteSampleLogHeader(SaveRun& run, const std::string& path, std::vector<std::string> lines) {
  Context& cx = run.cx;
  const std::string written = LinesFingerprint(lines);
  lines[0] = JoinFields(SampleLogHeaderFields(cx));
  auto keepOther = [&] { return FileFingerprint(cx.files, path) == written || KeepEarlierLog(run, path, ""); };
  if (!cx.files.ReplaceKeeping(path, lines, keepOther)) {
    cx.prompter.Message("Unable to write to " + path + "; the sample log does not name the cast type " +
                            cx.main().CastType().text + ".",
                        "VONT", Icon::Critical);
    return;
  }
  if (path == ShareLogPath(cx.state)) NoteSharedLogWritten(cx, path, lines);
}

// Steps of a save that has been decided; false when the sample log could be written nowhere.
bool SaveStation(Context& cx) {
  // Each folder the save writes in is synced once, at its end.
  WriteBatch batch(cx.files);
  ProgramState& st = cx.state;
  MainForm& m = cx.main();
  SyncOrderOcc(cx);
  PadField(st.OrderOccStr, 3, "L", "0");

  DateTime now = NowLocal(cx);
  SaveRun run{cx, 0, BackupStamp(now)};

  cx.forms.Ensure(kPartnerWindow);
  std::vector<std::string> lines = SampleLogFileLines(cx);
  std::string prefix = NoCommas(m.ProcBox().text) + "," + NoCommas(m.EventBox().text) + ",20" + st.CruiseYYMM;

  const std::string written = WriteSampleLogFile(run, lines);
  if (written.empty()) return false;

  Grid& g = cx.grid();
  std::vector<std::string> bottles;
  for (int r = 1; r <= 24 && !g.Text(r, kSample).empty(); ++r) bottles.push_back(CruiseLine(cx, prefix, r));
  std::vector<std::string> initials{CruiseLine(cx, prefix, kInitialsRow)};

  const std::string csv = st.DataPath + "CSV\\";
  if (!cx.files.FileExists(csv + st.CruiseYYMM + "casts.csv")) cx.main().SetStatus(1, "Saving sample log to csv files...");
  WriteCruiseFile(run, csv + st.StudyCode + "BTL.csv", st.ProgPath + st.StudyCode + st.OrderOccStr + "BTL.csv",
                  bottles, false);
  WriteCruiseFile(run, csv + st.StudyCode + "SampID.csv",
                  st.ProgPath + st.StudyCode + st.OrderOccStr + "SampID.csv", initials, true);

  for (int r = 1; r <= kInitialsRow; ++r) {
    g.SetColor(r, kNiskin, kLightCyan);
    g.SetColor(r, kSample, kLightCyan);
  }
  std::string marker = g.Text(kInitialsRow, kComments);
  MarkLogSaved(marker, "Sample Logs Saved");
  g.SetText(kInitialsRow, kComments, marker);
  g.SetCurrent(1, kFlask);

  st.LogSaved = true;
  SaveConfigFile(cx);

  if (!st.FormOnlySave) {
    cx.main().SetStatus(1, "Saving Salt Base file...");
    WriteSaltFile(cx);
    cx.main().SetStatus(1, "Saving O2 Box file...");
    WriteO2BoxFile(cx);
    cx.main().SetStatus(1, "Saving new csv file...");
    const std::string castType = m.CastType().text;
    WriteStationCsvFiles(cx);
    if (m.CastType().text != castType) RewriteSampleLogHeader(run, written, lines);
    cx.main().SetStatus(1, "Saving stacst entry...");
    WriteStaCstEntry(cx);
    cx.main().SetStatus(1, "Printing Sample Log...");
    PrintSampleLog(cx);
    cx.main().SetStatus(1, "Saving Chl Base file...");
    WriteChlFile(cx);
  }
  return true;
}

// Whether the Proc# box names a station to file the log under (not -1, 0 or a text).
bool ProcBoxNamesStation(Context& cx) { return Val(cx.main().ProcBox().text) > 0; }

}  // namespace

bool RefuseSaveWithoutStation(Context& cx) {
  if (ProcBoxNamesStation(cx)) return false;
  cx.prompter.Message("Nothing was saved: the Proc# box does not name a station.", "VONT", Icon::Warning);
  return true;
}

bool SaveAll(Context& cx) {
  ProgramState& st = cx.state;
  // With no station to file the log under nothing is written, a saved log too. The request still
  // ends (Exit quits, NEXT goes on), as when nothing is unsaved.
  if (RefuseSaveWithoutStation(cx)) {
    st.FormOnlySave = false;
    cx.main().SetStatus(1, "Sample log NOT saved...");
    return true;
  }
  bool save = false;
  if (!st.LogSaved && st.FormOnlySave) {
    save = true;
  } else if (!st.LogSaved && !st.FormOnlySave) {
    // The station the Proc# box names is the one the save files the log under (a number typed
    // without Enter too), so a log made by hand at a start on no station is asked about as well.
    if (cx.prompter.Ask("Do you want to save the SampleLog & base files?", "Save Data?", Buttons::YesNoCancel,
                        Icon::None) == Answer::Yes) {
      cx.main().SetStatus(1, "Saving sample log files...");
      save = true;
    }
  }
  // Without a configuration there is no folder to save to: the station stays unsaved on screen.
  if (save && st.DataPath.empty()) {
    cx.prompter.Message(std::string("The sample log was not saved: no data folder is set in ") + kConfigPath + ".",
                        "VONT", Icon::Critical);
    st.FormOnlySave = false;
    cx.main().SetStatus(1, "Sample log NOT saved...");
    return false;
  }
  bool written = !save || SaveStation(cx);
  st.FormOnlySave = false;
  cx.main().SetStatus(1, written ? "All files saved/printed..." : "Sample log NOT saved...");
  return written;
}

void SaveConfigFile(Context& cx) {
  ProgramState& st = cx.state;
  if (!cx.files.FileExists(kConfigPath)) {
    cx.prompter.Message(std::string("Unable to find cfg file ") + kConfigPath);
    return;
  }
  std::string before = st.Holdcfg[Cfg::NextStation];
  st.Holdcfg[Cfg::NextStation] = Format(Val(cx.main().ProcBox().text) + 1, "000");
  if (!cx.files.WriteLines(kConfigPath, ConfigFileLines(st))) {
    st.Holdcfg[Cfg::NextStation] = before;
    cx.prompter.Message(std::string("Unable to write to ") + kConfigPath + "; the next station number is unchanged.",
                        "VONT", Icon::Critical);
    return;
  }
  st.DicNumberUnsaved = false;
}

void RegisterSaveHandlers(HandlerTable& handlers) {
  handlers.On(kMainWindow, "mnuSave", EventKind::Click, [](Context& cx, const Event&) {
    cx.state.LogSaved = false;
    SaveAll(cx);
  });
  handlers.On(kMainWindow, "mnuSaveOnlyForm", EventKind::Click, [](Context& cx, const Event&) {
    cx.state.FormOnlySave = true;
    // No question that the save could not follow: without a station it says so itself.
    if (cx.state.LogSaved && ProcBoxNamesStation(cx) &&
        cx.prompter.Ask("Do you want to save this form? Y/N", "Save the form?", Buttons::YesNo, Icon::None) ==
            Answer::Yes)
      cx.state.LogSaved = false;
    SaveAll(cx);
  });
}

}  // namespace vont
