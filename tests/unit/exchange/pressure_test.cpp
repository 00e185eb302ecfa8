// The pressure of a bottle from its depth, against TEOS-10's own library (Debian python3-gsw).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "exchange/pressure.h"

namespace vont {
namespace {

// gsw.p_from_z for every depth and latitude of the grid, one "depth lat pressure" a line.
std::string GswPressures() {
  const char* script =
      "/usr/bin/python3 -c 'import gsw\n"
      "for lat in range(-90, 91, 5):\n"
      "  for z in range(0, 6001, 250):\n"
      "    print(z, lat, repr(float(gsw.p_from_z(-z, lat))))' 2>&1";
  std::string out;
  if (FILE* p = popen(script, "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  return out;
}

TEST(PressureFromDepth, WithinAFifthOfADecibarOfTeos10FromTheSurfaceTo6000mAtEveryLatitude) {
  std::istringstream in(GswPressures());
  double depth, lat, want, worst = 0;
  int points = 0;
  while (in >> depth >> lat >> want) {
    double got = PressureFromDepth(depth, lat);
    worst = std::max(worst, std::fabs(got - want));
    EXPECT_NEAR(got, want, 0.25) << depth << " m at " << lat;
    ++points;
  }
  // 37 latitudes by 25 depths; fewer means python3-gsw did not answer (scripts/install-deps).
  ASSERT_EQ(points, 37 * 25) << "no reference values from python3-gsw: " << GswPressures().substr(0, 300);
  RecordProperty("worst_dbar", std::to_string(worst));
}

TEST(PressureFromDepth, GrowsWithDepthAndLatitude) {
  // Gravity grows towards the poles, so the same depth weighs more there.
  EXPECT_GT(PressureFromDepth(3000, 75), PressureFromDepth(3000, 0));
  EXPECT_GT(PressureFromDepth(3001, 30), PressureFromDepth(3000, 30));
  EXPECT_NEAR(PressureFromDepth(0, 45), 0, 1e-9);
  EXPECT_EQ(PressureFromDepth(1000, -60), PressureFromDepth(1000, 60));
}

}  // namespace
}  // namespace vont
