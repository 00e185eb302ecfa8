#pragma once
#include "form/context.h"

namespace vont {

// Marks the DIC bottles of the log on screen.
void AssignDicSamples(Context& cx);

}  // namespace vont
