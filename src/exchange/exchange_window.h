#pragma once
#include "form/context.h"
#include "form/events.h"

namespace vont {

// The export window: EXPOCODE, SECT_ID and file stamp boxes, this station or the whole
// cruise, Export and Close. Its values are kept in C:\VONT\Exchange.cfg.
inline constexpr const char* kExchangeWindow = "frmExchange";

void DefineExchangeWindow(Forms& forms);
// The File menu entry mnuExchange, the window's buttons.
void RegisterExchangeHandlers(HandlerTable& handlers);

}  // namespace vont
