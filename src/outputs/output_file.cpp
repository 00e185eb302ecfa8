/*
 * Carries one station file from its target to disk with the prompts, backup and fallback that go
 * with it, and makes the date texts that writers put in names and headers. A writer calls Open and
 * then Write on the same object: Open settles m_path and m_create, and Write chooses between a
 * whole replacement and an append from them. A failed try in either goes through NetworkFailure,
 * which may move m_path to the local fallback. A finished write ends in NoteWhereWritten, which
 * keeps the list of local saves in step with where the content went.
 */
#include "outputs/output_file.h"

#include "outputs/local_saves.h"
#include "state/date_time.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

std::string ExistsQuestion(const std::string& path) {
  return path + " exists! Do you want to overwrite? Y/N/Cancel (No will append)";
}

}  // namespace

std::string FreeBackupName(const FileSystem& files, const std::string& name, const std::string& ext) {
  if (!files.Exists(name)) return name;
  // Only the length of ext is used to cut the stem, so name must really end in ext: "x_1432.csv"
  // with ".csv" gives "x_1432_2.csv", then "x_1432_3.csv".
  std::string stem = name.substr(0, name.size() - ext.size());
  for (int n = 2;; ++n) {
    std::string candidate = stem + "_" + std::to_string(n) + ext;
    if (!files.Exists(candidate)) return candidate;
  }
}

std::string KeepBackup(FileSystem& files, const std::string& path, const std::string& name, const std::string& ext) {
  // Another workstation may take the free name between the look and the link: the next one then.
  for (int tries = 0; tries < 100; ++tries) {
    std::string backup = FreeBackupName(files, name, ext);
    if (files.KeepCopy(path, backup)) return backup;
    // A name that is still free was not lost to another workstation: the copy itself failed, and
    // another try would pick the same name.
    if (!files.Exists(backup)) return {};
  }
  return {};
}

std::string UnableToWriteText(const FileSystem& files, const std::string& path, const std::string& hint) {
  if (!files.LockHolder().empty())
    return "Unable to write to " + path + ": it is being written by " + files.LockHolder() +
           ". Wait a moment, then select Retry; Cancel will write locally";
  return "Unable to write to " + path + ". " + hint;
}

bool MakeLocalFolder(Context& cx) { return cx.files.MakeFolder(cx.state.ProgPath); }

OutputFile::Next OutputFile::NetworkFailure() {
  Answer a = m_cx.prompter.Ask(UnableToWriteText(m_cx.files, m_path, m_target.hint), kNetworkTitle,
                               Buttons::RetryCancel, Icon::Critical);
  if (a == Answer::Retry) return Next::Again;
  // Already on the fallback, so there is nowhere further to move and Cancel ends the write.
  if (m_path == m_target.localPath) {
    m_cx.prompter.Message(m_path + " was not written.", "File not written", Icon::Warning);
    return Next::GiveUp;
  }
  m_path = m_target.localPath;
  MakeLocalFolder(m_cx);
  return Next::Again;
}

// One try at the current path. A false return has two meanings: failed set asks for the network
// prompt, failed clear means the user cancelled.
bool OutputFile::OpenOnce(bool& failed) {
  failed = false;
  FileSystem& files = m_cx.files;
  // Set anew on each try, since the path may have moved to the fallback, where a file may or may
  // not exist.
  m_create = true;
  if (files.FileExists(m_path)) {
    m_create = false;
    if (m_target.askExists) {
      Answer a = m_target.replaceExisting ? Answer::Yes
                                          : m_cx.prompter.Ask(ExistsQuestion(m_path), "File(s) Exist!",
                                                              Buttons::YesNoCancel, Icon::None);
      if (a == Answer::Cancel) {
        m_cancelled = true;
        return false;
      }
      if (a == Answer::Yes) {
        // The old file is kept under its backup name when the new one replaces it (Write); a
        // folder of backups that is not there fails here, before anything is written.
        if (!files.CanWrite(FreeBackupName(files, m_target.backupName(m_path), m_target.backupExt))) {
          failed = true;
          return false;
        }
        m_replaced = true;
        m_create = true;
      }
    }
  }
  if (!files.CanWrite(m_path)) {
    failed = true;
    return false;
  }
  return true;
}

