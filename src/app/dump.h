#pragma once
#include <nlohmann/json.hpp>

#include "form/forms.h"
#include "state/program_state.h"

namespace vont {

// The observable state of the program, texts in UTF-8.
nlohmann::json DumpWindows(const Forms& forms);
nlohmann::json DumpState(const ProgramState& st);
nlohmann::json DumpGrid(const Grid& g);

}  // namespace vont
