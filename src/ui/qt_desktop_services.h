#pragma once
#include <QImage>
#include <QStringList>
#include <functional>
#include <string>

#include "platform/desktop_services.h"

class QPrinter;
class QWidget;

namespace vont {

// An image of a window's client area (without its frame and menu bar).
QImage RenderWindowImage(QWidget* clientArea);
// Prints the image on one page of the printer in that orientation, scaled to fit and
// centred; false when the printer cannot be painted on.
bool PrintImageOnePage(QPrinter& printer, const QImage& image, Orientation orientation);
// Paints the image on one page of the printer in its current orientation (the preview's pages).
bool PaintImageOnePage(QPrinter& printer, const QImage& image);

// The system-information tools tried in this order; the first one installed is started.
QStringList SystemInfoTools();

// Printing, the browser and the system-information tool of the desktop.
class QtDesktopServices : public DesktopServices {
 public:
  using WindowLookup = std::function<QWidget*(const std::string& windowName)>;
  // How a window name becomes the widget of its client area (set by the desktop windows).
  void SetWindowLookup(WindowLookup lookup) { m_lookup = std::move(lookup); }

  bool PrintWindow(const std::string& windowName, Orientation orientation) override;
  // A modal print preview of the window's page (portrait at first; the preview can turn it).
  void PreviewWindowPrint(const std::string& windowName) override;
  bool OpenHelpPage(const std::string& hostPath) override;
  bool StartSystemInfo() override;

 private:
  WindowLookup m_lookup;
};

}  // namespace vont
