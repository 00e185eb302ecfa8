#include "outputs/station_writers.h"

namespace vont {

// Placeholder until printing is built.
void PrintSampleLog(Context&) {}

}  // namespace vont
