#include "state/vessel_tables.h"

#include <array>

#include "state/text.h"

namespace vont {
namespace {

// The flagged vessel carries a CTD whose depths the import treats specially.
constexpr const char* kFlaggedKeyword = "NEW HORIZON";

struct VesselCodeRow {
  const char* keyword;
  const char* code;
};

// Keyword in the upper-cased ship name to the two-letter code of the cruise files.
constexpr std::array<VesselCodeRow, 6> kVesselCodes = {{
    {"NEW HORIZON", "NH"},
    {"ROGER REVELLE", "RR"},
    {"MELVILLE", "ME"},
    {"SPROUL", "SP"},
    {"OCEAN STARR", "OS"},
    {"SHIMADA", "SH"},
}};

struct VesselNameRow {
  const char* keyword;
  const char* fullName;
  const char* code;
};

// Keyword of a CTD header's ship line to the full vessel name and its code.
constexpr std::array<VesselNameRow, 8> kHeaderVessels = {{
    {"HORIZON", "R/V New Horizon", "NH"},
    {"NH", "R/V New Horizon", "NH"},
    {"REVELLE", "R/V Roger Revelle", "RR"},
    {"MELVILLE", "R/V Melville", "ME"},
    {"SPROUL", "R/V Robert Gordon Sproul", "SP"},
    {"STARR", "NOAA Ship David Starr Jordan", "OS"},
    {"SHIMADA", "NOAA Ship Bell M. Shimada", "SH"},
    {"KM", "R/V Kilo Moana", "KM"},
}};

}  // namespace

bool IsFlaggedVessel(const std::string& shipName) { return Contains(Upper(shipName), kFlaggedKeyword); }

std::string VesselCode(const std::string& shipName) {
  std::string up = Upper(shipName);
  for (const auto& row : kVesselCodes)
    if (Contains(up, row.keyword)) return row.code;
  return {};
}

bool VesselFromHeader(const std::string& headerShip, std::string& fullName, std::string& code) {
  std::string up = Upper(Trim(headerShip));
  if (up.empty()) return false;
  for (const auto& row : kHeaderVessels) {
    std::string key = row.keyword;
    // Short keywords must be the whole word; longer ones may stand anywhere in the text.
    bool match = key.size() <= 2 ? up == key : Contains(up, key);
    if (match) {
      fullName = row.fullName;
      code = row.code;
      return true;
    }
  }
  return false;
}

}  // namespace vont
