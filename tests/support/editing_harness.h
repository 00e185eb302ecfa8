#pragma once
#include <memory>
#include <string>

#include "app/user_actions.h"
#include "support/test_support.h"

namespace vont::test {

// A whole program on a copy of a fixture cruise, its questions answered from a queue and
// every message kept.
struct Harness : testing::CruiseProgram {
  explicit Harness(const std::string& fixture = "edit_basic") : CruiseProgram(fixture) {
    prompter.strictFiles = true;
  }

  Form& W(const std::string& name) { return *program->forms().Get(name); }
  Grid& G() { return *W("frmSampForm").grid(); }
  ProgramState& S() { return program->state(); }
  // How many boxes had `part` in their text or title.
  std::size_t Count(const std::string& part) const {
    std::size_t n = 0;
    for (const auto& q : prompter.asked)
      n += q.text.find(part) != std::string::npos || q.title.find(part) != std::string::npos;
    return n;
  }
  bool Said(const std::string& part) const { return Count(part) > 0; }

  std::unique_ptr<UserActions> actions = std::make_unique<UserActions>(*program);
};

}  // namespace vont::test
