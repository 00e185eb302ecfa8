#pragma once
#include <string>

#include "form/context.h"

namespace vont {

// Values of one bottle row that several station files write the same way.

// CTD temperature of grid row r: field 5 of its cast log row formatted "0.000", else the
// MrkT cell; below 10 a blank in front, then "0" appended up to 6 characters (" 9.123").
std::string StationTemperature(Context& cx, int row);
// The MrkT cell in that form, for a row whose cast log has no temperature.
std::string MarkerTemperature(const std::string& mrkT);
// CTD salinity of grid row r: field 6 of its cast log row, else the MrkS cell, "00.0000".
std::string StationSalinity(Context& cx, int row);
// A depth rounded to a whole number (halves to even), a blank in front, blank-filled to 5.
std::string RoundedDepth(const std::string& depthText);

}  // namespace vont
