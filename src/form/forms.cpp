/*
 * Creates windows on demand from their factories and tells observers when one is loaded, unloaded,
 * shown or hidden. Show loads a window first if needed, Hide and Unload ignore one that is not
 * loaded, and loading a window that is loaded already keeps its state.
 */
#include "form/forms.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace vont {

void Forms::Define(const std::string& name, Factory factory) { m_factories[name] = std::move(factory); }

Form& Forms::Load(const std::string& name) {
  if (auto it = m_loaded.find(name); it != m_loaded.end()) return *it->second;
  auto f = m_factories.find(name);
  if (f == m_factories.end()) {
    std::fprintf(stderr, "program error: no window %s\n", name.c_str());
    std::abort();
  }
  auto form = f->second();
  Form& ref = *form;
  // The window is registered before the observers run, so one that asks for it gets this window
  // instead of building another.
  m_loaded[name] = std::move(form);
  m_order.push_back(name);
  for (auto& o : m_load) o(name, true);
  return ref;
}

void Forms::Unload(const std::string& name) {
  auto it = m_loaded.find(name);
  if (it == m_loaded.end()) return;
  // Visibility observers receive the Form itself, so hiding has to come before the erase.
  if (it->second->m_visible) Hide(name);
  m_loaded.erase(it);
  m_order.erase(std::remove(m_order.begin(), m_order.end(), name), m_order.end());
  for (auto& o : m_load) o(name, false);
}

Form* Forms::Get(const std::string& name) {
  auto it = m_loaded.find(name);
  return it == m_loaded.end() ? nullptr : it->second.get();
}

const Form* Forms::Get(const std::string& name) const {
  auto it = m_loaded.find(name);
  return it == m_loaded.end() ? nullptr : it->second.get();
}

void Forms::Show(const std::string& name) {
  Form& f = Load(name);
  if (f.m_visible) return;
  f.m_visible = true;
  for (auto& o : m_visibility) o(f, true);
}

void Forms::Hide(const std::string& name) {
  Form* f = Get(name);
  if (!f || !f->m_visible) return;
  f->m_visible = false;
  for (auto& o : m_visibility) o(*f, false);
}

std::vector<const Form*> Forms::Loaded() const {
  std::vector<const Form*> out;
  for (const auto& n : m_order) out.push_back(m_loaded.at(n).get());
  return out;
}

}  // namespace vont
