#pragma once
#include <string>
#include <vector>

#include "form/context.h"
#include "form/header_form.h"

namespace vont {

inline constexpr const char* kPartnerWindow = "frmPARN";
inline constexpr const char* kPartnerDrawersWindow = "frmPARNInitials";
inline constexpr const char* kPartnerCfgPath = "C:\\VONT\\PARN.cfg";
// Columns of the partner grid; its rows are those of the main grid.
inline constexpr int kPartnerCols = 13;
// What a cast of more than 24 bottles is told, by its layout and by the partner depths.
inline constexpr const char* kTooManyMarkers =
    "More than 24 markers were imported, adjusting to 24, edit as necessary.";

// The partner window's model. It keeps the values of C:\VONT\PARN.cfg in a table of its own:
// they never go into Holdcfg, which holds the cruise configuration and is written back to
// VONT.cfg at every save. The table and the load mark live and die with the loaded window.
//
// Its face: the header it shares with the main window, and its own boxes and options by what
// they are; the k... names are its own names of them (scripts, the dump, the desktop binding).
class PartnerForm : public HeaderForm {
 public:
  using HeaderForm::HeaderForm;

  static constexpr const char* kSccoosStatus = "Combo1(4)";
  static constexpr const char* kLopcStatus = "Combo1(5)";
  static constexpr const char* kStationType = "Combo1(6)";    // 1, 2, 3, Mod3
  static constexpr const char* kChlMaxBox = "Text4";
  static constexpr const char* kSccoosCastBox = "Text2";      // the cast number of a SCCOOS cast
  static constexpr const char* kPrpoosEventBox = "Text5";     // "PrpEvnt#"
  static constexpr ControlArray kCastTypeOptions{"Option3", 3};  // SCCOOS, CARDINAL, ROS
  static constexpr ControlArray kTocOptions{"Option1", 3};       // PARN Depth, Normal Line, Full Profile
  static constexpr ControlArray kPrpoosOptions{"Option2", 4};    // Yes, No, Cancelled-Wea, Cancelled-Time
  static constexpr ControlArray kLugolsOptions{"Option4", 2};    // Yes, No

  Control& SccoosStatus() { return (*this)[kSccoosStatus]; }
  Control& LopcStatus() { return (*this)[kLopcStatus]; }
  Control& StationType() { return (*this)[kStationType]; }
  Control& ChlMaxBox() { return (*this)[kChlMaxBox]; }
  Control& SccoosCastBox() { return (*this)[kSccoosCastBox]; }
  Control& PrpoosEventBox() { return (*this)[kPrpoosEventBox]; }

  std::vector<std::string> parnCfg;  // the file's non-empty lines, trimmed; line 1 at index 1
  bool loadRan = false;              // the window's load has run since it was loaded

  // Line n of PARN.cfg ("" when the file is shorter).
  std::string Cfg(std::size_t n) const { return n < parnCfg.size() ? parnCfg[n] : std::string(); }
};

// The drawer boxes of frmPARNInitials.
inline constexpr ControlArray kPartnerDrawerBoxes{"Check1", 10};

// Defines frmPARN with its design-time state (header boxes, station options, the 26 x 13
// grid) and the partner drawers window frmPARNInitials.
void DefinePartnerWindow(Forms& forms);

// Loads frmPARN (hidden) and runs its load: PARN.cfg, titles, lists, Proc#, drawers, depths,
// the header copied from the main window, the station protocol and the Prodo marks. A window
// that is loaded and whose load has run is left as it is, like a second load of a loaded
// window; a window that was only loaded on the way (by a write into it) gets its load now.
void LoadPartnerWindow(Context& cx);
void UnloadPartnerWindow(Context& cx);
// The loaded partner window, nullptr when it is not loaded.
PartnerForm* PartnerWindow(Context& cx);
// The partner window, loaded on the way (without its load) when it is not loaded.
PartnerForm& EnsurePartnerWindow(Context& cx);

// Titles of the partner grid columns from the titles file, at most 13; a missing file gives
// "Can't find " + path + ", fix/find and rerun..." and no titles.
std::vector<std::string> LoadPartnerColumnTitles(Context& cx, const std::string& path);
// Captions of the ten drawer boxes of frmPARNInitials from the initials file; the boxes after
// the last caption are hidden; a missing file hides all ten. Lines after the tenth are ignored.
void LoadPartnerInitials(Context& cx, const std::string& path);
// Applies the lines of PARNStaProtocol.txt for the partner window's Line and Sta to its
// TOC, cast type, PRPOOS and Lugols options.
void ApplyStationProtocol(Context& cx);
// The bottle depths of the cast (CtdLogTable column 4) into column 1 of the partner grid;
// LastBottle becomes the cast's bottle count, at most 24.
void FillPartnerDepths(Context& cx);
// Partner column 11 of rows 1 to 24 = "X" where the main log's Prodo cell is not empty.
void MarkPartnerProdo(Context& cx);

}  // namespace vont
