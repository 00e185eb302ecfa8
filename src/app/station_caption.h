#pragma once
#include <string>

#include "form/context.h"

namespace vont {

// The one builder of the station caption: "<project> <cruise>: Sta <station> Sample Log" on the
// main window and "... PARN Sample Log" on the partner window when it is loaded.
void ShowStationCaption(Context& cx, const std::string& cruise, const std::string& station);
// The caption of the station on screen: its cruise and line and station from the Expedition
// and Line and Sta boxes (start-up, a Line or Sta pick), or from the cast's event record.
void ShowBoxesCaption(Context& cx);
void ShowEventCaption(Context& cx);

}  // namespace vont
