#pragma once
#include <string>

#include "app/program.h"

namespace vont {

// What a person does at the keyboard and mouse, turned into the program's events.
// The desktop windows and the headless runner both act through these, so both run
// the same handlers in the same order.
class UserActions {
 public:
  explicit UserActions(Program& program) : m_p(program) {}

  // Replaces a box's text as typed: a key press for each character, then the Change event.
  void TypeText(const std::string& form, const std::string& control, const std::string& value);
  // A desktop box edited by hand: the key typed into it (its KeyPress event), and its new
  // text once the widget has taken the key (stored, then the Change event).
  void BoxKey(const std::string& form, const std::string& control, int key);
  void ChangeText(const std::string& form, const std::string& control, const std::string& value);
  // A text pasted into a box (Ctrl+V, the context menu): replaced with no key typed, then the
  // Change event.
  void Paste(const std::string& form, const std::string& control, const std::string& value);
  void PressEnter(const std::string& form, const std::string& control);
  void Leave(const std::string& form, const std::string& control);
  // Picks a combo item; false when the item is not in the list.
  bool Pick(const std::string& form, const std::string& control, const std::string& item);
  void Push(const std::string& form, const std::string& control);
  // A menu entry of the main window (or of another window that has menus).
  void Menu(const std::string& name, const std::string& form = kMainWindow);
  void Key(const std::string& name) { m_p.PressKey(name); }
  void SelectOption(const std::string& form, const std::string& control);
  void SetCheck(const std::string& form, const std::string& control, bool on);
  void Background();
  // The window's close box: the window is hidden and stays loaded (the main window never
  // closes this way; it goes through File, Exit). The configuration editor is unloaded, as by
  // its "Close Window".
  void CloseWindow(const std::string& form);

  // The main grid (or the grid of another window).
  void GridSelect(int row, int col, const std::string& form = kMainWindow);
  void GridClick(int row, int col, const std::string& form = kMainWindow);
  void GridDblClick(int row, int col, const std::string& form = kMainWindow);
  void GridKey(int key, const std::string& form = kMainWindow);  // 8 Backspace, 13 Enter
  void GridType(const std::string& chars, const std::string& form = kMainWindow);
  // A double-click on line `index` of a list box.
  void ListDblClick(const std::string& form, const std::string& control, int index);

 private:
  Control* Reachable(const std::string& form, const std::string& control);

  Program& m_p;
};

}  // namespace vont
