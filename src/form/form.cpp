/*
 * Holds a window's state as plain data: controls, menus and an optional grid. Controls stay in a
 * vector in the order they were added, with a map from name to vector position for lookups; menus
 * are searched in turn. Find and FindMenu return null for an unknown name, while operator[] and
 * Menu end the process. The free functions at the end build controls ready for Add.
 */
#include "form/form.h"

#include <cstdio>
#include <cstdlib>

#include "form/combo_fill.h"

namespace vont {

Control& Form::Add(Control c) {
  auto it = m_index.find(c.name);
  if (it != m_index.end()) {
    // A repeated name overwrites the control in its old place, so the design order and the index
    // stay as they are.
    m_controls[it->second] = std::move(c);
    return m_controls[it->second];
  }
  // Name and size are read before the push: c is moved from there, and the old size is the new
  // control's position. Growing the vector can move the controls, so references from earlier calls
  // may end here.
  m_index[c.name] = m_controls.size();
  m_controls.push_back(std::move(c));
  return m_controls.back();
}

std::string ControlArray::Name(int i) const { return Indexed(base, i); }

bool ControlArray::Holds(const std::string& name) const {
  // With a count of 3 the names of 0, 1 and 2 are tried; a count of 0 holds nothing.
  for (int i = 0; i < count; ++i)
    if (name == Name(i)) return true;
  return false;
}

Control& Form::Item(const ControlArray& a, int i) { return (*this)[a.Name(i)]; }

Control* Form::Find(const std::string& name) {
  auto it = m_index.find(name);
  return it == m_index.end() ? nullptr : &m_controls[it->second];
}

const Control* Form::Find(const std::string& name) const {
  auto it = m_index.find(name);
  return it == m_index.end() ? nullptr : &m_controls[it->second];
}

Control& Form::operator[](const std::string& name) {
  Control* c = Find(name);
  if (!c) {
    std::fprintf(stderr, "program error: %s has no control %s\n", m_name.c_str(), name.c_str());
    std::abort();
  }
  return *c;
}

const Control& Form::operator[](const std::string& name) const {
  return const_cast<Form&>(*this)[name];
}

MenuEntry& Form::AddMenu(MenuEntry m) {
  m_menus.push_back(std::move(m));
  return m_menus.back();
}

MenuEntry* Form::FindMenu(const std::string& name) {
  // AddMenu accepts repeated names, and the first entry added is the one found.
  for (auto& m : m_menus)
    if (m.name == name) return &m;
  return nullptr;
}

MenuEntry& Form::Menu(const std::string& name) {
  MenuEntry* m = FindMenu(name);
  if (!m) {
    std::fprintf(stderr, "program error: %s has no menu %s\n", m_name.c_str(), name.c_str());
    std::abort();
  }
  return *m;
}

Grid& Form::MakeGrid(int rows, int cols) {
  // A second call destroys the earlier grid, so pointers taken from it no longer hold.
  m_grid = std::make_unique<Grid>(rows, cols);
  return *m_grid;
}

namespace {

Control Named(std::string name, ControlKind kind) {
  Control c;
  c.name = std::move(name);
  c.kind = kind;
  return c;
}

}  // namespace

Control TextBox(std::string name, std::string text, std::string tooltip) {
  Control c = Named(std::move(name), ControlKind::TextBox);
  c.text = std::move(text);
  c.tooltip = std::move(tooltip);
  return c;
}

Control ComboBox(std::string name, std::string tooltip) {
  Control c = Named(std::move(name), ControlKind::ComboBox);
  c.tooltip = std::move(tooltip);
  return c;
}

Control Button(std::string name, std::string caption, std::string tooltip) {
  Control c = Named(std::move(name), ControlKind::CommandButton);
  c.caption = std::move(caption);
  c.tooltip = std::move(tooltip);
  return c;
}

Control Option(std::string name, std::string caption, std::string group) {
  Control c = Named(std::move(name), ControlKind::OptionButton);
  c.caption = std::move(caption);
  c.group = std::move(group);
  return c;
}

Control CheckBox(std::string name, std::string caption) {
  Control c = Named(std::move(name), ControlKind::CheckBox);
  c.caption = std::move(caption);
  return c;
}

Control Label(std::string name, std::string caption) {
  Control c = Named(std::move(name), ControlKind::Label);
  c.caption = std::move(caption);
  return c;
}

Control ListBox(std::string name, Geometry geometry) {
  Control c = Named(std::move(name), ControlKind::ListBox);
  c.geometry = geometry;
  return c;
}

Control Frame(std::string name, std::string caption, Geometry geometry) {
  Control c = Named(std::move(name), ControlKind::Frame);
  c.caption = std::move(caption);
  c.geometry = geometry;
  return c;
}

}  // namespace vont
