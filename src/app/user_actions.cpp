#include "app/user_actions.h"

#include <algorithm>

namespace vont {
namespace {

// What a one-line box takes of a typed or pasted text: the text up to its first line break, as
// a one-line edit field does. The boxes are written field by field into one line of the log
// and configuration files, so a line break kept there would split that line in two.
std::string BoxText(const Control& c, const std::string& value) {
  if (c.kind == ControlKind::TextBox && c.multiLine) return value;
  return value.substr(0, value.find_first_of("\r\n"));
}

}  // namespace

// The control as a person can reach it: shown and enabled. A hidden or disabled one takes no
// typing or click.
Control* UserActions::Reachable(const std::string& form, const std::string& control) {
  Form* f = m_p.forms().Get(form);
  Control* c = f ? f->Find(control) : nullptr;
  return c && c->enabled && c->visible ? c : nullptr;
}

void UserActions::TypeText(const std::string& form, const std::string& control, const std::string& value) {
  Control* c = Reachable(form, control);
  if (!c) return;
  c->text = BoxText(*c, value);
  for (unsigned char ch : c->text)
    m_p.Dispatch(Event{EventKind::KeyPress, form, control, int(ch)});
  m_p.Dispatch(Event{EventKind::Change, form, control});
}

void UserActions::BoxKey(const std::string& form, const std::string& control, int key) {
  m_p.Dispatch(Event{EventKind::KeyPress, form, control, key});
}

void UserActions::ChangeText(const std::string& form, const std::string& control, const std::string& value) {
  Form* f = m_p.forms().Get(form);
  Control* c = f ? f->Find(control) : nullptr;
  if (!c || c->text == BoxText(*c, value)) return;
  c->text = BoxText(*c, value);
  m_p.Dispatch(Event{EventKind::Change, form, control});
}

void UserActions::Paste(const std::string& form, const std::string& control, const std::string& value) {
  if (Reachable(form, control)) ChangeText(form, control, value);
}

void UserActions::PressEnter(const std::string& form, const std::string& control) {
  m_p.Dispatch(Event{EventKind::KeyPress, form, control, 13});
  m_p.Dispatch(Event{EventKind::Enter, form, control});
}

void UserActions::Leave(const std::string& form, const std::string& control) {
  m_p.Dispatch(Event{EventKind::LostFocus, form, control});
}

bool UserActions::Pick(const std::string& form, const std::string& control, const std::string& item) {
  Form* f = m_p.forms().Get(form);
  Control* c = f ? f->Find(control) : nullptr;
  if (!c || std::find(c->items.begin(), c->items.end(), item) == c->items.end()) return false;
  if (!Reachable(form, control)) return true;
  c->text = item;
  m_p.Dispatch(Event{EventKind::Click, form, control});
  return true;
}

void UserActions::Push(const std::string& form, const std::string& control) {
  if (!Reachable(form, control)) return;
  m_p.Dispatch(Event{EventKind::Click, form, control});
}

void UserActions::Menu(const std::string& name, const std::string& form) {
  Form* f = m_p.forms().Get(form);
  MenuEntry* m = f ? f->FindMenu(name) : nullptr;
  if (m && !m->enabled) return;
  m_p.Dispatch(Event{EventKind::Click, form, name});
}

void UserActions::SelectOption(const std::string& form, const std::string& control) {
  Form* f = m_p.forms().Get(form);
  Control* c = Reachable(form, control);
  if (!c) return;
  for (const Control& other : f->Controls())
    if (other.kind == ControlKind::OptionButton && other.group == c->group && other.name != control)
      (*f)[other.name].value = false;
  c->value = true;
  m_p.Dispatch(Event{EventKind::Click, form, control});
}

void UserActions::SetCheck(const std::string& form, const std::string& control, bool on) {
  Control* c = Reachable(form, control);
  if (!c || c->value == on) return;
  c->value = on;
  m_p.Dispatch(Event{EventKind::Click, form, control});
}

void UserActions::Background() { m_p.Dispatch(Event{EventKind::Background, kMainWindow, "Form"}); }

void UserActions::CloseWindow(const std::string& form) {
  if (form == kMainWindow) return;
  // A close box does what the window's own way out does: unload it, or hide it.
  const Form* f = m_p.forms().Get(form);
  if (f && f->unloadOnClose) m_p.forms().Unload(form);
  else m_p.forms().Hide(form);
}

void UserActions::GridSelect(int row, int col, const std::string& form) {
  Form* f = m_p.forms().Get(form);
  if (f && f->grid()) f->grid()->SetCurrent(row, col);
}

void UserActions::GridClick(int row, int col, const std::string& form) {
  GridSelect(row, col, form);
  m_p.Dispatch(Event{EventKind::Click, form, kGridName, 0, row, col});
}

void UserActions::GridDblClick(int row, int col, const std::string& form) {
  GridSelect(row, col, form);
  m_p.Dispatch(Event{EventKind::DblClick, form, kGridName, 0, row, col});
}

void UserActions::GridKey(int key, const std::string& form) {
  m_p.Dispatch(Event{EventKind::KeyPress, form, kGridName, key});
}

void UserActions::ListDblClick(const std::string& form, const std::string& control, int index) {
  if (!Reachable(form, control)) return;
  m_p.Dispatch(Event{EventKind::DblClick, form, control, 0, index, -1});
}

void UserActions::GridType(const std::string& chars, const std::string& form) {
  for (unsigned char ch : chars) GridKey(int(ch), form);
}

}  // namespace vont
