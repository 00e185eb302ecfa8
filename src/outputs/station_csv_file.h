#pragma once
#include <string>

#include "form/context.h"

namespace vont {

// Whether a depth rounds (halves to even) to one of the standard sampling depths.
bool IsStandardDepth(const std::string& depthText);
// The header line of the station CSV file (89 names).
const std::string& StationCsvHeader();
// Rebuilds the station CSV files and cast table entries of every station with a saved log.
void RegenerateStationCsvFiles(Context& cx);

}  // namespace vont
