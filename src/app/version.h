#pragma once
#include <string>

namespace vont {

// The program's version: "v12.05.35" on the status bar, "Version 12.5.35" in the About box.
std::string VersionPanelText();
std::string VersionAboutText();

}  // namespace vont
