#include "ctd/station_loading.h"

namespace vont {

// Placeholders until the cast import is built.
void ClearCastTables(Context&) {}
void ReadAtDepthFile(Context&, const std::string&) {}
void LoadStation(Context&) {}
void ImportCtdCast(Context&) {}
void FillLogFromMarkers(Context&) {}
void FillPartnerDepths(Context&) {}
void LoadBackupCastLog(Context&, const std::string&) {}

}  // namespace vont
