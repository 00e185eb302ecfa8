#pragma once
#include <optional>
#include <string>

#include "app/log_edits.h"
#include "form/context.h"

namespace vont {

// The name of an undo step ("Bottle Scheme", "O2 Temperature"), read from the edit heard
// and the log before it; for keys typed into the grid also the cell they went to, so that the
// keys of one entry make one step.
struct StepName {
  std::string label;
  bool typing = false;
  int row = -1, col = -1;
};

// Nothing for an edit that is no step of the log (the pH check numbers are not in the log).
std::optional<StepName> StepNameOf(Context& cx, const LogEdit& edit);
// Where only the result tells: an Enter in row 1 of the Salt, Nuts or Chl column that
// renumbered the column.
void NameFromResult(const Event& e, const LogChange& change, StepName& name);

}  // namespace vont
