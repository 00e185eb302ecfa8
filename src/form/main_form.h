#pragma once
#include "form/header_form.h"

namespace vont {

// The main window, frmSampForm: the sample log on screen.
inline constexpr const char* kMainWindow = "frmSampForm";

// The main window's face: its controls by what they are. The k... names are its own names of
// them (scripts, the dump, the desktop binding); no code outside the window's files spells them.
class MainForm : public HeaderForm {
 public:
  MainForm() : HeaderForm(kMainWindow) {}

  static constexpr const char* kO2Case = "Combo1(4)";
  static constexpr const char* kSaltCase = "Combo1(5)";
  static constexpr const char* kNutRack = "Combo1(6)";
  static constexpr const char* kBackButton = "Command1(0)";
  static constexpr const char* kLoadButton = "Command1(1)";  // "LOAD", "NEXT" once a station is on screen
  static constexpr const char* kSaveButton = "Command1(2)";
  static constexpr const char* kLoadO2sButton = "Command1(3)";
  static constexpr ControlArray kButtons{"Command1", 4};
  static constexpr ControlArray kComboLabels{"Label2", 7};  // over the header combos

  Control& O2Case() { return (*this)[kO2Case]; }
  Control& SaltCase() { return (*this)[kSaltCase]; }
  Control& NutRack() { return (*this)[kNutRack]; }
  Control& BackButton() { return (*this)[kBackButton]; }
  Control& LoadButton() { return (*this)[kLoadButton]; }
  Control& SaveButton() { return (*this)[kSaveButton]; }
  Control& LoadO2sButton() { return (*this)[kLoadO2sButton]; }
  Grid& SampleLog() { return *grid(); }

  // The one writer of the status bar: panel 1 (what the program is doing) to 5 (the version).
  static constexpr int kStatusPanels = 5;
  void SetStatus(int panel, const std::string& text) {
    if (statusPanels.size() < std::size_t(kStatusPanels)) statusPanels.resize(std::size_t(kStatusPanels));
    statusPanels[std::size_t(panel - 1)] = text;
  }
};

}  // namespace vont
