#pragma once
#include <string>
#include <vector>

#include "exchange/exchange_cast.h"
#include "exchange/exchange_settings.h"

namespace vont {

// The lines of a WHP-Exchange bottle file of the casts: the stamp line "BOTTLE,<date><code>",
// the comment lines, the parameter and units lines, one data line per bottle and END_DATA.
// A sample parameter gets its value and flag columns when some bottle of the casts has that
// kind drawn. Texts are Windows-1252 like the program's; the file layer writes them as UTF-8.
std::vector<std::string> ExchangeFileLines(const ExchangeSettings& settings, const std::string& stampDate,
                                           const std::vector<ExchangeCast>& casts);

}  // namespace vont
