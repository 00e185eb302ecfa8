#pragma once
#include "form/context.h"
#include "form/events.h"

namespace vont {

inline constexpr const char* kPhWindow = "frmAddph";

void DefinePhWindow(Forms& forms);
void RegisterPhHandlers(HandlerTable& handlers);
// "Add pH Check": loads the window (its load issues the check sample numbers) and shows it.
void OpenPhWindow(Context& cx);

}  // namespace vont
