#pragma once
#include <array>
#include <string>

#include "form/context.h"

namespace vont {

// Reads the chl volume list (ProgPath + "chlfiltvol.txt") into volumes(1..24): each line
// that is not blank, trimmed, is the volume of the next bottle row. 'loaded' becomes true
// when a volume was stored; a missing file is reported and leaves it as it was.
void LoadChlVolumes(Context& cx, std::array<std::string, 25>& volumes, bool& loaded);
// The constants of chl.cfg by line number (1..10); the defaults stand for a missing file
// and for the lines a short file lacks.
std::array<std::string, 11> ReadChlConstants(Context& cx, const std::string& path);

}  // namespace vont
