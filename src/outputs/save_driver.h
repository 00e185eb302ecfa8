#pragma once
#include "form/context.h"

namespace vont {

// Saves the station on screen: the sample log file, the cruise files, the configuration,
// and on a full save every station output in order.
void SaveAll(Context& cx);
// Holdcfg(5) = Proc# + 1 formatted "000"; writes C:\VONT\VONT.cfg anew.
void SaveConfigFile(Context& cx);

}  // namespace vont
