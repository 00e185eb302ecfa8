#pragma once
#include <functional>

#include "app/user_actions.h"

namespace vont {

// What a window needs from the desktop: a way to forward what the user did (after which
// every visible window is refreshed from its models) and the program it shows.
class UiHost {
 public:
  virtual ~UiHost() = default;
  virtual void Act(const std::function<void(UserActions&)>& action) = 0;
  virtual Program& program() = 0;
  // True while the windows are being refreshed: widget signals then are not the user's.
  virtual bool Refreshing() const = 0;
};

}  // namespace vont
