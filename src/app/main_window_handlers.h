#pragma once
#include "form/events.h"

namespace vont {

class Program;

// Help, About, Exit, the save keys and F3 recovery of the main window.
void RegisterMainWindowHandlers(HandlerTable& handlers, Program& program);

// Where the help page is: C:\VONT\help2012\module_1.htm, else the page shipped with the program.
std::string HelpPageHostPath(Context& cx);

}  // namespace vont
