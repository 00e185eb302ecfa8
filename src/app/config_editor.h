#pragma once
#include <string>

#include "form/context.h"
#include "form/events.h"

namespace vont {

inline constexpr const char* kConfigEditor = "frmEditCfg";

void DefineConfigEditorWindow(Forms& forms);
void RegisterConfigEditorHandlers(HandlerTable& handlers);

// The Data Path box rewritten for a new cruise code (cruiseYYMM "0801" is cruise year 2008).
std::string NewCruiseDataPath(const std::string& dataPath, const std::string& cruiseYYMM);

}  // namespace vont
