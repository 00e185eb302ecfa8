#pragma once
#include <string>

#include "form/context.h"

namespace vont {

// Appends the counted lines of a list file to Combo1(comboIndex) of the window named by
// windowTag ("SAMPLE" the main window, "PARN" the partner window), then sets the box text
// to its item selectIndex ("" when there is none). Any other tag does nothing.
void FillComboFromFile(Context& cx, const std::string& path, int comboIndex, int selectIndex,
                       const std::string& windowTag);

// "Combo1(3)" and the like.
std::string Indexed(const std::string& base, int index);

}  // namespace vont
