#pragma once
#include <optional>
#include <string>

namespace vont {

enum class Buttons { OK, YesNo, YesNoCancel, RetryCancel };
enum class Icon { None, Information, Question, Warning, Critical };
enum class Answer { OK, Yes, No, Cancel, Retry };

const char* ToString(Buttons b);
const char* ToString(Icon i);
const char* ToString(Answer a);

// What a desktop box may show beyond a question's text, title, buttons and icon: the button
// Enter presses (when not the first) and an explanation under the text. A box without a
// person (the headless runner) has no use for either.
struct AskExtras {
  std::optional<Answer> defaultButton;
  std::string detail;
};

// Every message box and file dialog of the program goes through this interface:
// the desktop shows real modal boxes, the headless runner answers from its script.
class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual Answer Ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon) = 0;
  // The same question with what a desktop box shows besides; by default the extras are left out.
  virtual Answer AskWith(const std::string& text, const std::string& title, Buttons buttons, Icon icon,
                         const AskExtras& extras) {
    (void)extras;
    return Ask(text, title, buttons, icon);
  }
  // A file-open dialog; returns the chosen program path, or "" when cancelled.
  virtual std::string OpenFile(const std::string& title, const std::string& folder,
                               const std::string& pattern) = 0;

  // The common message box with an OK button and the program's title.
  void Message(const std::string& text, const std::string& title = "VONT", Icon icon = Icon::None) {
    Ask(text, title, Buttons::OK, icon);
  }
};

}  // namespace vont
