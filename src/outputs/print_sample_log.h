#pragma once
#include "form/events.h"

namespace vont {

// The File menu's "&Print Portrait" and "Print &Landscape" and the F9 print preview of the
// main window. PrintSampleLog itself is declared with the other station writers.
void RegisterPrintHandlers(HandlerTable& handlers);

}  // namespace vont
