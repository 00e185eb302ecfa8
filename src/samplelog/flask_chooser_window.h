#pragma once
#include "form/context.h"
#include "form/events.h"

namespace vont {

// The first flask chooser, frmChangeCols: where in the flask list the O2 flasks start.
inline constexpr const char* kFlaskChooserWindow = "frmChangeCols";

// Its face: the controls by what they are; the k... names are its own names of them (scripts,
// the dump, the desktop binding).
class FlaskChooserForm : public Form {
 public:
  FlaskChooserForm() : Form(kFlaskChooserWindow) {}

  static constexpr ControlArray kFlaskOptions{"Option1", 24};  // flask k + 1 of the list
  static constexpr ControlArray kFrames{"Frame1", 2};          // 1 holds the options, 0 stays hidden
  static constexpr const char* kOkButton = vont::kOkButton;
  static constexpr const char* kCancelButton = vont::kCancelButton;

  Control& FlaskOption(int k) { return Item(kFlaskOptions, k); }
};

void DefineFlaskChooserWindow(Forms& forms);
void RegisterFlaskChooserHandlers(HandlerTable& handlers);
// Shows the chooser with FlaskList(1..n) as the captions of its first n options.
void ShowFlaskChooser(Context& cx, int n);

}  // namespace vont
