#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

#include "form/forms.h"
#include "state/program_state.h"

namespace vont {

// The observable state of the program, texts in UTF-8. The main window's date and time
// panels show the clock's date and time (nowLocalSeconds) unless the program put a text there.
nlohmann::json DumpWindows(const Forms& forms, std::int64_t nowLocalSeconds);
nlohmann::json DumpState(const ProgramState& st);
nlohmann::json DumpGrid(const Grid& g);

}  // namespace vont
