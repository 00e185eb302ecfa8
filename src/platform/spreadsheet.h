#pragma once
#include <string>

namespace vont {

// The spreadsheet application as the chl worksheet step drives it: open a copy of the
// master workbook, set cells of its first sheet, set the page header and footer, print,
// store under a new name and quit. The desktop plugs the real application in; until one
// is plugged in, NoChlWorksheet stands in and every step does nothing.
class ChlWorksheet {
 public:
  virtual ~ChlWorksheet() = default;
  // Starts the application and opens the workbook (host path); false when either is missing.
  virtual bool Open(const std::string& workbookHostPath) = 0;
  // Sets a cell of the first worksheet by its name ("C3", "B9").
  virtual void SetCell(const std::string& cell, const std::string& text) = 0;
  virtual void SetCentreHeader(const std::string& text) = 0;
  virtual void SetCentreFooter(const std::string& text) = 0;
  // Prints the first worksheet on the default printer with its own print settings.
  virtual bool Print() = 0;
  // Stores the workbook under a new host path.
  virtual bool SaveAs(const std::string& hostPath) = 0;
  // Closes the workbook and quits the application.
  virtual void Close() = 0;
};

// No spreadsheet application: nothing opens, nothing is printed or stored.
class NoChlWorksheet final : public ChlWorksheet {
 public:
  bool Open(const std::string&) override { return false; }
  void SetCell(const std::string&, const std::string&) override {}
  void SetCentreHeader(const std::string&) override {}
  void SetCentreFooter(const std::string&) override {}
  bool Print() override { return false; }
  bool SaveAs(const std::string&) override { return false; }
  void Close() override {}
};

}  // namespace vont
