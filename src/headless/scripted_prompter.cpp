/*
 * Answers questions and file dialogs from two first-in, first-out queues and reports each one as a
 * JSON line through m_report. Both calls send their report before they throw NoAnswer, so the
 * question that stopped the script shows in the output too. Texts are turned into UTF-8 first
 * because dump() throws on bytes that are not valid UTF-8.
 */
#include "headless/scripted_prompter.h"

#include <nlohmann/json.hpp>

#include "platform/encoding.h"

namespace vont {
namespace {

bool Allowed(Buttons b, Answer a) {
  switch (b) {
    case Buttons::OK: return a == Answer::OK;
    case Buttons::YesNo: return a == Answer::Yes || a == Answer::No;
    case Buttons::YesNoCancel: return a == Answer::Yes || a == Answer::No || a == Answer::Cancel;
    case Buttons::RetryCancel: return a == Answer::Retry || a == Answer::Cancel;
  }
  return false;
}

}  // namespace

Answer ScriptedPrompter::Ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon) {
  nlohmann::json j{{"event", "msg"}, {"title", Cp1252ToUtf8(title)}, {"text", Cp1252ToUtf8(text)},
                   {"buttons", ToString(buttons)}, {"icon", ToString(icon)}};
  Answer a = Answer::OK;
  // A plain OK box takes nothing from the queue, so a script queues answers only for real choices.
  if (buttons != Buttons::OK) {
    if (m_answers.empty()) {
      j["answer"] = nullptr;
      m_report(j.dump());
      throw NoAnswer("no answer queued for the question \"" + Cp1252ToUtf8(text) + "\"");
    }
    a = m_answers.front();
    // Taken off before the check, so an answer that does not fit is used up as well.
    m_answers.pop_front();
    if (!Allowed(buttons, a)) {
      j["answer"] = ToString(a);
      m_report(j.dump());
      throw NoAnswer(std::string("the queued answer ") + ToString(a) + " is not one of the buttons " +
                     ToString(buttons) + " of \"" + Cp1252ToUtf8(text) + "\"");
    }
  }
  j["answer"] = ToString(a);
  m_report(j.dump());
  return a;
}

std::string ScriptedPrompter::OpenFile(const std::string& title, const std::string& folder,
                                       const std::string& pattern) {
  nlohmann::json j{{"event", "open"}, {"title", Cp1252ToUtf8(title)}, {"folder", Cp1252ToUtf8(folder)},
                   {"pattern", Cp1252ToUtf8(pattern)}};
  if (m_files.empty()) {
    j["answer"] = nullptr;
    m_report(j.dump());
    throw NoAnswer("no file queued for the dialog \"" + Cp1252ToUtf8(title) + "\"");
  }
  std::string path = m_files.front();
  m_files.pop_front();
  // Only the report gets the UTF-8 form; the caller receives the path as it was queued.
  j["answer"] = Cp1252ToUtf8(path);
  m_report(j.dump());
  return path;
}

}  // namespace vont
