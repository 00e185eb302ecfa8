#pragma once
#include <string>

#include "form/context.h"

namespace vont {

// The station that names the files: OrderOccStr, or the Proc# box's number ("000") when the
// two disagree.
std::string SyncedOrderOcc(Context& cx);
// When the Proc# box and OrderOccStr disagree, OrderOccStr follows the box (OrderOcc stays),
// so that a number typed into the box without Enter still names the files.
void SyncOrderOcc(Context& cx);

}  // namespace vont
