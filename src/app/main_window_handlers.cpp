/*
 * Connects the main window's help, exit, save and recovery commands, and the About box buttons, to
 * their actions. Menu clicks and function keys can share a handler: F1 and the Html menu both
 * reach OpenHelp, which asks HelpPageHostPath for a page. Exit runs in a fixed order, with the
 * question first, then the save, then unloading the windows and ending the program.
 */
#include "app/main_window_handlers.h"

#include <filesystem>

#include "app/main_window_model.h"
#include "app/program.h"
#include "form/context.h"
#include "outputs/save_driver.h"
#include "samplelog/sample_log_file.h"

namespace vont {
namespace {

constexpr const char* kHelpPage = "C:\\VONT\\help2012\\module_1.htm";

void OpenHelp(Context& cx, const Event&) {
  // An empty path means neither help page exists; it is tested first so the desktop is not asked
  // to open nothing.
  std::string page = HelpPageHostPath(cx);
  if (page.empty() || !cx.desktop.OpenHelpPage(page))
    cx.prompter.Message("The help page " + std::string(kHelpPage) + " could not be opened.");
}

void ShowAbout(Context& cx, const Event&) { cx.forms.Show("frmAboutDIC"); }

void AboutOk(Context& cx, const Event&) { cx.forms.Unload("frmAboutDIC"); }

void AboutSysInfo(Context& cx, const Event&) {
  if (!cx.desktop.StartSystemInfo())
    cx.prompter.Message("No system information tool is installed on this computer.", "System Info",
                        Icon::Information);
}

void Recover(Context& cx) {
  Answer a = cx.prompter.Ask(
      "Reload insurance key-entry? Y/N (Yes reloads O2 draw temps key-entered before crash)",
      "Reload pre-crash sample log?", Buttons::YesNo, Icon::Critical);
  if (a != Answer::Yes) return;
  // The copy of the station number (at start, the station the configuration names next: the one
  // a crash during its sampling leaves behind).
  const ProgramState& st = cx.state;
  // Joined without separators, so ProgPath has to end in one: study "AB" and station "012" give
  // "AB012slogI.csv".
  std::string path = st.ProgPath + st.StudyCode + st.OrderOccStr + "slogI.csv";
  // With no such file a Yes changes nothing and shows no message.
  if (cx.files.FileExists(path)) ReloadInsuranceEntries(cx, path);
}

}  // namespace

std::string HelpPageHostPath(Context& cx) {
  if (cx.files.FileExists(kHelpPage)) return cx.files.Resolve(kHelpPage);
  std::string shipped = std::string(VONT_SHARE_DIR) + "/resources/help/module_1.htm";
  // With an error code, exists reports a failed lookup as false instead of throwing, and the empty
  // path is returned.
  std::error_code ec;
  if (std::filesystem::exists(shipped, ec)) return shipped;
  return {};
}

void RegisterMainWindowHandlers(HandlerTable& handlers, Program& program) {
  handlers.On(kMainWindow, "mnuhtml", EventKind::Click, OpenHelp);
  handlers.On(kMainWindow, "mnuAbout", EventKind::Click, ShowAbout);
  handlers.On("frmAboutDIC", "cmdOK", EventKind::Click, AboutOk);
  handlers.On("frmAboutDIC", "cmdSysInfo", EventKind::Click, AboutSysInfo);
  handlers.On(kMainWindow, "mnuExit", EventKind::Click, [&program](Context& cx, const Event&) {
    if (cx.prompter.AskWith("Quit? Y/N", "Exit Program?", Buttons::YesNo, Icon::None, {Answer::No, {}}) != Answer::Yes) return;
    if (!SaveAll(cx)) return;  // the log could be saved nowhere: the program goes on showing it
    for (const Form* f : cx.forms.Loaded()) {
      // The name is copied out first, so nothing is read through f once its form is unloaded.
      std::string name = f->Name();
      cx.forms.Unload(name);
    }
    program.End();
  });
  handlers.On(kMainWindow, "F1", EventKind::Key, OpenHelp);
  handlers.On(kMainWindow, "F2", EventKind::Key, [](Context& cx, const Event&) { SaveAll(cx); });
  handlers.On(kMainWindow, "F3", EventKind::Key, [](Context& cx, const Event&) { Recover(cx); });
}

}  // namespace vont
