#include "samplelog/dic_samples.h"
#include "samplelog/flasks.h"

namespace vont {

// Placeholders until the O2 case and DIC work is built.
void LoadFlasks(Context&, int) {}
void ReadFlaskList(Context&) {}
void AssignDicSamples(Context&) {}

}  // namespace vont
