#pragma once
#include "form/context.h"

namespace vont {

// When the Proc# box and OrderOccStr disagree, OrderOccStr follows the box (OrderOcc stays),
// so that a number typed into the box without Enter still names the files.
void SyncOrderOcc(Context& cx);

}  // namespace vont
