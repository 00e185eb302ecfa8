#pragma once
#include <string>

namespace vont {

enum class Orientation { Portrait, Landscape };

// What the program asks of the desktop beyond files and questions: printing a window,
// opening a page in the browser, starting the system-information tool.
class DesktopServices {
 public:
  virtual ~DesktopServices() = default;
  // Prints an image of the named window's client area on one page of the default printer.
  virtual bool PrintWindow(const std::string& windowName, Orientation orientation) = 0;
  // Shows a print preview of that page; a desktop without one shows nothing.
  virtual void PreviewWindowPrint(const std::string& /*windowName*/) {}
  // Opens a local page (host path) in the default browser; false when it could not be started.
  virtual bool OpenHelpPage(const std::string& hostPath) = 0;
  // Starts the system-information tool; false when none is installed.
  virtual bool StartSystemInfo() = 0;
};

}  // namespace vont
