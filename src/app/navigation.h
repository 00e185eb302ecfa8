#pragma once
#include "form/context.h"
#include "form/events.h"

namespace vont {

// Moving between stations: start-up's station, Back, LOAD/NEXT, the Proc# and Leg boxes,
// F3 recovery, Load O2s.
void ShowStartStation(Context& cx);
void OpenStationLog(Context& cx);
void OpenCurrentLog(Context& cx);
void RegisterNavigationHandlers(HandlerTable& handlers);

}  // namespace vont
