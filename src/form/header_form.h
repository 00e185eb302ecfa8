#pragma once
#include "form/form.h"

namespace vont {

// The header the main window and the partner window share: the station (Proc#), the cruise, and
// when and where the CTD was at depth, with the line, station and cast. Each box is reached by
// what it is; the k... names are the window's own names of its controls, the ones scripts and the
// dump use and the desktop binds.
class HeaderForm : public Form {
 public:
  using Form::Form;

  static constexpr const char* kProcBox = "Text1(0)";        // "Proc #": the station number
  static constexpr const char* kExpeditionBox = "Text1(1)";
  static constexpr const char* kVesselBox = "Text1(2)";
  static constexpr const char* kLegBox = "Text1(3)";
  static constexpr const char* kDateBox = "Text1(4)";        // CTD at depth: local date
  static constexpr const char* kTimeBox = "Text1(5)";        // CTD at depth: local time
  static constexpr const char* kLatitudeBox = "Text1(6)";    // CTD at depth: position
  static constexpr const char* kLongitudeBox = "Text1(7)";
  static constexpr const char* kEventBox = "Text1(9)";       // "Event #"
  static constexpr const char* kLine = "Combo1(0)";
  static constexpr const char* kStation = "Combo1(1)";       // "Sta"
  static constexpr const char* kCastType = "Combo1(2)";
  static constexpr const char* kCastNumber = "Combo1(3)";    // "Cast#"
  // The header as control arrays, in the order of the sample log file's header line.
  static constexpr ControlArray kHeaderBoxes{"Text1", 10};
  static constexpr ControlArray kHeaderCombos{"Combo1", 7};
  // The captions over the boxes (a date and time, or a latitude and longitude, share one).
  static constexpr const char* kProcLabel = "Label1(0)";
  static constexpr const char* kExpeditionLabel = "Label1(1)";
  static constexpr const char* kVesselLabel = "Label1(2)";
  static constexpr const char* kLegLabel = "Label1(3)";
  static constexpr const char* kDateTimeLabel = "Label1(4)";
  static constexpr const char* kPositionLabel = "Label1(6)";
  static constexpr const char* kEventLabel = "Label1(9)";

  Control& ProcBox() { return (*this)[kProcBox]; }
  Control& ExpeditionBox() { return (*this)[kExpeditionBox]; }
  Control& VesselBox() { return (*this)[kVesselBox]; }
  Control& LegBox() { return (*this)[kLegBox]; }
  Control& DateBox() { return (*this)[kDateBox]; }
  Control& TimeBox() { return (*this)[kTimeBox]; }
  Control& LatitudeBox() { return (*this)[kLatitudeBox]; }
  Control& LongitudeBox() { return (*this)[kLongitudeBox]; }
  Control& EventBox() { return (*this)[kEventBox]; }
  Control& Line() { return (*this)[kLine]; }
  Control& Station() { return (*this)[kStation]; }
  Control& CastType() { return (*this)[kCastType]; }
  Control& CastNumber() { return (*this)[kCastNumber]; }
};

}  // namespace vont
