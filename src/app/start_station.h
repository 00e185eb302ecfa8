#pragma once
#include "form/context.h"

namespace vont {

// The station shown at start: its saved sample log when there is one (this station's or
// the previous one's), otherwise its cast log or the cast built from its CTD files, with the
// depth cells, the header boxes and the partner window.
void ShowStationFromCast(Context& cx);

}  // namespace vont
