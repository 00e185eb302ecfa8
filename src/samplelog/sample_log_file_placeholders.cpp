#include "samplelog/sample_log_file.h"

namespace vont {

// Placeholders until the sample log file is built.
void LoadSampleLog(Context&, const std::string&) {}
void OpenLogFile(Context&, const std::string&) {}
void WriteInsuranceLog(Context&, int) {}
void ReloadInsuranceEntries(Context&, const std::string&) {}

}  // namespace vont
