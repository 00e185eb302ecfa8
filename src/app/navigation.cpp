#include "app/navigation.h"

#include "app/start_station.h"

namespace vont {

// Placeholders until station navigation is built.
void ShowStartStation(Context& cx) { ShowStationFromCast(cx); }
void OpenStationLog(Context&) {}
void OpenCurrentLog(Context&) {}
void RegisterNavigationHandlers(HandlerTable&) {}

}  // namespace vont
