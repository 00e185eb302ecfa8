#pragma once
#include <string>
#include <vector>

#include "form/context.h"
#include "form/events.h"

namespace vont {

inline constexpr const char* kStationListWindow = "frmStaList";

// Splits a line at "," into fields, dropping every blank. The characters from the first up
// to the last non-blank one are taken; a line shorter than 3 characters without its outer
// blanks gives nothing. Each "," raises count by one and starts an empty field. Callers clear
// fields and set count to 0 first; fields.size() is the room there is. Returns false when the
// line has more fields than that room (count still counts every ","; the extra fields are dropped).
bool SplitNoBlanks(const std::string& line, std::vector<std::string>& fields, int& count);

// Reads the reference station list into StationTable and fills the list window's grid.
void LoadStationList(Context& cx);
// Loads frmStaList (hidden) when it is not loaded yet; its load reads the list.
void LoadStationListWindow(Context& cx);

// The nominal position of a station from StationTable (entries 1 to 113): the last entry
// whose line and station equal the given texts, blanks around them ignored. False when none.
bool FindStationPosition(const ProgramState& st, const std::string& line, const std::string& sta,
                         std::string& lat, std::string& lon);
// With ManualLog set: the Lat and Lon boxes of the main window from the station list.
void FillPositionFromStationList(Context& cx);

void DefineStationListWindow(Forms& forms);
void RegisterStationListHandlers(HandlerTable& handlers);

}  // namespace vont
