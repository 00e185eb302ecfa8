#pragma once
#include <functional>
#include <string>
#include <vector>

#include "form/context.h"

namespace vont {

// One file that a station writer puts out, with the questions every writer asks about it:
// the existence question (Yes replaces the file, keeping it under its backup name, No
// appends, Cancel ends), and the network prompt on any failure (Retry tries the same path
// again, Cancel switches to the local fallback in the program folder).
//
// Open() asks its questions and checks that the file (and its backup) can be written, and
// touches nothing. The content is written in one piece at the end: under the file's lock the
// file there is kept under its backup name (the file itself untouched) and the new one put in
// its place whole; an append is one block under the same lock. A failure on the local
// fallback asks again; Cancel there gives up with a message naming the file.
// The network prompt's hint of most writers; the sample log and the O2 box file word it
// "(ie re-login)".
inline constexpr const char* kNetworkHint = "Fix network path (re-login) then select Retry; Cancel will write locally";
inline constexpr const char* kNetworkHintIe =
    "Fix network path (ie re-login) then select Retry; Cancel will write locally";
// The network prompt's title.
inline constexpr const char* kNetworkTitle = "Fix network path then retry";

class OutputFile {
 public:
  struct Target {
    std::string path;        // the file in the cruise folder
    std::string localPath;   // the fallback in the program folder
    std::string hint;        // the network prompt's text after the path and ". "
    bool askExists = true;   // false: an existing file is appended to without a question
    // An existing file is kept under its backup name and replaced without a question (a file
    // that is rebuilt whole from the logs each time, which an append would spoil).
    bool replaceExisting = false;
    TextFormat format = TextFormat::Cp1252CrLf;
    // The backup name of a file about to be replaced; a name that is taken gets "_2", "_3"...
    // put before 'backupExt' (the end of the name that must stay last).
    std::function<std::string(const std::string& path)> backupName;
    std::string backupExt;
  };

  OutputFile(Context& cx, Target target) : m_cx(cx), m_target(std::move(target)), m_path(m_target.path) {}

  // Existence question and the check that the file and the backup of a file about to be
  // replaced can be written. False when the user cancelled or gave up.
  bool Open();
  // Writes the content; 'headerIfNew' first when the file is created rather than appended
  // to. Retries and fallbacks as above; false when the user gave up.
  bool Write(const std::vector<std::string>& headerIfNew, const std::vector<std::string>& lines);

  const std::string& path() const { return m_path; }
  bool created() const { return m_create; }
  bool replaced() const { return m_replaced; }
  bool cancelled() const { return m_cancelled; }

 private:
  enum class Next { Again, GiveUp };
  // The network prompt for the current path: Retry keeps it, Cancel moves to the fallback.
  Next NetworkFailure();
  bool OpenOnce(bool& failed);
  // Puts the lines in place of the file, keeping the file that is there under its backup name.
  bool WriteWhole(const std::vector<std::string>& lines);
  // After a write: a local fallback goes on the list of files waiting for the share.
  void NoteWhereWritten();

  Context& m_cx;
  Target m_target;
  std::string m_path;
  bool m_create = true;
  bool m_replaced = false;
  bool m_cancelled = false;
};

// The network prompt's text for a failed write of path: "Unable to write to " + path + ". " +
// hint, or, when another workstation held the file's lock, who holds it and to wait.
std::string UnableToWriteText(const FileSystem& files, const std::string& path, const std::string& hint);

// Makes the program folder, where the local fallbacks go; false when it cannot be made.
bool MakeLocalFolder(Context& cx);

// The free name for a backup: 'name' itself when no file has it, else name with "_2", "_3"...
// inserted before 'ext'.
std::string FreeBackupName(const FileSystem& files, const std::string& name, const std::string& ext);

// Keeps the file at path under the free backup name (FreeBackupName) without touching it;
// the name it was kept under, or "" when it could not be kept.
std::string KeepBackup(FileSystem& files, const std::string& path, const std::string& name, const std::string& ext);

// Appends a mark of what was saved to the initials row's comment cell (row 25, column 17).
void MarkSaved(Context& cx, const std::string& mark);

// Date and time texts of the backup names and file headers, from the computer clock.
DateTime NowLocal(const Context& cx);
std::string DateDdmmmyy(const DateTime& t);     // 16Jul15
std::string DateYyyyMmmDd(const DateTime& t);   // 2015 Jul 16
std::string DateMmddyy(const DateTime& t);      // 071615
std::string ShortTime(const DateTime& t);       // 14:32
// The date and time a backup name ends in: "16Jul15_1432".
std::string BackupStamp(const DateTime& t);


}  // namespace vont
