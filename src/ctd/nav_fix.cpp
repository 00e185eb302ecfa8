#include "ctd/nav_fix.h"

#include <algorithm>

#include "state/text.h"

namespace vont {

NavFix ParseNavFix(const std::vector<std::string>& lines) {
  NavFix n;
  if (lines.size() < 2) {
    n.faults.push_back("has no position line (its second line); it was not read");
    n.usable = false;
    return n;
  }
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
  if (!n.utc) {
    n.faults.push_back("has no readable date-time on its second line");
    n.usable = false;
  } else if (!IsPositionText(n.latitude, 90, "NS") || !IsPositionText(n.longitude, 180, "EW")) {
    n.faults.push_back("has a position out of range on its second line (" + Left(n.latitude, 20) + ", " +
                       Left(n.longitude, 20) + "); it was not read");
    n.usable = false;
  }
  return n;
}

std::optional<NavFix> ReadNavFix(Context& cx, const std::string& path) {
  auto text = ReadCtdText(cx.files, path, CtdFileKind::Navigation);
  if (!text) return std::nullopt;
  NavFix n = text->usable ? ParseNavFix(text->lines) : NavFix{};
  n.path = path;
  n.faults.insert(n.faults.begin(), text->faults.begin(), text->faults.end());
  TellCtdFaults(cx, CtdFileKind::Navigation, path, n.faults);
  if (!text->usable || !n.usable) return std::nullopt;
  return n;
}

}  // namespace vont
