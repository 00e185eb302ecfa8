#pragma once
#include "form/events.h"

namespace vont {

// The File and Utils menu entries that write one station output alone, and the regeneration.
void RegisterOutputHandlers(HandlerTable& handlers);

}  // namespace vont
