#include "outputs/save_driver.h"
#include "outputs/station_writers.h"

namespace vont {

// Placeholders until the save driver and the station outputs are built.
void SaveAll(Context&) {}
void SaveConfigFile(Context&) {}
void WriteSaltFile(Context&) {}
void WriteO2BoxFile(Context&) {}
void WriteStationCsvFiles(Context&) {}
void WriteStaCstEntry(Context&) {}
void PrintSampleLog(Context&) {}
void WriteChlFile(Context&) {}

}  // namespace vont
