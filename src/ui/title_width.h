#pragma once
#include <QFont>
#include <QFontMetrics>
#include <QWidget>

namespace vont {

// How wide a window's title runs in its title bar, whose font the window system draws a
// quarter larger than the window's own (the frame's buttons beside it not counted).
inline int TitleTextWidth(const QWidget& window) {
  QFont titleFont = window.font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
  return QFontMetrics(titleFont).horizontalAdvance(window.windowTitle());
}

}  // namespace vont
