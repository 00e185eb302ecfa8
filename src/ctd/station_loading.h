#pragma once
#include <string>

#include "form/context.h"

namespace vont {

// Reading a station's cast into the program: the cast log, or the CTD files behind it.
// The tables they fill are always CtdLogTable, Holdcfg and CastRowCount of the program state.
void ClearCastTables(Context& cx);
void ReadAtDepthFile(Context& cx, const std::string& path);
void LoadStation(Context& cx);
void ImportCtdCast(Context& cx);
void FillLogFromMarkers(Context& cx);
void FillPartnerDepths(Context& cx);
void LoadBackupCastLog(Context& cx, const std::string& path);

}  // namespace vont