bool OutputFile::Open() {
  for (;;) {
    bool failed = false;
    if (OpenOnce(failed)) return true;
    if (!failed) return false;  // cancelled
    if (NetworkFailure() == Next::GiveUp) return false;
  }
}

bool OutputFile::Write(const std::vector<std::string>& headerIfNew, const std::vector<std::string>& lines) {
  for (;;) {
    bool ok;
    if (!m_target.askExists) {
      // A file every station adds to: the header goes in only when this append creates it.
      ok = m_cx.files.AppendLines(m_path, lines, headerIfNew);
    } else if (m_create) {
      std::vector<std::string> all = headerIfNew;
      all.insert(all.end(), lines.begin(), lines.end());
      ok = WriteWhole(all);
    } else {
      ok = m_cx.files.AppendLines(m_path, lines);
    }
    if (ok) {
      NoteWhereWritten();
      return true;
    }
    std::string before = m_path;
    if (NetworkFailure() == Next::GiveUp) return false;
    // Moving to the fallback: it gets its own existence question.
    if (m_path != before && !Open()) return false;
  }
}

bool OutputFile::WriteWhole(const std::vector<std::string>& lines) {
  FileSystem& files = m_cx.files;
  if (!m_target.backupName) return files.WriteLines(m_path, lines, m_target.format);
  // The file replaced is kept, also one another workstation wrote after the existence question.
  auto keepOld = [&] { return !KeepBackup(files, m_path, m_target.backupName(m_path), m_target.backupExt).empty(); };
  return files.ReplaceKeeping(m_path, lines, keepOld, m_target.format);
}

void OutputFile::NoteWhereWritten() {
  const Target& t = m_target;
  // A target whose two paths are equal has nothing to send on later.
  if (t.localPath == t.path) return;
  if (m_path == t.path) {
    if (t.askExists) ForgetLocalSave(m_cx, t.path);
    return;
  }
  LocalSave save;
  save.local = t.localPath;
  save.share = t.path;
  if (t.askExists) {
    // Built from the share's path at the time of this save, so a stamp the writer captured
    // beforehand names this save and not the later sending.
    if (t.backupName) save.backup = t.backupName(t.path);
    save.backupExt = t.backupExt;
  } else {
    save.kind = LocalSave::Kind::Append;
  }
  RememberLocalSave(m_cx, save);
}

void MarkSaved(Context& cx, const std::string& mark) {
  Grid& g = cx.grid();
  // Marks pile up in the order of the saves, such as "+Salt File+.Box"; a repeated save adds its
  // mark again.
  g.SetText(25, 17, g.Text(25, 17) + mark);
}

DateTime NowLocal(const Context& cx) { return DateTime{cx.clock.NowLocalSeconds()}; }

std::string DateDdmmmyy(const DateTime& t) {
  return FormatDate(t, "ddmmmyy");
}

std::string DateYyyyMmmDd(const DateTime& t) {
  return FormatDate(t, "YYYY") + " " + MonthAbbrev(t.Month()) + " " + FormatDate(t, "DD");
}

std::string DateMmddyy(const DateTime& t) {
  return FormatDate(t, "MM") + FormatDate(t, "DD") + Right(FormatDate(t, "YYYY"), 2);
}

std::string ShortTime(const DateTime& t) { return FormatDate(t, "Short Time"); }

// The colon is taken out because Windows does not allow it in a file name.
std::string BackupStamp(const DateTime& t) { return DateDdmmmyy(t) + "_" + ReplaceAll(ShortTime(t), ":", ""); }


}  // namespace vont
