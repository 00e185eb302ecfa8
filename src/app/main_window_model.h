#pragma once
#include "form/context.h"

namespace vont {

inline constexpr const char* kMainDesignCaption = "VONT  ";
inline constexpr const char* kStatusDesignText = "Change sampling scheme as needed then select the O2 T 1st cell   ";
inline constexpr const char* kGridToolTip =
    "Double-click to change the temperatures entry; row 1 for deep 1st, last row for shallow 1st.";

// Defines the main window frmSampForm and the About box frmAboutDIC with their design-time state.
void DefineMainWindows(Forms& forms);

}  // namespace vont
