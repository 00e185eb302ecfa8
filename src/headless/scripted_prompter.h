#pragma once
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/prompter.h"

namespace vont {

// A question came and the script had no (fitting) answer for it.
struct NoAnswer : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Answers questions and file dialogs from the script's queues and reports each one.
class ScriptedPrompter : public Prompter {
 public:
  using Report = std::function<void(const std::string& jsonLine)>;
  explicit ScriptedPrompter(Report report) : m_report(std::move(report)) {}

  void QueueAnswer(Answer a) { m_answers.push_back(a); }
  void QueueFile(const std::string& path) { m_files.push_back(path); }

  Answer Ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon) override;
  std::string OpenFile(const std::string& title, const std::string& folder, const std::string& pattern) override;

 private:
  Report m_report;
  std::deque<Answer> m_answers;
  std::deque<std::string> m_files;
};

}  // namespace vont
