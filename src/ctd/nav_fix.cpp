/*
 * Reads the second line of a navigation file into a time and a position and decides whether they
 * are usable. ReadNavFix passes ParseNavFix to the common CTD file reader as the parser.
 */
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
  std::vector<std::string> fields = SplitTrimmedFields(n.line);
  n.tooManyFields = n.line.size() >= 3 && fields.size() > 5;
  // Padded after the field count is taken, so a short line reaches the checks below with empty
  // fields instead of an index past the end.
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
  return ReadParsedCtdFile<NavFix>(cx, path, CtdFileKind::Navigation, ParseNavFix);
}

}  // namespace vont
