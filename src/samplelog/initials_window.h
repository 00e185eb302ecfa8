#pragma once
#include <string>

#include "form/context.h"
#include "form/events.h"

namespace vont {

inline constexpr const char* kInitialsWindow = "frmInitials";

void DefineInitialsWindow(Forms& forms);
void RegisterInitialsHandlers(HandlerTable& handlers);
// Puts the counted lines of the file into the captions of Check1(0).. of frmInitials;
// boxes after the last initial are hidden.
void LoadInitialsList(Context& cx, const std::string& path);

}  // namespace vont
