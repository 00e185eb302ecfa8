#pragma once
#include <string>
#include <vector>

#include "form/context.h"
#include "form/events.h"

namespace vont {

// Files written to the program folder because the share failed (Cancel at the network prompt),
// remembered in a small list there until "Send Local Saves to Network" (mnuSendLocal) has put
// them in their places on the share.

struct LocalSave {
  // Replace: the local file is the whole file (a sample log, a salt, station, chl or O2 box file);
  // at home it replaces the file there, which is first kept under its backup name.
  // Append: the local file holds lines of a cruise file (BTL.csv, SampID.csv, the cast table,
  // the station-cast summary); at home they are added to its end, without a repeated header line.
  enum class Kind { Replace, Append };
  Kind kind = Kind::Replace;
  std::string local;      // the file in the program folder
  std::string share;      // its place on the share
  std::string backup;     // Replace: the backup name of a file found at 'share' (made free with "_2"... before backupExt)
  std::string backupExt;
  // A sample log: the fingerprint of the share's file that the local save was made over
  // ("none": there was none; "": not known).
  std::string shareSeen;
};

// The list: ProgPath + "LocalSaves.txt", one tab-separated line a file.
std::string LocalSavesPath(const ProgramState& st);
std::vector<LocalSave> ReadLocalSaves(Context& cx);

// A file written to its local fallback: put on the list (an entry of the same local file is
// replaced) and the menu caption updated.
void RememberLocalSave(Context& cx, const LocalSave& save);
// A file written to its place on the share: a whole local file waiting for that place is
// older now and leaves the list (it stays in the program folder). Lines waiting to be
// added to a cruise file stay: this save's lines do not hold them.
void ForgetLocalSave(Context& cx, const std::string& share);

// The caption and state of mnuSendLocal: "Send Local Saves to Network (3)", disabled when none wait.
void ShowLocalSavesWaiting(Context& cx);

// The sample log to put on screen for a station whose log on the share is at sharePath: this
// workstation's local save of it when that waits on the list and the share has no log, or
// still holds the one the local save was made over; otherwise sharePath.
std::string SampleLogToShow(Context& cx, const std::string& sharePath);

// mnuSendLocal: copies every waiting file to its place and says in one message which were sent
// and which still fail; the sent ones leave the list.
void SendLocalSaves(Context& cx);
void RegisterLocalSaveHandlers(HandlerTable& handlers);

}  // namespace vont
