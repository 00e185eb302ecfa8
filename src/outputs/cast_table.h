#pragma once
#include <array>
#include <optional>
#include <string>

#include "form/context.h"

namespace vont {

// The key values of a station's database lines, computed once per write.
struct StationKeys {
  std::string cruise;     // Expedition text upper-cased without "VASTRIN ", at least 4 characters
  std::string line;       // Line text, at least 4 characters ("0090")
  std::string station;    // Sta text by the station rule (" 60.0", "00100")
  std::string orderOcc;   // Proc# text, at least 3 characters
  std::string event;      // Event # text, blank-filled to 5
  std::string date;       // Date text trimmed, blank-filled to 11
  std::string time;       // Time text trimmed, blank-filled to 8
};
StationKeys ComputeStationKeys(Context& cx);
// The station rule: 5 or more characters stay; above 99 zero-filled to 5; else a blank in
// front and "0" appended up to 5 characters.
std::string StationKey(const std::string& sta);

// The 13 values of a productivity file (index 1..13), each padded for the cast table.
using ProdoValues = std::array<std::string, 14>;

// Fills rows 2 (CTD at depth) and 3 (end of cast) of CastTable from the marker and
// navigation files; returns the bottle count (the last mark number, "" without marks).
std::string CollectCastTimes(Context& cx, const std::string& markerPath, const std::string& navPath);
// Reads the productivity file (called when it exists).
ProdoValues ReadProdoFile(Context& cx, const std::string& path);

// The vessel field: " " + code + " " of the first vessel keyword in the Vessel text, else 4 blanks.
std::string VesselField(const std::string& vesselText);
// The header line of the cast table.
const std::string& CastTableHeader();
// One cast table line (63 fields, ending with ","); 'prodo' holds the productivity values
// when they were read for a productivity cast.
std::string BuildCastEntry(const StationKeys& keys, const std::string& vesselField, const std::string& leg,
                           const std::string& castType, const StringTable& castTable,
                           const std::string& bottleCount, const std::optional<ProdoValues>& prodo);

}  // namespace vont
