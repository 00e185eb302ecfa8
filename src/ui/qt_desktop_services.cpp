#include "ui/qt_desktop_services.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QPainter>
#include <QPageLayout>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

namespace vont {

QImage RenderWindowImage(QWidget* clientArea) {
  if (!clientArea) return {};
  return clientArea->grab().toImage();
}

bool PrintImageOnePage(QPrinter& printer, const QImage& image, Orientation orientation) {
  if (image.isNull()) return false;
  printer.setPageOrientation(orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  return PaintImageOnePage(printer, image);
}

bool PaintImageOnePage(QPrinter& printer, const QImage& image) {
  if (image.isNull()) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  QRect page = painter.viewport();
  QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
  QRect target(page.x() + (page.width() - size.width()) / 2, page.y() + (page.height() - size.height()) / 2,
               size.width(), size.height());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, image);
  return painter.end();
}

QStringList SystemInfoTools() {
  return {QStringLiteral("hardinfo"), QStringLiteral("gnome-system-monitor"), QStringLiteral("ksysguard"),
          QStringLiteral("plasma-systemmonitor"), QStringLiteral("mate-system-monitor"),
          QStringLiteral("xfce4-taskmanager"), QStringLiteral("lxtask")};
}

bool QtDesktopServices::PrintWindow(const std::string& windowName, Orientation orientation) {
  QWidget* w = m_lookup ? m_lookup(windowName) : nullptr;
  if (!w) return false;
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return false;
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("VONT Sample Log"));
  return PrintImageOnePage(printer, RenderWindowImage(w), orientation);
}

void QtDesktopServices::PreviewWindowPrint(const std::string& windowName) {
  QWidget* w = m_lookup ? m_lookup(windowName) : nullptr;
  if (!w) return;
  QImage image = RenderWindowImage(w);
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  QPrinter printer(QPrinter::HighResolution);
  if (!info.isNull()) printer.setPrinterName(info.printerName());
  printer.setPageOrientation(QPageLayout::Portrait);
  QPrintPreviewDialog preview(&printer, w->window());
  preview.setWindowTitle(QStringLiteral("Print Preview"));
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&image](QPrinter* p) { PaintImageOnePage(*p, image); });
  preview.exec();
}

bool QtDesktopServices::OpenHelpPage(const std::string& hostPath) {
  QString path = QString::fromStdString(hostPath);
  if (path.isEmpty() || !QFileInfo::exists(path)) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtDesktopServices::StartSystemInfo() {
  for (const QString& tool : SystemInfoTools()) {
    QString exe = QStandardPaths::findExecutable(tool);
    if (!exe.isEmpty()) return QProcess::startDetached(exe, {});
  }
  return false;
}

}  // namespace vont
