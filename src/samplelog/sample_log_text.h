#pragma once
#include <string>
#include <vector>

namespace vont {

// Cell texts never carry a comma into a log file: it goes out as ";".
std::string NoCommas(std::string text);
// The saved marker of row 25: an empty cell gets first, otherwise every "Saved" becomes "Updated".
void MarkLogSaved(std::string& cell, const std::string& first);

}  // namespace vont
