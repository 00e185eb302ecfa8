#pragma once
#include <functional>
#include <vector>

#include "form/events.h"
#include "samplelog/log_snapshot.h"

namespace vont {

// Every change that a user's event makes to the station's log on screen is seen here, at one
// point: Program::Dispatch runs the handler of an event that can edit the log (EditedBy names
// them all: the grid's keys, clicks and double-clicks, the bottle schemes, the comment editor,
// the initials window, the flask chooser, the pH window, the DIC numbering, Row Highlights, the
// header combos) between two snapshots of the log. When they differ the log was edited:
// LogSaved is cleared, so that the next save request (F2, Save, NEXT, Exit) writes again with
// its questions, and every observer hears which edit it was, with the log before and after it
// (the undo history keeps those). A change of what the log holds besides its content (the
// 12Btl Sampling check mark, the running DIC number) is heard too, and leaves LogSaved alone. Loading a log and saving it are no edits: they set LogSaved
// themselves, and NEXT right after a save moves on without writing again.
struct LogEdit {
  const char* what;           // "Grid Entry", "Bottle Scheme", "Comment"...
  const Event& event;         // the user's event that made it
  const LogSnapshot& before;  // the log before the handler ran
  const LogSnapshot& after;   // and after it
};

class LogEdits {
 public:
  using Observer = std::function<void(Context&, const LogEdit&)>;

  // What an event edits when its handler changes the log; nullptr for an event that never
  // edits it (navigation, loads, saves, printing, the menus of files).
  static const char* EditedBy(const Event& e);

  // Runs the event's handler, and records the edit when the log changed.
  void Run(Context& cx, const Event& e, const Handler& h);
  // Told of every edit, after LogSaved was cleared, in the order observers were added.
  void Observe(Observer o) { m_observers.push_back(std::move(o)); }

 private:
  std::vector<Observer> m_observers;
};

}  // namespace vont
