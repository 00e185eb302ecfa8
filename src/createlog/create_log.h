#pragma once
#include <array>
#include <string>

#include "form/context.h"
#include "form/events.h"

namespace vont {

inline constexpr const char* kCreateLogWindow = "frmCreateLog";

// The standard depths (metres, as texts) by type 0..5 and position 0..25; only types 1 to 3
// and positions 1 to 21 have values. Position 20 is 10 m and 21 is 2 m with "Extra 10m".
using DepthTable = std::array<std::array<std::string, 26>, 6>;
DepthTable StandardDepthTable(bool extra10m);

void DefineCreateLogWindow(Forms& forms);
void RegisterCreateLogHandlers(HandlerTable& handlers);
// Fills the main grid and header boxes from the boxes of frmCreateLog.
void CreateManualLog(Context& cx);

}  // namespace vont
