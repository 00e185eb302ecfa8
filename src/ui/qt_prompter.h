#pragma once
#include <QString>
#include <string>

#include "platform/file_system.h"
#include "platform/prompter.h"

namespace vont {

// A file pattern as the program writes it ("log files (*.log)|*.log", "*.log",
// "Text|*.txt;*.csv") as a file-dialog filter ("log files (*.log)", "*.log", "Text (*.txt *.csv)").
QString QtFileFilter(const std::string& pattern);

// The answer a box gets when nobody is there to answer it: OK, No, Cancel, Cancel.
Answer UnattendedAnswer(Buttons buttons);

// Message boxes and the file-open dialog of the desktop program.
class QtPrompter : public Prompter {
 public:
  QtPrompter() = default;
  // The file layer that turns the program's folders into host folders for the dialog.
  void UseFiles(const FileSystem& files) { m_files = &files; }
  // Unattended: every box is answered at once (UnattendedAnswer, a cancelled dialog) and
  // logged to standard error, so a start-up check can never wait for a person.
  void SetUnattended(bool on) { m_unattended = on; }

  Answer Ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon) override;
  // The box's default button (Enter) is the one the extras name, else the first; the detail
  // stands under the text. The box is wide enough to show its whole title.
  Answer AskWith(const std::string& text, const std::string& title, Buttons buttons, Icon icon,
                 const AskExtras& extras) override;
  std::string OpenFile(const std::string& title, const std::string& folder, const std::string& pattern) override;

 private:
  const FileSystem* m_files = nullptr;
  bool m_unattended = false;
};

}  // namespace vont
