/*
 * Carries out what the program asks of the desktop: printing or previewing a window, opening a
 * help page and starting a system monitor. Both print paths find the widget through m_lookup,
 * record it as a picture and paint that picture on a prepared printer. PrintWindow tells its
 * outcome through Report as well as its result, while the preview simply returns when the window
 * is not found.
 */
#include "ui/qt_desktop_services.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>
#include <memory>

#include "form/main_form.h"
#include "ui/help_window.h"
#include "ui/window_print.h"

namespace vont {

// The order is the preference: StartSystemInfo takes the first one installed.
QStringList SystemInfoTools() {
  return {QStringLiteral("hardinfo"), QStringLiteral("gnome-system-monitor"), QStringLiteral("ksysguard"),
          QStringLiteral("plasma-systemmonitor"), QStringLiteral("mate-system-monitor"),
          QStringLiteral("xfce4-taskmanager"), QStringLiteral("lxtask")};
}

bool QtDesktopServices::PrintWindow(const std::string& windowName, Orientation orientation) {
  const QString how = orientation == Orientation::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait");
  QWidget* w = m_lookup ? m_lookup(windowName) : nullptr;
  if (!w) {
    Report(QStringLiteral("Not printed: the window is not on screen"));
    return false;
  }
  std::unique_ptr<QPrinter> printer;
  QString where;
  // A PDF path, when set, goes before any printer, so this way works with no printer installed.
  if (!m_pdfOutput.isEmpty()) {
    printer = std::make_unique<QPrinter>();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(m_pdfOutput);
    where = m_pdfOutput;
  } else {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
      Report(QStringLiteral("Not printed: there is no default printer"));
      return false;
    }
    printer = std::make_unique<QPrinter>(info);
    where = info.printerName();
  }
  printer->setDocName(QStringLiteral("VONT Sample Log"));
  // The page has to be set up before painting starts on the printer.
  PrepareWindowPrinter(*printer, orientation);
  if (!PaintWindowPage(*printer, RecordWindow(w))) {
    Report(QStringLiteral("Not printed: %1 could not be opened for printing").arg(where));
    return false;
  }
  Report(QStringLiteral("Printed %1 on %2").arg(how, where));
  return true;
}

void QtDesktopServices::PreviewWindowPrint(const std::string& windowName) {
  QWidget* w = m_lookup ? m_lookup(windowName) : nullptr;
  if (!w) return;
  // Recorded before the dialog opens, so each repaint of the preview shows the same page. The
  // lambda may hold it by reference because exec returns only when the dialog is done.
  const QPicture page = RecordWindow(w);
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  QPrinter printer;
  // With no default printer the preview still opens, on the printer object as it was constructed.
  if (!info.isNull()) printer.setPrinterName(info.printerName());
  PrepareWindowPrinter(printer, Orientation::Portrait);
  QPrintPreviewDialog preview(&printer, w->window());
  preview.setWindowTitle(QStringLiteral("Print Preview"));
  // The page the print makes, in whichever orientation the preview is turned to.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&page](QPrinter* p) { PaintWindowPage(*p, page); });
  preview.exec();
}

bool QtDesktopServices::OpenHelpPage(const std::string& hostPath) {
  QString path = QString::fromStdString(hostPath);
  // A missing page fails here, before the browser or the help window is tried.
  if (path.isEmpty() || !QFileInfo::exists(path)) return false;
  const QUrl url = QUrl::fromLocalFile(path);
  // m_browser, when set, takes the place of the desktop's own way to open a link.
  if (m_browser ? m_browser(url) : QDesktopServices::openUrl(url)) return true;
  // No browser: the page in a window of the program, so help always opens.
  QWidget* main = m_lookup ? m_lookup(kMainWindow) : nullptr;
  ShowHelpWindow(path,
                 QStringLiteral("No web browser could be started on this computer, so the help page is shown here "
                                "(%1).")
                     .arg(QDir::toNativeSeparators(path)),
                 main ? main->window() : nullptr);
  return true;
}

bool QtDesktopServices::StartSystemInfo() {
  for (const QString& tool : SystemInfoTools()) {
    QString exe = QStandardPaths::findExecutable(tool);
    // The first tool found decides the result: if it does not start, the later ones are not tried.
    if (!exe.isEmpty()) return QProcess::startDetached(exe, {});
  }
  return false;
}

}  // namespace vont
