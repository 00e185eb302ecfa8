#include "app/version.h"

#include "state/number.h"

namespace vont {

std::string VersionPanelText() {
  return "v" + std::to_string(VONT_VERSION_MAJOR) + "." + Format(VONT_VERSION_MINOR, "00") + "." +
         Format(VONT_VERSION_PATCH, "00");
}

std::string VersionAboutText() {
  return "Version " + std::to_string(VONT_VERSION_MAJOR) + "." + std::to_string(VONT_VERSION_MINOR) + "." +
         std::to_string(VONT_VERSION_PATCH);
}

}  // namespace vont
