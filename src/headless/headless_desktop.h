#pragma once
#include <functional>
#include <string>

#include "platform/desktop_services.h"

namespace vont {

// The desktop as the headless runner plays it: prints succeed or fail as the script says,
// and every print, help page and system-information start is reported in the transcript.
class HeadlessDesktop : public DesktopServices {
 public:
  using Report = std::function<void(const std::string& jsonLine)>;
  explicit HeadlessDesktop(Report report) : m_report(std::move(report)) {}

  void SetPrinterWorks(bool ok) { m_printerOk = ok; }
  bool PrinterWorks() const { return m_printerOk; }

  bool PrintWindow(const std::string& windowName, Orientation orientation) override;
  bool OpenHelpPage(const std::string& hostPath) override;
  bool StartSystemInfo() override;

 private:
  Report m_report;
  bool m_printerOk = true;
};

}  // namespace vont
