#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/worksheet_app.h"

namespace vont {

// The worksheet bridge tools/chl_worksheet.py: beside the program's folder (../tools, as
// installed and in the build folder), else in the source tree; "" when neither has it.
std::string FindWorksheetBridge();

// The installed spreadsheet application (LibreOffice Calc through the bridge). With a printer
// check the sheet is only rendered for printing and the check decides whether it printed.
std::shared_ptr<SpreadsheetApp> InstalledSpreadsheet(std::function<bool()> printerCheck = {});

}  // namespace vont
