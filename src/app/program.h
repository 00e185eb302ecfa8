#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/check_log_window.h"
#include "app/edit_history.h"
#include "app/log_edits.h"
#include "form/context.h"
#include "form/events.h"

namespace vont {

// The program: owns the state, the windows and the platform services, runs the main
// window's start-up and routes every event of the user to its handler. The desktop
// windows and the headless runner are two front-ends of this one object.
class Program {
 public:
  Program(FileSystem files, Prompter& prompter, DesktopServices& desktop, Clock& clock);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The load of the main window: the start-up sequence.
  void Start();
  // One event of the user. Events for a window that is not loaded are dropped.
  void Dispatch(const Event& e);
  // A window-level key of the main window ("F1", "Ctrl+S"): menu shortcuts, then key preview.
  void PressKey(const std::string& keyName);
  // Unloads every window and runs the start-up again (the configuration editor's restart);
  // the program state is kept.
  void Restart();

  bool Ended() const { return m_ended; }
  void End() { m_ended = true; }

  Context& cx() { return m_cx; }
  ProgramState& state() { return m_state; }
  Forms& forms() { return m_forms; }
  FileSystem& files() { return m_files; }
  HandlerTable& handlers() { return m_handlers; }
  Procedures& procs() { return m_procs; }
  // Every edit of the log on screen passes here (see log_edits.h); an undo history observes it.
  LogEdits& edits() { return m_edits; }
  const EditHistory& history() const { return m_history; }
  const CheckLog& checkLog() const { return m_checkLog; }

  // The spreadsheet application that fills the chl worksheet; none until a front-end plugs
  // the installed one in.
  void UseSpreadsheet(std::shared_ptr<SpreadsheetApp> app) { m_worksheets.UseApp(std::move(app)); }
  WorksheetQueue& worksheets() { return m_worksheets; }
  // Takes the worksheet fills finished in the background and reports each to the user (status
  // bar, one message on a failure); 'seen' learns of each first. Called on the UI thread.
  // showInStatusBar: the desktop, where a fill ends after its save, reports it in status panel 1.
  std::vector<FinishedWorksheet> CollectWorksheets(const std::function<void(const FinishedWorksheet&)>& seen = {},
                                                   bool showInStatusBar = false);

 private:
  ProgramState m_state;
  Forms m_forms;
  FileSystem m_files;
  Procedures m_procs;
  HandlerTable m_handlers;
  LogEdits m_edits;
  EditHistory m_history;
  CheckLog m_checkLog;
  WorksheetQueue m_worksheets{std::make_shared<MissingSpreadsheet>()};
  Context m_cx;
  bool m_ended = false;
};

}  // namespace vont
