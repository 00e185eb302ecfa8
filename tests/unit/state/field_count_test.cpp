#include "state/field_count.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string>

#include "state/config_values.h"
#include "state/date_time.h"
#include "state/string_table.h"

namespace vont {
namespace {

struct TwoPlainFields {
  int n;
  bool flag = false;
};

// The kinds of field ProgramState holds: none may count as more than one, nor stop the count.
struct FieldsOfEveryKind {
  std::string text;
  std::array<std::string, 21> texts{};
  std::optional<DateTime> when;
  StringTable table{2, 3};
  std::set<std::string> told;
  ConfigValues cfg;
  long long big = 0;
};

TEST(FieldCount, CountsEachFieldOnceWhateverItsType) {
  EXPECT_EQ(FieldCount<TwoPlainFields>(), 2u);
  EXPECT_EQ(FieldCount<FieldsOfEveryKind>(), 7u);
}

}  // namespace
}  // namespace vont
