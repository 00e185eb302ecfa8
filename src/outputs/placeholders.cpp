#include "outputs/station_writers.h"

namespace vont {

// Placeholders until the station outputs are built.
void WriteSaltFile(Context&) {}
void WriteO2BoxFile(Context&) {}
void WriteStationCsvFiles(Context&) {}
void WriteStaCstEntry(Context&) {}
void PrintSampleLog(Context&) {}
void WriteChlFile(Context&) {}

}  // namespace vont
