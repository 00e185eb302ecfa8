#pragma once
#include <string>

#include "form/context.h"
#include "form/events.h"

namespace vont {

// The sample drawers' initials, frmInitials: check boxes whose checked initials go into a cell
// of the initials row.
inline constexpr const char* kInitialsWindow = "frmInitials";

// Its face: the controls by what they are; the k... names are its own names of them (scripts,
// the dump, the desktop binding).
class InitialsForm : public Form {
 public:
  InitialsForm() : Form(kInitialsWindow) {}

  static constexpr int kShownBoxes = 20;                       // two columns of ten
  static constexpr ControlArray kInitialsBoxes{"Check1", 34};  // the rest hidden below them
  static constexpr const char* kOkButton = vont::kOkButton;
  static constexpr const char* kCancelButton = vont::kCancelButton;

  Control& InitialsBox(int i) { return Item(kInitialsBoxes, i); }
};

void DefineInitialsWindow(Forms& forms);
void RegisterInitialsHandlers(HandlerTable& handlers);
// Puts the counted lines of the file into the captions of the initials boxes;
// boxes after the last initial are hidden.
void LoadInitialsList(Context& cx, const std::string& path);

}  // namespace vont
