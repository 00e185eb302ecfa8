#pragma once
#include "form/context.h"
#include "form/events.h"

namespace vont {

// What picking an item from the main window's header combo boxes Combo1(0)..Combo1(6) does.
void RegisterHeaderComboHandlers(HandlerTable& handlers);

// The Line box picked: the Sta list of the line, the Sta text and the captions.
void LineBoxClick(Context& cx);
// The Sta box picked: the captions.
void StaBoxClick(Context& cx);
// The CastType box picked: a PRODO cast marks its productivity sets.
void CastTypeBoxClick(Context& cx);

}  // namespace vont
