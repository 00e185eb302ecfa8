#pragma once
#include <string>
#include <vector>

namespace vont {

enum class ControlKind { TextBox, ComboBox, CommandButton, OptionButton, CheckBox, Label, Frame, ListBox };

// Position and size in twips, as the window was laid out; the desktop scales them.
struct Geometry {
  int left = 0, top = 0, width = 0, height = 0;
};

// How a label's or a box's text stands in its control.
enum class TextAlign { Left, Right, Center };

// One control of a window model. Only the members that make sense for its kind are used.
struct Control {
  std::string name;  // "Text1(0)", "Combo1(4)", "Command1(2)", "Label1(3)"
  ControlKind kind = ControlKind::TextBox;
  std::string text;     // text boxes and combo boxes
  std::string caption;  // buttons, options, check boxes, labels, frames
  std::vector<std::string> items;  // combo boxes and list boxes
  bool value = false;   // options and check boxes
  bool enabled = true;
  bool visible = true;
  bool multiLine = false;
  std::string tooltip;
  double fontSize = 8.25;
  bool bold = false;
  TextAlign align = TextAlign::Left;  // labels and text boxes
  int backColor = -1;   // -1: the window's own
  std::string group;    // option buttons of one frame choose among themselves
  Geometry geometry;
};

// A menu entry; top-level entries have an empty parent.
struct MenuEntry {
  std::string name;
  std::string caption;
  std::string parent;
  std::string shortcut;  // "Ctrl+S", "F12"
  bool checked = false;
  bool enabled = true;
  bool visible = true;
};

}  // namespace vont
