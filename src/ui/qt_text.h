#pragma once
#include <QColor>
#include <QString>
#include <string>

#include "platform/encoding.h"

namespace vont {

// Texts cross into the widgets as UTF-8 and come back as Windows-1252 bytes.
inline QString ToQt(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
inline std::string FromQt(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

// A colour value written &HBBGGRR.
inline QColor ColorOf(int bbggrr) {
  return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF);
}

// Twips (1/1440 inch) in pixels of a device with that many dots per inch.
inline int TwipsToPixels(int twips, int dpi) { return twips * dpi / 1440; }

}  // namespace vont
