#pragma once
#include <optional>
#include <string>

#include "form/context.h"

namespace vont {

// The load of the main window, in the order the program has always followed:
// configuration, grid, header boxes, the station to show, the window.
void RunStartup(Context& cx);
// Fills the header boxes, combo lists, Proc# box and initials from the configuration.
void FillHeaderBoxes(Context& cx);
// The Line box text as part of the station-list file name ("93.3" gives "933", an empty
// text ""); nothing when the text could name a file outside the program folder.
std::optional<std::string> LineListNumber(const std::string& lineText);

}  // namespace vont
