#include "ui/window_print.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <memory>
#include <QPageLayout>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

namespace vont {
namespace {

// The desktop's style, except on a recorded page: there the controls are drawn by a plain style
// as shapes. The desktop's style paints buttons and boxes through a cache of images with
// transparency, and a page with transparent images goes through the print system's PostScript
// step as one picture.
class PrintableStyle final : public QProxyStyle {
 public:
  PrintableStyle() : m_plain(QStyleFactory::create(QStringLiteral("Windows"))) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (OnPaper(painter)) m_plain->drawPrimitive(element, option, painter, widget);
    else QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (OnPaper(painter)) m_plain->drawControl(element, option, painter, widget);
    else QProxyStyle::drawControl(element, option, painter, widget);
  }
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    if (OnPaper(painter)) m_plain->drawComplexControl(control, option, painter, widget);
    else QProxyStyle::drawComplexControl(control, option, painter, widget);
  }

 private:
  bool OnPaper(const QPainter* painter) const {
    return m_plain && painter && painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Picture;
  }
  std::unique_ptr<QStyle> m_plain;
};

}  // namespace

void UsePrintableStyle() {
  if (!dynamic_cast<PrintableStyle*>(QApplication::style())) QApplication::setStyle(new PrintableStyle);
}

QImage RenderWindowImage(QWidget* clientArea) {
  if (!clientArea) return {};
  return clientArea->grab().toImage();
}

QPicture RecordWindow(QWidget* clientArea) {
  QPicture picture;
  if (!clientArea) return picture;
  // Rendered straight onto a printer, a widget becomes one page-sized image; recorded as a
  // picture first, it stays drawing commands that the printer replays.
  QPainter painter(&picture);
  clientArea->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  painter.end();
  picture.setBoundingRect(clientArea->rect());
  return picture;
}

void PrepareWindowPrinter(QPrinter& printer, Orientation orientation) {
  // A picture measures its fonts at its own dots per inch; the printer plays it at the same.
  printer.setResolution(QPicture().logicalDpiY());
  printer.setFullPage(false);  // the printer's margins stay clear
  printer.setPageOrientation(orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool PaintWindowPage(QPrinter& printer, const QPicture& window) {
  const QRect source = window.boundingRect();
  if (source.isEmpty()) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect page = painter.viewport();  // the printable area, in printer coordinates
  const double scale = std::min(double(page.width()) / source.width(), double(page.height()) / source.height());
  painter.translate(page.x() + (page.width() - source.width() * scale) / 2, page.y());
  painter.scale(scale, scale);
  painter.translate(-source.topLeft());
  painter.drawPicture(0, 0, window);
  return painter.end();
}

}  // namespace vont
