#include "outputs/save_driver.h"
#include "outputs/station_writers.h"

namespace vont {

// Placeholders until the save driver and the printing are built.
void SaveAll(Context&) {}
void SaveConfigFile(Context&) {}
void PrintSampleLog(Context&) {}

}  // namespace vont
