/*
 * Answers the program's desktop requests with a JSON line each instead of reaching a printer or a
 * browser. A print ignores the window name and returns the same ok value it reports; the other two
 * requests always succeed.
 */
#include "headless/headless_desktop.h"

#include <nlohmann/json.hpp>

#include "platform/file_url.h"

namespace vont {

bool HeadlessDesktop::PrintWindow(const std::string&, Orientation orientation) {
  m_report(nlohmann::json{{"event", "print"},
                          {"orientation", orientation == Orientation::Portrait ? "portrait" : "landscape"},
                          {"ok", m_printerOk}}
               .dump());
  return m_printerOk;
}

bool HeadlessDesktop::OpenHelpPage(const std::string& hostPath) {
  m_report(nlohmann::json{{"event", "help"}, {"url", FileUrl(hostPath)}}.dump());
  return true;
}

bool HeadlessDesktop::StartSystemInfo() {
  m_report(nlohmann::json{{"event", "sysinfo"}}.dump());
  return true;
}

}  // namespace vont
