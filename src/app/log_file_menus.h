#pragma once
#include "form/events.h"

namespace vont {

// File menu: "Rel&oad Sample Log" (mnuload), "Load Local Insurance Log" (mnuLoadILog) and
// "Lo&ad CTDBackup Log" (mnuLoadBackup).
void RegisterLogFileMenuHandlers(HandlerTable& handlers);

}  // namespace vont
