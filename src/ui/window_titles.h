#pragma once
#include <QString>

#include "app/program.h"
#include "form/form.h"

namespace vont {

// A window's title on screen: its caption, and for the windows that edit one place of the
// sample log, which place ("Comment Editor - bottle 7", "Sample Drawer Initials - Salt").
QString WindowTitle(Program& program, const Form& form);

}  // namespace vont
