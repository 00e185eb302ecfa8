/*
 * Builds the data of station 5 for the comparison with the stored files. FillRosStation makes the
 * bottles row by row, hands each to the caller's fill function, and sets the two footer cells
 * last.
 */
#pragma once
// The stations of the fixture cruise as the drawers leave them on screen.
#include "outputs_support.h"
#include "state/number.h"

namespace vont::testing {

// Station 5: a 24-bottle ROS cast, every bottle sampled.
inline void FillRosStation(OutputsTest& t, Grid& g, const std::function<void(int, const Bottle&)>& fill) {
  // Includes values at the edges of the rounding and depth rules: 2.5 and 3.5 round to 2 and 4,
  // and 12.5 and 1700 are not standard depths.
  static const char* depths[24] = {"515", "400", "300", "250", "200.4", "150", "125", "100", "75.2", "50", "30", "20",
                                   "10.4", "12.5", "1700", "2.5", "3.5", "10", "10", "5", "5", "2", "2", "0"};
  for (int r = 1; r <= 24; ++r) {
    Bottle b;
    b.niskin = std::to_string(r);
    b.sample = std::to_string(r);
    b.depth = depths[r - 1];
    b.mrkT = Format(9.0 + r * 0.1, "0.000");
    b.mrkS = Format(33.0 + r * 0.01, "0.0000");
    b.flask = std::to_string(100 + r);
    b.o2t = Format(8.5 + r * 0.2, "0.0");
    if (r <= 12) b.salt = std::to_string(r);
    b.nuts = std::to_string(r);
    if (r % 2 == 0) b.chl = std::to_string(r / 2);
    if (r == 24) b.dic = "1507-001";
    // The log values carry one more decimal than the marker's, 9.2004 against 9.200 in row 2.
    b.logT = Format(9.0 + r * 0.1 + 0.0004, "0.0000");
    b.logS = Format(33.0 + r * 0.01 + 0.00004, "0.00000");
    b.logChl = Format(0.05 * r, "0.000");
    if (r == 1) {
      b.flask = "123";
      b.o2t = "12.3";
      b.logT = "9.123";
      b.logS = "33.1234";
    }
    fill(r, b);
  }
  g.SetText(25, 6, "ABC");
  g.SetText(25, 17, "Sample Logs Saved");
  (void)t;
}

}  // namespace vont::testing
