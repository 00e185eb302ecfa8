#pragma once
#include "form/context.h"
#include "form/events.h"

namespace vont {

// Moving between stations: Back, LOAD/NEXT, the Proc# and Leg boxes, Load O2s, and the
// state every click of the four main buttons leaves behind.
// SlogFile = the sample log of OrderOccStr, loaded; when it is missing, "Log file ... not
// found!" and a file dialog in LogsPath.
bool OpenStationLog(Context& cx);
// The same for the SlogFile already named.
bool OpenCurrentLog(Context& cx);
// DataPath's SLOGS folder copy of the log of the station on screen.
std::string SlogsCopyPathOf(const ProgramState& st);
void RegisterNavigationHandlers(HandlerTable& handlers);

}  // namespace vont
