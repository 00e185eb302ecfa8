#pragma once
#include "form/context.h"

namespace vont {

// The station outputs a full save writes, in this order.
void WriteSaltFile(Context& cx);
void WriteO2BoxFile(Context& cx);
void WriteStationCsvFiles(Context& cx);
void WriteStaCstEntry(Context& cx);
void PrintSampleLog(Context& cx);
void WriteChlFile(Context& cx);

}  // namespace vont
