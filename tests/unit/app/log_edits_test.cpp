#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "createlog/create_log.h"
#include "support/editing_harness.h"

namespace vont {
namespace {

// A 10-bottle log created by hand, saved; the observer hears each edit of the log.
struct EditWatch : test::Harness {
  EditWatch() {
    program->Start();
    actions->Menu("createlog");
    actions->TypeText(kCreateLogWindow, CreateLogForm::kBottlesBox, "10");
    actions->Push(kCreateLogWindow, CreateLogForm::kCreateButton);
    program->edits().Observe([this](Context&, const LogEdit& e) {
      heard.push_back(e.what);
      differing += !(e.before == e.after);
    });
  }
  std::vector<std::string> heard;
  int differing = 0;  // edits heard with a log after that differs from the log before
};

// Each user's action on a saved log: what the observer hears (nothing when the log is left as
// it was, or the action is no edit) and whether LogSaved stays set.
TEST(LogEdits, EveryChangeOfTheLogIsHeardOnceAndLeavesItUnsaved) {
  struct Case {
    const char* name;
    std::function<void(EditWatch&)> act;
    std::vector<std::string> heard;
    bool stillSaved;
  };
  const std::vector<Case> cases = {
      {"a temperature keyed", [](EditWatch& w) { w.actions->GridSelect(3, 6); w.actions->GridType("12"); },
       {"Grid Entry", "Grid Entry"}, false},
      {"a click on a cell that holds its text", [](EditWatch& w) { w.actions->GridClick(2, 1); }, {}, true},
      {"a click that fills the Phyto cell", [](EditWatch& w) { w.actions->GridClick(2, 10); }, {"Grid Click"},
       false},
      {"the selection moved", [](EditWatch& w) { w.actions->GridSelect(5, 5); }, {}, true},
      {"Row Highlights over the Niskin and Sample colours",
       [](EditWatch& w) { w.actions->Menu("mnuHighlights"); }, {"Row Highlights"}, false},
      {"a print", [](EditWatch& w) { w.actions->Menu("mnuPrint"); }, {}, true},
  };
  for (const Case& c : cases) {
    EditWatch w;
    w.S().LogSaved = true;
    c.act(w);
    EXPECT_EQ(w.heard, c.heard) << c.name;
    EXPECT_EQ(w.S().LogSaved, c.stillSaved) << c.name;
    EXPECT_EQ(w.differing, int(c.heard.size())) << c.name << ": each edit comes with the log before and after it";
  }
}

}  // namespace
}  // namespace vont
