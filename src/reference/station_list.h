#pragma once
#include <string>
#include <vector>

#include "form/context.h"
#include "form/events.h"

namespace vont {

// The reference station list, frmStaList: the list file in a grid, for reading only.
inline constexpr const char* kStationListWindow = "frmStaList";

// Its face: the k... names are its own names of its controls (scripts, the dump, the desktop
// binding).
class StationListForm : public Form {
 public:
  StationListForm() : Form(kStationListWindow) {}
  static constexpr const char* kExitButton = "Command1";
  static constexpr const char* kCloseMenu = "mnuCloseForm(0)";
};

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
