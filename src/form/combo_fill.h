#pragma once
#include <string>

#include "form/context.h"

namespace vont {

// Appends the counted lines of a list file to the combo box, then sets the box text to its
// item selectIndex ("" when there is none).
void FillComboFromFile(Context& cx, const std::string& path, Control& box, int selectIndex);

// "Combo1(3)" and the like.
std::string Indexed(const std::string& base, int index);

}  // namespace vont
