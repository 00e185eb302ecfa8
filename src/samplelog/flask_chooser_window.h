#pragma once
#include "form/context.h"
#include "form/events.h"

namespace vont {

inline constexpr const char* kFlaskChooserWindow = "frmChangeCols";

void DefineFlaskChooserWindow(Forms& forms);
void RegisterFlaskChooserHandlers(HandlerTable& handlers);
// Shows the chooser with FlaskList(1..n) as the captions of its first n options.
void ShowFlaskChooser(Context& cx, int n);

}  // namespace vont
