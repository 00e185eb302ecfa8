#pragma once
#include <functional>
#include <map>
#include <string>

namespace vont {

struct Context;

// What the user did; the desktop windows and the headless runner both send these.
enum class EventKind {
  Click,        // a button, option, check box, combo pick, menu entry or grid cell
  DblClick,     // a grid cell or a list
  Change,       // a box's text changed as typed
  KeyPress,     // a key typed into a control (the grid or a box); key holds the character
  Enter,        // Enter pressed in a box
  LostFocus,    // a box lost the focus
  Key,          // a window-level key (F1, Ctrl+S...), after key preview
  Background,   // a click on the window outside its controls
  Load,         // the window's load event
};

struct Event {
  EventKind kind = EventKind::Click;
  std::string form;     // "frmSampForm"
  std::string control;  // "Command1(1)", "mnuSave", "SampleLog", key name for Key
  int key = 0;          // character code of a KeyPress (Windows-1252), 8 Backspace, 13 Enter
  int row = -1, col = -1;
};

using Handler = std::function<void(Context&, const Event&)>;

// Handlers by window, control and event kind; each subsystem registers its own.
class HandlerTable {
 public:
  void On(const std::string& form, const std::string& control, EventKind kind, Handler h);
  // A handler for every control of a window with this kind that has none of its own.
  void OnAny(const std::string& form, EventKind kind, Handler h);
  const Handler* Find(const Event& e) const;

 private:
  static std::string Key(const std::string& form, const std::string& control, EventKind kind);
  std::map<std::string, Handler> m_handlers;
};

}  // namespace vont
