#include "app/program.h"

#include "app/header_combos.h"
#include "app/config_editor.h"
#include "app/log_file_menus.h"
#include "app/main_window_handlers.h"
#include "app/main_window_model.h"
#include "app/navigation.h"
#include "app/startup.h"
#include "outputs/chl_worksheet.h"
#include "outputs/local_saves.h"
#include "outputs/output_menus.h"
#include "outputs/print_sample_log.h"
#include "outputs/save_driver.h"
#include "partner/partner_window.h"
#include "reference/station_list.h"
#include "samplelog/dic_samples.h"
#include "samplelog/flask_chooser_window.h"
#include "samplelog/ph_window.h"
#include "samplelog/sample_log_grid.h"
#include "createlog/create_log.h"
#include "exchange/exchange_window.h"
#include "ctd/station_loading.h"
#include "samplelog/bottle_schemes.h"
#include "samplelog/grid_editing.h"
#include "samplelog/initials_window.h"

namespace vont {

Program::Program(FileSystem files, Prompter& prompter, DesktopServices& desktop, Clock& clock)
    : m_files(std::move(files)), m_cx{m_state, m_forms, m_files, prompter, clock, desktop, m_procs, m_worksheets} {
  DefineMainWindows(m_forms);
  DefineInitialsWindow(m_forms);
  DefinePartnerWindow(m_forms);
  DefineFlaskChooserWindow(m_forms);
  DefinePhWindow(m_forms);
  DefineStationListWindow(m_forms);
  DefineGridEditingWindows(m_forms);
  DefineBottleSchemeWindow(m_forms);
  DefineCreateLogWindow(m_forms);
  DefineConfigEditorWindow(m_forms);
  DefineExchangeWindow(m_forms);
  DefineCheckLogWindow(m_forms);

  RegisterMainWindowHandlers(m_handlers, *this);
  RegisterInitialsHandlers(m_handlers);
  RegisterNavigationHandlers(m_handlers);
  RegisterHeaderComboHandlers(m_handlers);
  RegisterFlaskChooserHandlers(m_handlers);
  RegisterDicHandlers(m_handlers);
  RegisterStationListHandlers(m_handlers);
  RegisterGridEditingHandlers(m_handlers);
  RegisterCreateLogHandlers(m_handlers);
  RegisterConfigEditorHandlers(m_handlers);
  RegisterSaveHandlers(m_handlers);
  RegisterLocalSaveHandlers(m_handlers);
  RegisterLogFileMenuHandlers(m_handlers);
  RegisterOutputHandlers(m_handlers);
  RegisterPrintHandlers(m_handlers);
  RegisterExchangeHandlers(m_handlers);
  RegisterEditHandlers(m_handlers, m_history);
  RegisterCheckLogHandlers(m_handlers, m_checkLog);
  m_edits.Observe([this](Context& cx, const LogEdit& edit) { m_history.Record(cx, edit); });

  m_procs.OpenStationLog = OpenStationLog;
  // The configuration editor's restart.
  m_procs.RestartMainWindow = [this] { Restart(); };
}

std::vector<FinishedWorksheet> Program::CollectWorksheets(const std::function<void(const FinishedWorksheet&)>& seen,
                                                          bool showInStatusBar) {
  std::vector<FinishedWorksheet> done = m_worksheets.TakeFinished();
  for (const FinishedWorksheet& f : done) {
    if (seen) seen(f);
    ReportChlWorksheet(m_cx, f);
    if (showInStatusBar && m_forms.IsLoaded(kMainWindow)) m_cx.main().SetStatus(1, ChlWorksheetStatusText(f));
  }
  return done;
}

void Program::Start() {
  m_cx.state.CtdFaultsTold.clear();
  RunStartup(m_cx);
  m_history.Heard(m_cx);
}

void Program::Restart() {
  // What the log on screen leaves that is no cell goes with it, as at a station change: a flask
  // or Prodo set picked up and not put down (its cell is back from the files, and a put-down on
  // the new log would give it to a second bottle) is dropped, with its message, while the window
  // is still there; the O2 draw times start anew for the station the start-up shows.
  LeaveLogOnScreen(m_cx);
  // The station list stays loaded: the reference list is read once per run, so the restart
  // neither re-reads it (a changed list name would mix two files in StationTable) nor empties it.
  for (const Form* f : m_forms.Loaded()) {
    std::string name = f->Name();
    if (name != kStationListWindow) m_forms.Unload(name);
  }
  // The program state lives for the whole run (StudyEdited, CastLogRead...); the start-up reads
  // the configuration into it again. The cast of the station that was on screen goes, as at a
  // fresh start: the station files read a bottle's CTD values from it.
  ClearCastTables(m_cx);
  Start();
}

void Program::Dispatch(const Event& e) {
  if (m_ended || !m_forms.IsLoaded(e.form)) return;
  if (const Handler* h = m_handlers.Find(e)) {
    m_cx.state.CtdFaultsTold.clear();
    m_history.Around(m_cx, e, [&] { m_edits.Run(m_cx, e, *h); });
    if (m_forms.IsLoaded(kMainWindow)) m_history.ShowInMenu(m_cx.main());
    m_checkLog.RefreshIfShown(m_cx, !LogEdits::EditedBy(e));
  }
  m_history.Heard(m_cx);
}

void Program::PressKey(const std::string& keyName) {
  if (m_ended || !m_forms.IsLoaded(kMainWindow)) return;
  Form& main = m_cx.main();
  for (const MenuEntry& m : main.Menus()) {
    if (m.shortcut != keyName || !m.enabled || !m.visible) continue;
    const MenuEntry* parent = m.parent.empty() ? nullptr : main.FindMenu(m.parent);
    if (parent && (!parent->enabled || !parent->visible)) continue;
    Dispatch(Event{EventKind::Click, kMainWindow, m.name});
    return;
  }
  Dispatch(Event{EventKind::Key, kMainWindow, keyName});
}

}  // namespace vont
