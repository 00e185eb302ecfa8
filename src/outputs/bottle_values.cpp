/*
 * Formats the temperature, salinity and depth of a bottle row for the station files, with the grid
 * cell standing in where the cast log has no value.
 */
#include "outputs/bottle_values.h"

#include "state/field_helpers.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {

std::string MarkerTemperature(const std::string& mrkT) {
  double v = Val(mrkT);
  std::string t = Format(v, "0.000");
  if (v < 10) t = " " + t;
  PadField(t, 6, "R", "0");
  return t;
}

std::string StationTemperature(Context& cx, int row) {
  const std::string& logT = cx.state.CtdLogTable.Get(row, 5);
  // A logged value of exactly 0 counts as missing too.
  if (Val(logT) != 0) return MarkerTemperature(logT);
  return MarkerTemperature(cx.grid().Text(row, 3));
}

std::string StationSalinity(Context& cx, int row) {
  const std::string& logS = cx.state.CtdLogTable.Get(row, 6);
  if (Val(logS) != 0) return Format(Val(logS), "00.0000");
  return Format(Val(cx.grid().Text(row, 4)), "00.0000");
}

std::string RoundedDepth(const std::string& depthText) {
  // A depth of 2.5 rounds to 2 and comes out as four blanks and "2".
  std::string d = Str(static_cast<double>(CLng(Val(Trim(depthText)))));
  PadField(d, 5, "L", "S");
  return d;
}

}  // namespace vont
