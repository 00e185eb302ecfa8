#pragma once
#include <string>

#include "form/context.h"

namespace vont {

// A station's sample log file: reading it back into both windows, the insurance copy.
void LoadSampleLog(Context& cx, const std::string& path);
void OpenLogFile(Context& cx, const std::string& path);
// Row 0 starts a new insurance copy; rows 1 to 24 append that row; other rows do nothing.
void WriteInsuranceLog(Context& cx, int row);
void ReloadInsuranceEntries(Context& cx, const std::string& path);

}  // namespace vont
