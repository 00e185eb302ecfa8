#pragma once
// A whole program on a copy of a fixture cruise, with the user's actions on it. Shared by the
// partner and navigation tests.
#include <string>

#include "app/user_actions.h"
#include "partner/partner_window.h"
#include "support/test_support.h"

namespace vont::test {

struct ActingHarness : testing::CruiseProgram {
  explicit ActingHarness(const std::string& fixture = "nav_cruise") : CruiseProgram(fixture), act(*program) {}
  UserActions act;

  PartnerForm* partner() { return PartnerWindow(program->cx()); }
};

}  // namespace vont::test
