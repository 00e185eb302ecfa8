#include "samplelog/dic_samples.h"
#include "samplelog/flasks.h"

namespace vont {

// Temporary empty bodies so that this branch links before the O2 and DIC work is merged.
void DicCellDoubleClick(Context&, int) {}
void SaveFlaskFile(Context&) {}

}  // namespace vont
