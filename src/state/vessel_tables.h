#pragma once
#include <string>

namespace vont {

// The vessels of the fleet, kept as data in one place (vessel_tables.cpp).

// Whether the (upper-cased) ship name names the flagged vessel.
bool IsFlaggedVessel(const std::string& shipName);
// Two-letter code of the first keyword contained in the upper-cased ship name; "" when none.
std::string VesselCode(const std::string& shipName);
// Full name and code of the vessel of a CTD header's "Ship:" line: the first row of the
// table whose keyword occurs in the upper-cased line. No match empties both and gives false.
bool VesselFromHeader(const std::string& shipLine, std::string& fullName, std::string& code);

}  // namespace vont
