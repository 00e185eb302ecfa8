#pragma once
#include <string>

#include "form/context.h"
#include "form/events.h"
#include "state/config_values.h"

namespace vont {

// The configuration editor, frmEditCfg: the values of C:\VONT\VONT.cfg, one box each.
inline constexpr const char* kConfigEditor = "frmEditCfg";

// Its face: the controls by what they are; the k... names are its own names of them (scripts,
// the dump, the desktop binding).
class ConfigEditorForm : public Form {
 public:
  ConfigEditorForm() : Form(kConfigEditor) {}

  // Box n holds value n of the file layout (1 to 23), under its caption Label1(n).
  static constexpr ControlArray kValueBoxes{"Text1", kCfgValues + 1};
  static constexpr ControlArray kValueLabels{"Label1", kCfgValues + 1};
  static constexpr const char* kUpdateSaveButton = "Command1(0)";
  static constexpr const char* kCloseButton = "Command1(1)";
  static std::string ValueBoxName(Cfg c) { return kValueBoxes.Name(int(c)); }

  Control& ValueBox(int n) { return Item(kValueBoxes, n); }
  Control& ValueBox(Cfg c) { return ValueBox(int(c)); }
};

void DefineConfigEditorWindow(Forms& forms);
void RegisterConfigEditorHandlers(HandlerTable& handlers);

// The Data Path box rewritten for a new cruise code (cruiseYYMM "0801" is cruise year 2008).
std::string NewCruiseDataPath(const std::string& dataPath, const std::string& cruiseYYMM);

}  // namespace vont
