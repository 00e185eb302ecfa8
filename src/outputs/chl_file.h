#pragma once
#include <array>
#include <string>

#include "form/context.h"

namespace vont {

// Reads the chl volume list (ProgPath + "chlfiltvol.txt") into volumes(1..24): each line
// that is not blank, trimmed, is the volume of the next bottle row. 'loaded' becomes true
// when a volume was stored; a missing file is reported and leaves it as it was.
void LoadChlVolumes(Context& cx, std::array<std::string, 25>& volumes, bool& loaded);

}  // namespace vont
