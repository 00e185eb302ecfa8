#pragma once
#include <string>

#include "form/context.h"
#include "form/events.h"

namespace vont {

// The bottle sampling schemes, frmBottleOpt: one option a scheme, applied to the grid's row.
inline constexpr const char* kBottleOptWindow = "frmBottleOpt";

// Its face: the controls by what they are; the k... names are its own names of them (scripts,
// the dump, the desktop binding).
class BottleOptForm : public Form {
 public:
  BottleOptForm() : Form(kBottleOptWindow) {}

  static constexpr ControlArray kSchemeOptions{"Option1", 14};
  static constexpr const char* kOkButton = vont::kOkButton;
  static constexpr const char* kCancelButton = vont::kCancelButton;

  Control& SchemeOption(int i) { return Item(kSchemeOptions, i); }
};

enum class SchemeKind { Productivity, Partner, SaltOnly, AllSamples, NoSamples, Erase, Insert, None };

// The kind of a scheme, decided by the keywords of its caption.
SchemeKind KindOfScheme(const std::string& caption);

void DefineBottleSchemeWindow(Forms& forms);
void RegisterBottleSchemeHandlers(HandlerTable& handlers);
// Opens frmBottleOpt (not modal); its first opening reads the captions from bottles.txt.
void ShowBottleOptions(Context& cx);

// Applies the scheme of option 'option' with that caption to the grid's current row.
void ApplyBottleScheme(Context& cx, int option, const std::string& caption);
// Erase and insert of a bottle line at the row at the end of the grid's selection.
void EraseBottle(Context& cx, const std::string& caption);
void InsertBottle(Context& cx, const std::string& caption);
// Nutrient sample at the first bottle between 8 and 12 m; none shallower.
void ApplyNutrientRule(Context& cx, const std::string& caption);

}  // namespace vont
