#pragma once
#include <string>

#include "form/context.h"
#include "form/events.h"

namespace vont {

// Add pH Check, frmAddph: check sample numbers issued after the DIC bottle number.
inline constexpr const char* kPhWindow = "frmAddph";

// Its face: the controls by what they are; the k... names are its own names of them (scripts,
// the dump, the desktop binding).
class PhForm : public Form {
 public:
  PhForm() : Form(kPhWindow) {}

  static constexpr int kSampleBoxCount = 4;
  static constexpr const char* kDicNumberBox = "Text1(0)";  // "Current DIC Bottle #"
  static constexpr const char* kCountBox = "Text1(1)";      // "Number of pH Samples"
  // The boxes as one array: the two above, then the numbers issued (sample box i is box i + 2).
  static constexpr ControlArray kBoxes{"Text1", 2 + kSampleBoxCount};
  static std::string SampleBoxName(int i) { return kBoxes.Name(i + 2); }
  static constexpr const char* kOkButton = vont::kOkButton;
  static constexpr const char* kCancelButton = vont::kCancelButton;

  Control& DicNumberBox() { return (*this)[kDicNumberBox]; }
  Control& CountBox() { return (*this)[kCountBox]; }
  Control& SampleBox(int i) { return (*this)[SampleBoxName(i)]; }
};

void DefinePhWindow(Forms& forms);
void RegisterPhHandlers(HandlerTable& handlers);
// "Add pH Check": loads the window (its load issues the check sample numbers) and shows it.
void OpenPhWindow(Context& cx);

}  // namespace vont
