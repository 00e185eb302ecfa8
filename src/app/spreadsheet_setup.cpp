/*
 * Locates the worksheet script on disk and hands its path, with the optional printer check, to a
 * new LibreOffice Calc object.
 */
#include "app/spreadsheet_setup.h"

#include <filesystem>
#include <system_error>

namespace vont {

std::string FindWorksheetBridge() {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> candidates;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // An executable /opt/vont/bin/app gives /opt/vont/tools/chl_worksheet.py; when the link cannot
  // be read this candidate is left out.
  if (!ec) candidates.push_back(exe.parent_path().parent_path() / "tools" / "chl_worksheet.py");
  candidates.push_back(fs::path(VONT_SHARE_DIR) / "tools" / "chl_worksheet.py");
  for (const fs::path& p : candidates)
    if (fs::is_regular_file(p, ec)) return p.string();
  return {};
}

std::shared_ptr<SpreadsheetApp> InstalledSpreadsheet(std::function<bool()> printerCheck) {
  return std::make_shared<LibreOfficeCalc>(FindWorksheetBridge(), std::move(printerCheck));
}

}  // namespace vont
