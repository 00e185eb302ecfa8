#pragma once
#include "form/context.h"
#include "form/events.h"

namespace vont {

// The export window: EXPOCODE, SECT_ID and file stamp boxes, this station or the whole
// cruise, Export and Close. Its values are kept in C:\VONT\Exchange.cfg.
inline constexpr const char* kExchangeWindow = "frmExchange";

// Its face: the controls by what they are; the k... names are its own names of them (scripts,
// the dump, the desktop binding).
class ExchangeForm : public Form {
 public:
  ExchangeForm() : Form(kExchangeWindow) {}

  static constexpr const char* kExpocodeBox = "Text1(0)";
  static constexpr const char* kSectIdBox = "Text1(1)";
  static constexpr const char* kStampBox = "Text1(2)";  // the file stamp's group, institution, initials
  static constexpr const char* kThisStationOption = "Option1(0)";
  static constexpr const char* kWholeCruiseOption = "Option1(1)";
  static constexpr const char* kExportButton = "Command1(0)";
  static constexpr const char* kCloseButton = "Command1(1)";

  Control& ExpocodeBox() { return (*this)[kExpocodeBox]; }
  Control& SectIdBox() { return (*this)[kSectIdBox]; }
  Control& StampBox() { return (*this)[kStampBox]; }
  Control& ThisStationOption() { return (*this)[kThisStationOption]; }
  Control& WholeCruiseOption() { return (*this)[kWholeCruiseOption]; }
};

void DefineExchangeWindow(Forms& forms);
// The File menu entry mnuExchange, the window's buttons.
void RegisterExchangeHandlers(HandlerTable& handlers);

}  // namespace vont
