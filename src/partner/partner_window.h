#pragma once
#include "form/context.h"

namespace vont {

inline constexpr const char* kPartnerWindow = "frmPARN";

// Defines frmPARN with its design-time state: header boxes, station options and the 26 x 13 grid.
void DefinePartnerWindow(Forms& forms);
// Loads frmPARN (hidden) and runs its load: partner files, lists, depths, protocol.
void LoadPartnerWindow(Context& cx);
void UnloadPartnerWindow(Context& cx);

}  // namespace vont
