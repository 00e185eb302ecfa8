#pragma once
#include <string>

#include "form/context.h"
#include "form/events.h"

namespace vont {

// Saves the station on screen: the sample log file, the cruise files, the configuration,
// and on a full save every station output in order. False when the save was to be made but
// the sample log could be written nowhere: a move to another station or the end of the
// program must then keep the log on screen.
bool SaveAll(Context& cx);
// True when the Proc# box names no station to file the station's files under (-1, 0, a text):
// the user is told that nothing was saved. Every save request asks this before it writes.
bool RefuseSaveWithoutStation(Context& cx);
// Holdcfg(5) = Proc# + 1 formatted "000"; writes C:\VONT\VONT.cfg anew.
void SaveConfigFile(Context& cx);

// The header line of the cruise bottle and sample-ID files.
extern const char* const kCruiseFileHeader;

// "&Save+Print Everything" (mnuSave) and "Save Form Only" (mnuSaveOnlyForm).
void RegisterSaveHandlers(HandlerTable& handlers);

}  // namespace vont
