#pragma once
#include <vector>

#include "form/context.h"
#include "form/events.h"
#include "samplelog/check_log.h"
#include "samplelog/cruise_logs.h"

namespace vont {

inline constexpr const char* kCheckLogWindow = "frmCheckLog";

// The Check Log window's face: its list by what it is. kList is the window's own name of it
// (scripts, the dump, the desktop binding).
class CheckLogForm : public Form {
 public:
  CheckLogForm() : Form(kCheckLogWindow) {}
  static constexpr const char* kList = "List1";
  Control& Findings() { return (*this)[kList]; }
};

// The Check Log window (not modal): what looks wrong in the log on screen, one finding a line
// of its list box List1, the count in its caption. It keeps what it read of the cruise's saved
// logs for the whole run.
class CheckLog {
 public:
  // Edit, Check Log (Ctrl+K): shows the window with the findings of now.
  void Open(Context& cx);
  // After every event (every change, every save): the findings again while the window is shown.
  // An edit of the log looks again at the station only, with the cruise as last read: the
  // saved logs of the share are looked at again after the other events (a save, a station
  // change), so that keys typed into the grid never wait for a folder of the network.
  void RefreshIfShown(Context& cx, bool lookAtCruise);
  // A double-click on line `index`: its cell becomes the grid's current cell.
  void GoTo(Context& cx, int index);
  const CruiseLogs& cruise() const { return m_cruise; }

 private:
  void Refresh(Context& cx, bool lookAtCruise);
  CruiseLogs m_cruise;
  std::vector<Finding> m_findings;
};

// "Check Log: 3 findings", "Check Log: 1 finding", "Check Log: no findings".
std::string CheckLogCaption(std::size_t findings);

void DefineCheckLogWindow(Forms& forms);
void RegisterCheckLogHandlers(HandlerTable& handlers, CheckLog& checkLog);

}  // namespace vont
