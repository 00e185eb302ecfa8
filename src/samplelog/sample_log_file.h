#pragma once
#include <string>
#include <vector>

#include "form/context.h"
#include "state/string_table.h"

namespace vont {

// A station's sample log file: 27 comma lines, the header line (main window header boxes
// and the partner log's header codes) and one line per grid row (main grid columns 0..17,
// then partner grid columns 0..12).

// The 25 fields of the header line.
std::vector<std::string> SampleLogHeaderFields(Context& cx);
// The line of grid row r (0..25) as the sample log file holds it: "," becomes ";" in every
// cell (the Niskin cell too, so that no comma moves the later fields), the comment column
// trimmed and one leading ";" dropped.
std::string SampleLogRowLine(Context& cx, int row);
// The whole file: header line, then rows 0 to 25.
std::vector<std::string> SampleLogFileLines(Context& cx);

// Reads the file at path into LogText and puts it on screen (merged in MERGELOGS mode).
bool LoadSampleLog(Context& cx, const std::string& path);  // false: nothing put on screen
// Fills both windows' headers, both grids and both captions from a table read by LoadSampleLog.
// False when an ILOG line names a bottle past the initials row (the filling stops there).
bool FillLogFromFile(Context& cx, const StringTable& table);
// Copies cast and case numbers, O2 flasks and temperatures, DIC, comments and initials of an
// old-layout log into the log on screen.
void MergeOldLog(Context& cx, const StringTable& table);
// LoadSampleLog when the file exists, else "Log file <path> not found!".
bool OpenLogFile(Context& cx, const std::string& path);  // false: nothing put on screen

// The insurance copy of the log keyed in: ProgPath + StudyCode + OrderOccStr + "SLogI.csv".
std::string InsuranceLogPath(const ProgramState& st);
// Row 0 starts a new insurance copy; rows 1 to 24 append that row; other rows do nothing.
void WriteInsuranceLog(Context& cx, int row);
// The insurance copy made anew from the log on screen: header, titles and every bottle row in
// use, in one write (after an undo or redo, so that F3 restores what the screen shows).
void RewriteInsuranceLog(Context& cx);
// Puts the O2 draw temperatures, Prodo, DIC and comments kept in the insurance copy back.
void ReloadInsuranceEntries(Context& cx, const std::string& path);

}  // namespace vont
