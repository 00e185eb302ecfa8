/*
 * Brings a program on a fixture cruise to the state tests start from: configuration read first,
 * then the grid and header boxes set up.
 */
#include "support/ctd_cruise_test.h"

#include "app/startup.h"
#include "samplelog/sample_log_grid.h"
#include "state/configuration.h"

namespace vont::test {

Context& CruiseTest::Ready(const std::string& fixture) {
  if (!fixture.empty()) CopyFixture(fixture);
  Make();
  Context& cx = program->cx();
  EXPECT_TRUE(LoadConfiguration(cx.state, cx.files, cx.prompter));
  SetUpSampleLogGrid(cx);
  FillHeaderBoxes(cx);
  // Questions asked during set-up are dropped, so a test sees only its own.
  prompter.asked.clear();
  return cx;
}

}  // namespace vont::test
