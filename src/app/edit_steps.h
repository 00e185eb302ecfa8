#pragma once
#include <optional>
#include <string>

#include "form/context.h"
#include "form/events.h"
#include "samplelog/log_snapshot.h"

namespace vont {

// What an editing event is, decided before its handler runs: the name of the step it makes
// when it changes the log ("Bottle Scheme", "O2 Temperature"), and for keys typed into the
// grid the cell they go to, so that the keys of one entry make one step.
struct StepName {
  std::string label;
  bool typing = false;
  int row = -1, col = -1;
};

// Nothing for an event that does not edit the log (saves, station changes, prints...).
std::optional<StepName> EditingStepOf(Context& cx, const Event& e);
// The name once the handler has run, where only its result tells: an Enter in row 1 of the
// Salt, Nuts or Chl column that renumbered the column.
void NameFromResult(const Event& e, const LogChange& change, StepName& name);

}  // namespace vont
