#pragma once
#include "exchange/exchange_settings.h"
#include "form/context.h"

namespace vont {

inline constexpr const char* kExchangeTitle = "Export Exchange Bottle File";

// Writes the WHP-Exchange bottle file of the station on screen (its saved log) or of every
// saved log of the cruise's LOGS folder to DataPath\exchange\, through the writers' file path
// (network prompt, local fall-back). Refuses bad settings and an unsaved station with a
// message; ends with a message naming the file, the stations and bottles, and each log left
// out and why. False when nothing was written.
bool ExportExchange(Context& cx, const ExchangeSettings& settings);

}  // namespace vont
