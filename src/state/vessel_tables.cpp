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
constexpr std::array<VesselCodeRow, 7> kVesselCodes = {{
    {"NEW HORIZON", "NH"},
    {"ROGER REVELLE", "RR"},
    {"MELVILLE", "ME"},
    {"SPROUL", "SP"},
    {"OCEAN STARR", "OS"},
    {"SHIMADA", "SH"},
    {"KILO MOANA", "KM"},
}};

struct VesselNameRow {
  const char* keyword;
  const char* fullName;
  const char* code;
};

// Keyword of a CTD header's ship line to the full vessel name and its code, searched in
// this order. No keyword occurs in the line's own "** SHIP:" prefix, and the two-letter
// ones come last so that a full name is always found first.
constexpr std::array<VesselNameRow, 9> kHeaderVessels = {{
    {"HORIZON", "R/V New Horizon", "NH"},
    {"REVELLE", "R/V Roger Revelle", "RR"},
    {"MELVILLE", "R/V Melville", "ME"},
    {"SPROUL", "R/V Robert Gordon Sproul", "SP"},
    {"STARR", "NOAA Ship David Starr Jordan", "OS"},
    {"SHIMADA", "NOAA Ship Bell M. Shimada", "SH"},
    {"KILO MOANA", "R/V Kilo Moana", "KM"},
    {": KM", "R/V Kilo Moana", "KM"},
    {": NH", "R/V New Horizon", "NH"},
}};

}  // namespace

bool IsFlaggedVessel(const std::string& shipName) { return Contains(Upper(shipName), kFlaggedKeyword); }

std::string VesselCode(const std::string& shipName) {
  std::string up = Upper(shipName);
  for (const auto& row : kVesselCodes)
    if (Contains(up, row.keyword)) return row.code;
  return {};
}

bool VesselFromHeader(const std::string& shipLine, std::string& fullName, std::string& code) {
  std::string up = Upper(shipLine);
  for (const auto& row : kHeaderVessels) {
    if (Contains(up, row.keyword)) {
      fullName = row.fullName;
      code = row.code;
      return true;
    }
  }
  fullName.clear();
  code.clear();
  return false;
}

}  // namespace vont
