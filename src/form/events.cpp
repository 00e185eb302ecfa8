/*
 * Keeps handlers in one map under a string made of window, control and kind, so registering the
 * same three again replaces the earlier handler.
 */
#include "form/events.h"

namespace vont {

std::string HandlerTable::Key(const std::string& form, const std::string& control, EventKind kind) {
  return form + "|" + control + "|" + std::to_string(static_cast<int>(kind));
}

void HandlerTable::On(const std::string& form, const std::string& control, EventKind kind, Handler h) {
  m_handlers[Key(form, control, kind)] = std::move(h);
}

void HandlerTable::OnAny(const std::string& form, EventKind kind, Handler h) {
  m_handlers[Key(form, "*", kind)] = std::move(h);
}

const Handler* HandlerTable::Find(const Event& e) const {
  // The control's own handler wins; the window's * entry is only a fallback, so an event never
  // gets both.
  if (auto it = m_handlers.find(Key(e.form, e.control, e.kind)); it != m_handlers.end()) return &it->second;
  if (auto it = m_handlers.find(Key(e.form, "*", e.kind)); it != m_handlers.end()) return &it->second;
  return nullptr;
}

}  // namespace vont
