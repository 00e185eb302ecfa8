#pragma once
#include <string>
#include <vector>

#include "form/context.h"
#include "state/string_table.h"

namespace vont {

// What the station's log holds on screen, as an edit can change it: the cell texts and
// colours of the main and the partner grid, the cast-log rows that move with the bottle rows,
// and the flask or productivity set picked up and not put down yet. The banding grey of Row
// Highlights counts as white: it is how the rows are shown, not what they hold.
struct LogSnapshot {
  std::vector<std::string> mainText, partnerText;
  std::vector<int> mainColor, partnerColor;
  StringTable castLog;
  std::string picked;

  bool operator==(const LogSnapshot&) const = default;
};

// The log as it is now; a window that is not loaded gives empty cells (it is not loaded on
// the way).
LogSnapshot TakeLogSnapshot(Context& cx);

}  // namespace vont
