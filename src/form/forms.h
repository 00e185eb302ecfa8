#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "form/form.h"

namespace vont {

// The program's windows. Each is defined once by a factory that builds its design-time
// state; Load creates it, Unload drops it, and Show/Hide change what the user sees.
// Like the old runtime, a window that is used while unloaded is loaded on the way (Ensure).
class Forms {
 public:
  using Factory = std::function<std::unique_ptr<Form>()>;
  using VisibilityObserver = std::function<void(const Form&, bool visible)>;
  using LoadObserver = std::function<void(const std::string& name, bool loaded)>;

  void Define(const std::string& name, Factory factory);
  bool IsDefined(const std::string& name) const { return m_factories.count(name) > 0; }

  Form& Load(const std::string& name);   // loads (design state) when not loaded
  Form& Ensure(const std::string& name) { return Load(name); }
  void Unload(const std::string& name);
  bool IsLoaded(const std::string& name) const { return m_loaded.count(name) > 0; }
  Form* Get(const std::string& name);
  const Form* Get(const std::string& name) const;

  void Show(const std::string& name);
  void Hide(const std::string& name);

  // Loaded windows in the order they were loaded.
  std::vector<const Form*> Loaded() const;

  void OnVisibility(VisibilityObserver o) { m_visibility.push_back(std::move(o)); }
  void OnLoad(LoadObserver o) { m_load.push_back(std::move(o)); }

 private:
  std::map<std::string, Factory> m_factories;
  std::map<std::string, std::unique_ptr<Form>> m_loaded;
  std::vector<std::string> m_order;
  std::vector<VisibilityObserver> m_visibility;
  std::vector<LoadObserver> m_load;
};

}  // namespace vont
