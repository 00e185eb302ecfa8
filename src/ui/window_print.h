#pragma once
#include <QImage>
#include <QPicture>

#include "platform/desktop_services.h"

class QPrinter;
class QWidget;

namespace vont {

// The application's style made fit for printing windows (call once the application exists):
// every part of a window is then drawn on paper as shapes and text, none as a transparent image.
void UsePrintableStyle();

// An image of a window's client area (without its frame and menu bar), for pictures on screen.
QImage RenderWindowImage(QWidget* clientArea);

// The client area as drawing commands (text as text, lines as lines), in the window's pixels.
QPicture RecordWindow(QWidget* clientArea);

// A printer for window pages: its coordinates are the screen's pixels, so that the window's
// fonts keep their size against its layout; the page is vector output whatever the printer's
// resolution.
void PrepareWindowPrinter(QPrinter& printer, Orientation orientation);

// Paints the recorded window on one page of the printer in its current orientation: scaled to
// fill the printable area (inside the margins) with its proportions kept, centred across the
// page and at the top. False when the printer cannot be painted on.
bool PaintWindowPage(QPrinter& printer, const QPicture& window);

}  // namespace vont
