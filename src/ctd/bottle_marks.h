#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ctd/ctd_text.h"

namespace vont {

// The bottle marker file (.MRK) of a CTD cast, read once into what its users take from it:
// the bottle rows of the cast log (import), the at-depth and end-of-cast times and the bottle
// count of the cast table, and the rosette record of the station-cast summary.
//
// Layout (lines that are not empty): line 0 a title, line 1 the column names, then from line 2
// on, at even lines, a mark line ("mark number 7, scan 4400 is Jul 05 2007 15:30:10"), each
// followed by the data line of the CTD's values at that moment, in fixed-width columns under
// their names (right-aligned, so each value starts a few characters before its name).

// Where each bottle field of the cast log starts in the data lines, found in the column-name
// line: starts[k] is the 1-based start of bottle field k (3..20), 0 or less when not read.
// Fields: 3 latitude, 4 longitude, 5 depth (depSM, else Press, else pressure prDM), 6 and 9
// temperature (primary, secondary), 7 and 10 salinity, 8 and 11 sigma-theta, 12 oxygen (ml/l),
// 13 to 19 voltages 0 to 6, 20 fluorescence.
struct MarkerColumns {
  int starts[21] = {};
  static constexpr int kWidths[21] = {0, 0, 0, 7, 9, 8, 8, 7, 7, 8, 7, 7, 6, 6, 6, 6, 6, 6, 6, 6, 7};
  // The pressure column (prDM, else Press): 1-based start, 0 or less when there is none; width 8.
  int pressureStart = 0;
  // The position columns as a whole (the names anywhere in the line, any case): 1-based start,
  // 0 when there is none; widths 9 (latitude) and 11 (longitude).
  int latitudeStart = 0, longitudeStart = 0;
};
MarkerColumns FindMarkerColumns(const std::string& nameLine);

// One bottle mark: a bottle closed at the moment of the mark.
struct BottleMark {
  int number = 0;          // the mark number, 1 to 26 (the bottle's position on the rosette)
  std::string numberText;  // the two characters before the mark line's first comma (" 7", "12")
  std::string time;        // the mark's date-time as written, local time (PST): "Jul 05 2007 15:20:10"
  std::string data;        // the data line after the mark line ("" when the file ends first)
  // Bottle fields 3..20 of the cast log cut from the data line at MarkerColumns, blanks trimmed;
  // "" where the column is missing.
  std::array<std::string, 21> fields{};
  std::string pressure;                        // the pressure column's value (decibars), "" without one
  std::string latitudeText, longitudeText;     // the position columns, blanks removed ("32.8354", "-117.3409")
};

struct BottleMarks {
  std::string path;         // the program path the file was read from
  std::string columnNames;  // line 1
  MarkerColumns columns;
  std::vector<BottleMark> marks;  // in the order of the file (a number may occur twice)
  int marksAbove24 = 0;     // marks numbered above 24 (25 and 26 are kept, higher ones left out)
  // What is wrong with the file (see CtdText): marks numbered outside 1 to 26 or not numbered,
  // a last mark without its data line (each left out), values out of range (left empty), no
  // depth, temperature or salinity column (the file is not usable).
  std::vector<std::string> faults;
  bool usable = true;
};

// The marks of a file's lines as read: line 1 the column names, marks at even lines from 2.
BottleMarks ParseBottleMarks(const std::vector<std::string>& lines);
// The marker file at path (no fallback to other folders), its faults told; nullopt when it is
// missing or not usable.
std::optional<BottleMarks> ReadBottleMarks(Context& cx, const std::string& path);

}  // namespace vont
