#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "form/control.h"
#include "form/grid.h"

namespace vont {

// A control array of a window: base(0) to base(count - 1), such as the options Option1(0)..Option1(2).
struct ControlArray {
  const char* base;
  int count;
  std::string Name(int i) const;  // "Option1(2)"
  bool Holds(const std::string& name) const;  // name is base(i) of an i below count
};

// The OK and Cancel buttons of the program's small dialogs (the initials, the first flask, the
// bottle schemes, the pH checks, the created log).
inline constexpr const char* kOkButton = "Command1(0)";
inline constexpr const char* kCancelButton = "Command1(1)";

// The name a window's grid goes by in events, the focus and the desktop binding.
inline constexpr const char* kGridName = "SampleLog";

// A window model: name, caption, visibility, its controls in design order, its menus,
// at most one grid and, for the main window, the status bar panels.
class Form {
 public:
  explicit Form(std::string name) : m_name(std::move(name)) {}
  virtual ~Form() = default;  // a window may keep data of its own in a derived model
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return m_name; }
  std::string caption;
  int backColor = 0xE0E0E0;
  bool modal = false;          // shown as a modal dialog on the desktop
  bool unloadOnClose = false;  // its close box unloads it, as its own way out does (else hides it)
  Geometry geometry;           // client size in twips
  Geometry gridGeometry;       // where the grid stands (twips); empty: below the other controls
  std::vector<std::string> statusPanels;
  std::string focus;           // the control the program last gave the focus (kGridName: the grid)

  Control& Add(Control c);
  // The named control; a program error (abort in tests) when it does not exist.
  Control& operator[](const std::string& name);
  const Control& operator[](const std::string& name) const;
  // Control i of a control array.
  Control& Item(const ControlArray& a, int i);
  Control* Find(const std::string& name);
  const Control* Find(const std::string& name) const;
  const std::vector<Control>& Controls() const { return m_controls; }

  MenuEntry& AddMenu(MenuEntry m);
  MenuEntry* FindMenu(const std::string& name);
  MenuEntry& Menu(const std::string& name);
  const std::vector<MenuEntry>& Menus() const { return m_menus; }

  Grid* grid() { return m_grid.get(); }
  const Grid* grid() const { return m_grid.get(); }
  Grid& MakeGrid(int rows, int cols);

  bool visible() const { return m_visible; }

 private:
  friend class Forms;
  std::string m_name;
  bool m_visible = false;
  std::vector<Control> m_controls;
  std::map<std::string, std::size_t> m_index;
  std::vector<MenuEntry> m_menus;
  std::unique_ptr<Grid> m_grid;
};

// Short-hands for building controls of the design-time windows.
Control TextBox(std::string name, std::string text = {}, std::string tooltip = {});
Control ComboBox(std::string name, std::string tooltip = {});
Control Button(std::string name, std::string caption, std::string tooltip = {});
Control Option(std::string name, std::string caption, std::string group = {});
Control CheckBox(std::string name, std::string caption);
Control Label(std::string name, std::string caption);
Control Frame(std::string name, std::string caption, Geometry geometry = {});
Control ListBox(std::string name, Geometry geometry = {});

}  // namespace vont
