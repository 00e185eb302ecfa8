/*
 * Checks the JSON that DumpState makes of a ProgramState: the form of single values, the numbering
 * of Holdcfg and the choice of fields. The last test walks the state's own field description, so a
 * field added there is checked without a change here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/dump.h"
#include "state/program_state_fields.h"

namespace vont {
namespace {

using nlohmann::json;

// The dump walks the state's description: each shown field under its name, each value in the
// form the transcripts have always had (flags -1/0, texts in UTF-8, tables as lists).
struct DumpCase {
  // The key in the dump, which may differ from the member: PhHoldCheck is shown as holdCheck.
  const char* name;
  std::function<void(ProgramState&)> set;
  json want;
};

TEST(DumpState, ShowsEachFieldUnderItsNameInItsForm) {
  // The byte e9 has to come out as the UTF-8 pair c3 a9. Setting table cell (3, 4) gives four full
  // rows of five, with empty texts in the unset cells.
  const DumpCase cases[] = {
      {"ShipFlag", [](ProgramState& s) { s.ShipFlag = true; }, -1},
      {"NormalOrder", [](ProgramState& s) { s.NormalOrder = false; }, 0},
      {"holdCheck", [](ProgramState& s) { s.PhHoldCheck = 4; }, 4},
      {"SavedRow",
       [](ProgramState& s) {
         s.SavedRow = 3;
         s.SavedCol = 5;
       },
       3},
      {"SavedCol",
       [](ProgramState& s) {
         s.SavedRow = 3;
         s.SavedCol = 5;
       },
       5},
      {"ProjectName", [](ProgramState& s) { s.ProjectName = "Caf\xe9"; }, "Caf\xc3\xa9"},
      {"CastTimeUtc", [](ProgramState& s) { s.CastTimeUtc = DateTime::FromCivil(2015, 7, 6, 4, 2, 5); },
       "06-Jul-2015 04:02:05"},
      {"CastTimeUtc", [](ProgramState&) {}, ""},
      {"CastTable", [](ProgramState& s) { s.CastTable.Set(3, 4, "117.3"); },
       json{{"", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", "117.3"}}},
  };
  for (const DumpCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramState st;
    c.set(st);
    EXPECT_EQ(DumpState(st)[c.name], c.want);
  }
}

TEST(DumpState, HoldcfgShowsAllSlotsByTheirNumber) {
  ProgramState st;
  st.Holdcfg[Cfg::LastDicNumber] = "1207";
  json h = DumpState(st)["Holdcfg"];
  // Slots count from 0, so index 19 is configuration value 19.
  ASSERT_EQ(h.size(), 26u);
  EXPECT_EQ(h[19], "1207");
  EXPECT_EQ(h[0], "");
}

TEST(DumpState, ShowsTheShownFieldsAndLeavesOutTheProgramsBookkeeping) {
  json s = DumpState(ProgramState{});
  std::size_t shown = 0;
  ForEachStateField([&](const auto& field) {
    const bool dumped = std::decay_t<decltype(field)>::dumped;
    EXPECT_EQ(s.contains(field.name), dumped) << field.name;
    shown += dumped ? 1 : 0;
  });
  // Together with the check of each field, equal sizes rule out a key that the description doesn't
  // have.
  EXPECT_EQ(s.size(), shown);
  EXPECT_FALSE(s.contains("CtdFaultsTold"));
  EXPECT_FALSE(s.contains("PhHoldCheck"));  // shown as holdCheck
}

}  // namespace
}  // namespace vont
