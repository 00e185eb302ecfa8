#include "app/navigation.h"

namespace vont {

// Placeholders until station navigation is built.
void ShowStartStation(Context&) {}
void OpenStationLog(Context&) {}
void OpenCurrentLog(Context&) {}
void RegisterNavigationHandlers(HandlerTable&) {}

}  // namespace vont
