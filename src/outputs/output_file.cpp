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
  std::string stem = name.substr(0, name.size() - ext.size());
  for (int n = 2;; ++n) {
    std::string candidate = stem + "_" + std::to_string(n) + ext;
    if (!files.Exists(candidate)) return candidate;
  }
}

OutputFile::Next OutputFile::NetworkFailure() {
  Answer a = m_cx.prompter.Ask("Unable to write to " + m_path + ". " + m_target.hint, kNetworkTitle,
                               Buttons::RetryCancel, Icon::Critical);
  if (a == Answer::Retry) return Next::Again;
  if (m_path == m_target.localPath) {
    m_cx.prompter.Message(m_path + " was not written.", "File not written", Icon::Warning);
    return Next::GiveUp;
  }
  m_path = m_target.localPath;
  return Next::Again;
}

bool OutputFile::OpenOnce(bool& failed) {
  failed = false;
  FileSystem& files = m_cx.files;
  m_create = true;
  m_placeholder = false;
  if (files.FileExists(m_path)) {
    m_create = false;
    if (m_target.askExists || m_target.replaceExisting) {
      Answer a = Answer::Yes;
      if (!m_target.replaceExisting)
        a = m_cx.prompter.Ask(ExistsQuestion(m_path), "File(s) Exist!", Buttons::YesNoCancel, Icon::None);
      if (a == Answer::Cancel) {
        m_cancelled = true;
        return false;
      }
      if (a == Answer::Yes) {
        std::string backup = FreeBackupName(files, m_target.backupName(m_path), m_target.backupExt);
        if (!files.Rename(m_path, backup)) {
          failed = true;
          return false;
        }
        m_replaced = true;
        m_create = true;
      }
    }
  }
  bool ok = m_create ? files.WriteLines(m_path, {}, m_target.format) : files.AppendLines(m_path, {}, m_target.format);
  if (!ok) {
    failed = true;
    return false;
  }
  m_placeholder = m_create;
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
    std::vector<std::string> all;
    if (m_create) all = headerIfNew;
    all.insert(all.end(), lines.begin(), lines.end());
    bool ok = m_create ? m_cx.files.WriteLines(m_path, all, m_target.format)
                       : m_cx.files.AppendLines(m_path, all, m_target.format);
    if (ok) {
      m_placeholder = false;
      NoteWhereWritten();
      return true;
    }
    std::string before = m_path;
    if (NetworkFailure() == Next::GiveUp) {
      if (m_placeholder) m_cx.files.Remove(m_path);
      return false;
    }
    if (m_path != before) {
      // Moving to the fallback: the empty file left in the cruise folder goes, and the
      // fallback gets its own existence question.
      if (m_placeholder) m_cx.files.Remove(before);
      if (!Open()) return false;
    }
  }
}

void OutputFile::NoteWhereWritten() {
  const Target& t = m_target;
  if (t.localPath == t.path) return;
  if (m_path == t.path) {
    if (t.askExists) ForgetLocalSave(m_cx, t.path);
    return;
  }
  LocalSave save;
  save.local = t.localPath;
  save.share = t.path;
  if (t.askExists) {
    if (t.backupName) save.backup = t.backupName(t.path);
    save.backupExt = t.backupExt;
  } else {
    save.kind = LocalSave::Kind::Append;
  }
  RememberLocalSave(m_cx, save);
}

void MarkSaved(Context& cx, const std::string& mark) {
  Grid& g = cx.grid();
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

void ShowStatus(Context& cx, const std::string& text) {
  auto& panels = cx.main().statusPanels;
  if (panels.empty()) panels.resize(1);
  panels[0] = text;
}

const std::string& BoxText(Context& cx, const std::string& control) { return cx.main()[control].text; }

}  // namespace vont
