#pragma once
#include <string>

#include "support/test_support.h"

namespace vont::test {

using testing::RecordingPrompter;

// A temporary copy of a fixture cruise (or an empty root) with a program on it.
class CruiseTest : public ::testing::Test, protected testing::CruiseProgram {
 protected:
  void CopyFixture(const std::string& name) { root.CopyFixture(name); }
  // The program on the fixture cruise, configuration read and grid set up, no station shown.
  Context& Ready(const std::string& fixture = "ctd_cruise");
};

}  // namespace vont::test
