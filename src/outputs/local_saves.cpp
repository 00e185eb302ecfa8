#include "outputs/local_saves.h"

#include "outputs/output_file.h"
#include "samplelog/shared_log.h"
#include "state/date_time.h"
#include "state/text.h"

namespace vont {
namespace {

constexpr const char* kMenu = "mnuSendLocal";
constexpr const char* kCaption = "Send Local Saves to Network";

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == '\t') out.emplace_back();
    else out.back() += c;
  }
  return out;
}

std::string EntryLine(const LocalSave& s) {
  return std::string(s.kind == LocalSave::Kind::Append ? "append" : "replace") + "\t" + s.local + "\t" + s.share +
         "\t" + s.backup + "\t" + s.backupExt + "\t" + s.shareSeen;
}

bool SameFile(const std::string& a, const std::string& b) { return Upper(a) == Upper(b); }

// The list written whole (or, when nothing waits, removed); the caption follows it.
void WriteLocalSaves(Context& cx, const std::vector<LocalSave>& saves) {
  const std::string path = LocalSavesPath(cx.state);
  if (saves.empty()) {
    if (cx.files.FileExists(path)) cx.files.Remove(path);
  } else {
    std::vector<std::string> lines;
    for (const LocalSave& s : saves) lines.push_back(EntryLine(s));
    cx.files.WriteLines(path, lines);
  }
  ShowLocalSavesWaiting(cx);
}

enum class Sent { Copied, Failed, Gone };

// One waiting file to its place on the share; 'note' says where it went (after the local name).
Sent SendOne(Context& cx, const LocalSave& s, std::string& note) {
  FileSystem& files = cx.files;
  auto local = files.ReadBytes(s.local);
  if (!local) return Sent::Gone;
  std::vector<std::string> lines = FileSystem::SplitLines(*local);
  if (s.kind == LocalSave::Kind::Append) {
    // The local file was started with the cruise file's header line: it goes in only where the
    // share has no such file yet.
    std::vector<std::string> header;
    if (!lines.empty()) {
      header.push_back(lines.front());
      lines.erase(lines.begin());
    }
    if (!files.AppendLines(s.share, lines, header)) return Sent::Failed;
    // Its lines are on the share now: a later fallback starts a new local file, so that no
    // line is sent twice.
    files.Remove(s.local);
    note = " added to the end of " + s.share;
    return Sent::Copied;
  }
  std::string kept;
  // Kept beside it, so that the share never lacks the file while this one is written.
  auto keepOld = [&] {
    std::string backup = s.backup;
    if (backup.empty()) {
      backup = s.share + BackupStamp(NowLocal(cx));
    }
    kept = KeepBackup(files, s.share, backup, s.backupExt);
    return !kept.empty();
  };
  // The bytes as they are: the file keeps its own encoding and line ends (an exchange file's LF).
  if (!files.ReplaceBytesKeeping(s.share, *local, keepOld)) return Sent::Failed;
  note = " copied to " + s.share + (kept.empty() ? std::string() : "; the file there is kept as " + kept);
  // The share now holds this workstation's log: a later save of it must not take it for another's.
  if (SameFile(s.share, cx.state.SharedLogPath)) NoteSharedLogWritten(cx, s.share, lines);
  return Sent::Copied;
}

}  // namespace

std::string LocalSavesPath(const ProgramState& st) { return st.ProgPath + "LocalSaves.txt"; }

std::vector<LocalSave> ReadLocalSaves(Context& cx) {
  std::vector<LocalSave> saves;
  if (cx.state.ProgPath.empty()) return saves;
  auto lines = cx.files.ReadLines(LocalSavesPath(cx.state));
  if (!lines) return saves;
  for (const std::string& line : *lines) {
    std::vector<std::string> f = SplitTabs(line);
    if (f.size() != 6 || (f[0] != "replace" && f[0] != "append") || f[1].empty() || f[2].empty()) continue;
    saves.push_back({f[0] == "append" ? LocalSave::Kind::Append : LocalSave::Kind::Replace, f[1], f[2], f[3], f[4],
                     f[5]});
  }
  return saves;
}

void RememberLocalSave(Context& cx, const LocalSave& save) {
  std::vector<LocalSave> saves = ReadLocalSaves(cx);
  std::erase_if(saves, [&](const LocalSave& s) { return SameFile(s.local, save.local); });
  saves.push_back(save);
  WriteLocalSaves(cx, saves);
}

void ForgetLocalSave(Context& cx, const std::string& share) {
  std::vector<LocalSave> saves = ReadLocalSaves(cx);
  auto n = std::erase_if(saves, [&](const LocalSave& s) {
    return s.kind == LocalSave::Kind::Replace && SameFile(s.share, share);
  });
  if (n > 0) WriteLocalSaves(cx, saves);
}

void ShowLocalSavesWaiting(Context& cx) {
  MenuEntry* m = cx.main().FindMenu(kMenu);
  if (!m) return;
  std::size_t n = ReadLocalSaves(cx).size();
  m->caption = n > 0 ? std::string(kCaption) + " (" + std::to_string(n) + ")" : std::string(kCaption);
  m->enabled = n > 0;
}

std::string SampleLogToShow(Context& cx, const std::string& sharePath) {
  for (const LocalSave& s : ReadLocalSaves(cx)) {
    if (s.kind != LocalSave::Kind::Replace || !SameFile(s.share, sharePath) || !cx.files.FileExists(s.local)) continue;
    std::string now = FileFingerprint(cx.files, sharePath);
    // A log on the share that is not the one the local save was made over was saved later
    // (here or at another workstation): it is the newer one.
    if (now == kNoFile || (!s.shareSeen.empty() && now == s.shareSeen)) return s.local;
  }
  return sharePath;
}

void SendLocalSaves(Context& cx) {
  std::vector<LocalSave> saves = ReadLocalSaves(cx);
  if (saves.empty()) return;
  std::vector<LocalSave> waiting;
  std::string sent, failed, gone;
  for (const LocalSave& s : saves) {
    std::string note;
    switch (SendOne(cx, s, note)) {
      case Sent::Copied: sent += "\n" + s.local + note; break;
      case Sent::Failed:
        failed += "\n" + s.local + ": unable to write to " + s.share;
        // Another workstation was adding to the same cruise file for longer than the lock wait.
        if (!cx.files.LockHolder().empty()) failed += " (it is being written by " + cx.files.LockHolder() + ")";
        waiting.push_back(s);
        break;
      case Sent::Gone: gone += "\n" + s.local; break;
    }
  }
  WriteLocalSaves(cx, waiting);
  std::string text;
  if (!sent.empty()) text += "Sent to the network:" + sent;
  if (!failed.empty())
    text += std::string(text.empty() ? "" : "\n\n") +
            "Still failing, kept in the program folder (fix network path (re-login) then send again):" + failed;
  if (!gone.empty())
    text += std::string(text.empty() ? "" : "\n\n") + "No longer in the program folder, taken off the list:" + gone;
  cx.prompter.Message(text, kCaption, failed.empty() ? Icon::Information : Icon::Warning);
}

void RegisterLocalSaveHandlers(HandlerTable& handlers) {
  handlers.On(kMainWindow, kMenu, EventKind::Click, [](Context& cx, const Event&) { SendLocalSaves(cx); });
}

}  // namespace vont
