#pragma once
#include "form/context.h"

namespace vont {

// Marks the DIC bottles of the log on screen.
void AssignDicSamples(Context& cx);
// A double-click on the DIC cell of bottle row 'row' (1 to 24).
void DicCellDoubleClick(Context& cx, int row);

}  // namespace vont
