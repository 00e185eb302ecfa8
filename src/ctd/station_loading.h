#pragma once
#include <string>

#include "ctd/hdr_file.h"
#include "form/context.h"

namespace vont {

// Reading a station's cast into the program: the cast log, or the CTD files behind it.
// The tables they fill are always CtdLogTable, Holdcfg and CastRowCount of the program state.

// Empties CtdLogTable, FlaskList and EventFields.
void ClearCastTables(Context& cx);
// The CTD-at-depth file read at start: its first 15 values into EventFields(1) to (15) and
// UseHdrInfo cleared; a missing file sets UseHdrInfo.
void ReadAtDepthFile(Context& cx, const std::string& path);
// Reads the cast log of OrderOccStr into CtdLogTable, offering a file dialog when it is
// missing; a cancelled dialog builds the log from the CTD files (ImportCtdCast).
void LoadStation(Context& cx);
// Builds the cast log from the CTD files and loads the station from it.
void ImportCtdCast(Context& cx);
// Lays CtdLogTable rows 1 to CastRowCount out in the grids and fills the header boxes.
void FillLogFromMarkers(Context& cx);
// Reads a cast log chosen by the user into CtdLogTable (not cleared first).
void LoadBackupCastLog(Context& cx, const std::string& path);

}  // namespace vont
