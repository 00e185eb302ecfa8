#include "ctd/nav_fix.h"

#include <algorithm>

#include "state/text.h"

namespace vont {

DegreesMinutes SplitDegreesMinutes(const std::string& text) {
  DegreesMinutes d;
  std::string t = Trim(text);
  std::size_t b = t.find(' ');
  d.degrees = t.substr(0, b);
  if (b == std::string::npos) return d;
  std::string rest = Trim(t.substr(b + 1));
  std::size_t c = rest.find(' ');
  d.minutes = rest.substr(0, c);
  if (c != std::string::npos) d.hemisphere = Trim(rest.substr(c + 1));
  return d;
}

NavFix ParseNavFix(const std::vector<std::string>& lines) {
  NavFix n;
  if (lines.size() < 2) return n;
  n.line = lines[1];
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t comma = n.line.find(',', start);
    fields.push_back(Trim(n.line.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  n.tooManyFields = n.line.size() >= 3 && fields.size() > 5;
  fields.resize(std::max<std::size_t>(fields.size(), 3));
  n.utc = ParseDateTime(fields[0]);
  n.latitude = fields[1];
  n.longitude = fields[2];
  return n;
}

std::optional<NavFix> ReadNavFix(Context& cx, const std::string& path) {
  auto text = ReadCtdText(cx.files, path, CtdFileKind::Navigation);
  if (!text) return std::nullopt;
  NavFix n = ParseNavFix(text->lines);
  n.path = path;
  return n;
}

}  // namespace vont
