/*
 * Gives the message-box enumerators fixed names as string literals, which a caller may keep and
 * must not free.
 */
#include "platform/prompter.h"

namespace vont {

const char* ToString(Buttons b) {
  // There is no default label, so a compiler can warn about an enumerator without a case; the
  // return after the switch serves values outside the enumeration.
  switch (b) {
    case Buttons::OK: return "OK";
    case Buttons::YesNo: return "YesNo";
    case Buttons::YesNoCancel: return "YesNoCancel";
    case Buttons::RetryCancel: return "RetryCancel";
  }
  return "OK";
}

const char* ToString(Icon i) {
  switch (i) {
    case Icon::None: return "none";
    case Icon::Information: return "information";
    case Icon::Question: return "question";
    case Icon::Warning: return "warning";
    case Icon::Critical: return "critical";
  }
  return "none";
}

const char* ToString(Answer a) {
  switch (a) {
    case Answer::OK: return "OK";
    case Answer::Yes: return "Yes";
    case Answer::No: return "No";
    case Answer::Cancel: return "Cancel";
    case Answer::Retry: return "Retry";
  }
  return "OK";
}

}  // namespace vont
