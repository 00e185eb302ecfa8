#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <string>

#include "platform/desktop_services.h"

class QWidget;

namespace vont {

// The system-information tools tried in this order; the first one installed is started.
QStringList SystemInfoTools();

// Printing, the browser and the system-information tool of the desktop.
class QtDesktopServices : public DesktopServices {
 public:
  using WindowLookup = std::function<QWidget*(const std::string& windowName)>;
  // How a window name becomes the widget of its client area (set by the desktop windows).
  void SetWindowLookup(WindowLookup lookup) { m_lookup = std::move(lookup); }
  // Where a word about a print goes ("Printed portrait on VONT-PDF"), and why one failed.
  void SetReporter(std::function<void(const QString&)> report) { m_report = std::move(report); }
  // Prints go into this PDF file instead of the default printer (empty: the default printer).
  void SetPdfOutput(const QString& file) { m_pdfOutput = file; }
  // How a page is opened in the browser (by default the desktop's URL handler); false when no
  // browser could be started.
  void SetBrowser(std::function<bool(const QUrl&)> open) { m_browser = std::move(open); }

  bool PrintWindow(const std::string& windowName, Orientation orientation) override;
  // A modal print preview of the window's page (portrait at first; the preview can turn it).
  void PreviewWindowPrint(const std::string& windowName) override;
  // In the browser; when none can be started, in a help window of the program.
  bool OpenHelpPage(const std::string& hostPath) override;
  bool StartSystemInfo() override;

 private:
  void Report(const QString& text) const {
    if (m_report) m_report(text);
  }

  WindowLookup m_lookup;
  std::function<void(const QString&)> m_report;
  std::function<bool(const QUrl&)> m_browser;
  QString m_pdfOutput;
};

}  // namespace vont
