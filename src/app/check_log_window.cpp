/*
 * Checks the log on screen and lists what it finds, one line a finding, then takes the user from a
 * line to its cell. Refresh does the work for both Open and RefreshIfShown: it fills m_findings
 * and rebuilds the list from it in the same order. GoTo depends on that order, because the line
 * index of the double-click is used directly as the index into m_findings.
 */
#include "app/check_log_window.h"


namespace vont {

std::string CheckLogCaption(std::size_t findings) {
  if (findings == 0) return "Check Log: no findings";
  return "Check Log: " + std::to_string(findings) + (findings == 1 ? " finding" : " findings");
}

void CheckLog::Open(Context& cx) {
  cx.forms.Load(kCheckLogWindow);
  Refresh(cx, true);
  cx.forms.Show(kCheckLogWindow);
}

void CheckLog::RefreshIfShown(Context& cx, bool lookAtCruise) {
  const Form* w = cx.forms.Get(kCheckLogWindow);
  // Refresh loads the window and reads the main grid, so both conditions are tested before it
  // runs.
  if (w && w->visible() && cx.forms.IsLoaded(kMainWindow)) Refresh(cx, lookAtCruise);
}

void CheckLog::Refresh(Context& cx, bool lookAtCruise) {
  const ProgramState& st = cx.state;
  const Grid& g = cx.grid();
  m_findings = CheckStation(g);
  if (lookAtCruise) m_cruise.Refresh(cx.files, {st.LogsPath, st.ProgPath}, st.StudyCode);
  // The log on screen is compared with every other saved log of the cruise, not with its own files.
  std::vector<Finding> cruise = m_cruise.Findings(g, st.OrderOccStr);
  m_findings.insert(m_findings.end(), cruise.begin(), cruise.end());
  // The cast holds because DefineCheckLogWindow makes a CheckLogForm under this name.
  auto& w = static_cast<CheckLogForm&>(cx.forms.Load(kCheckLogWindow));
  Control& list = w.Findings();
  list.items.clear();
  for (const Finding& f : m_findings) list.items.push_back(f.text);
  w.caption = CheckLogCaption(m_findings.size());
}

void CheckLog::GoTo(Context& cx, int index) {
  if (index < 0 || std::size_t(index) >= m_findings.size()) return;
  const Finding& f = m_findings[std::size_t(index)];
  // A finding with a negative row points to no cell, so the grid and the focus stay as they are.
  if (f.row < 0) return;
  cx.grid().SetCurrent(f.row, f.col);
  cx.main().focus = kGridName;
}

void DefineCheckLogWindow(Forms& forms) {
  forms.Define(kCheckLogWindow, [] {
    auto f = std::make_unique<CheckLogForm>();
    f->caption = CheckLogCaption(0);
    f->geometry = {0, 0, 7800, 4200};
    f->Add(ListBox(CheckLogForm::kList, {120, 120, 7560, 3960}));
    return std::unique_ptr<Form>(std::move(f));
  });
}

void RegisterCheckLogHandlers(HandlerTable& handlers, CheckLog& checkLog) {
  handlers.On(kMainWindow, "mnuCheckLog", EventKind::Click, [&checkLog](Context& cx, const Event&) { checkLog.Open(cx); });
  handlers.On(kCheckLogWindow, CheckLogForm::kList, EventKind::DblClick,
              [&checkLog](Context& cx, const Event& e) { checkLog.GoTo(cx, e.row); });
}

}  // namespace vont
