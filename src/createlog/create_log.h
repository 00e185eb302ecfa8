#pragma once
#include <array>
#include <string>

#include "form/context.h"
#include "form/events.h"

namespace vont {

// Create Log, frmCreateLog: a sample log made by hand for a station without CTD files.
inline constexpr const char* kCreateLogWindow = "frmCreateLog";

// Its face: the controls by what they are; the k... names are its own names of them (scripts,
// the dump, the desktop binding).
class CreateLogForm : public Form {
 public:
  CreateLogForm() : Form(kCreateLogWindow) {}

  static constexpr const char* kExplanationBox = "Text1";
  static constexpr const char* kBottlesBox = "Text2(0)";    // "Num of Bottles"
  static constexpr const char* kDepthTypeBox = "Text2(1)";  // "Type (1, 2, or 3)" of the standard depths
  static constexpr const char* kMaxDepthBox = "Text2(2)";
  static constexpr const char* kStationBox = "Text2(3)";  // "Order_Occ"
  static constexpr const char* kExtra10mCheck = "Check1(0)";
  static constexpr const char* kStandardDepthsCheck = "Check1(1)";  // "Include Stnd Depths"
  static constexpr ControlArray kCastKindOptions{"Option1", 4};     // ROS, PRODO, SCCOOS, Northern
  static constexpr const char* kCreateButton = kOkButton;
  static constexpr const char* kCancelButton = vont::kCancelButton;

  Control& ExplanationBox() { return (*this)[kExplanationBox]; }
  Control& BottlesBox() { return (*this)[kBottlesBox]; }
  Control& DepthTypeBox() { return (*this)[kDepthTypeBox]; }
  Control& MaxDepthBox() { return (*this)[kMaxDepthBox]; }
  Control& StationBox() { return (*this)[kStationBox]; }
  Control& Extra10mCheck() { return (*this)[kExtra10mCheck]; }
  Control& StandardDepthsCheck() { return (*this)[kStandardDepthsCheck]; }
};

// The window, loaded on the way when it is not.
CreateLogForm& CreateLogWindow(Context& cx);

// The standard depths (metres, as texts) by type 0..5 and position 0..25; only types 1 to 3
// and positions 1 to 21 have values. Position 20 is 10 m and 21 is 2 m with "Extra 10m".
using DepthTable = std::array<std::array<std::string, 26>, 6>;
DepthTable StandardDepthTable(bool extra10m);

void DefineCreateLogWindow(Forms& forms);
void RegisterCreateLogHandlers(HandlerTable& handlers);
// Fills the main grid and header boxes from the boxes of frmCreateLog.
void CreateManualLog(Context& cx);

}  // namespace vont
