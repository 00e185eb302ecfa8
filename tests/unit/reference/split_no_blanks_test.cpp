#include "reference/split_no_blanks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vont {
namespace {

struct SplitCase {
  std::string line;
  std::vector<std::string> want;  // the fields 0..count
  bool fits;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << "\"" << c.line.substr(0, 60) << "\""; }

class SplitNoBlanksTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitNoBlanksTest, FieldsAndCount) {
  const SplitCase& c = GetParam();
  std::vector<std::string> fields(7);
  int count = 0;
  EXPECT_EQ(SplitNoBlanks(c.line, fields, count), c.fits);
  if (c.want.empty()) {
    EXPECT_EQ(count, 0);
    for (const auto& f : fields) EXPECT_EQ(f, "");
    return;
  }
  ASSERT_EQ(count, int(c.want.size()) - 1);
  for (std::size_t i = 0; i < c.want.size() && i < fields.size(); ++i) EXPECT_EQ(fields[i], c.want[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SplitNoBlanksTest,
    ::testing::Values(
        // blanks anywhere are dropped, inside fields too
        SplitCase{"90.0, 53.0 ,33.4,121.8, SHELF, 420", {"90.0", "53.0", "33.4", "121.8", "SHELF", "420"}, true},
        SplitCase{" 93.3 ,S P", {"93.3", "SP"}, true},
        // a line that starts with blanks keeps its last characters
        SplitCase{" 76.7, 49.0, 34.1, 120.5, SLOPE, 1500", {"76.7", "49.0", "34.1", "120.5", "SLOPE", "1500"}, true},
        SplitCase{"    93.3,26.7,Normal Line   ", {"93.3", "26.7", "NormalLine"}, true},
        // empty fields keep their places
        SplitCase{"a,,b,", {"a", "", "b", ""}, true},
        // shorter than 3 characters without blanks: nothing happens
        SplitCase{"ab", {}, true},
        SplitCase{"   a,   ", {}, true},
        SplitCase{"", {}, true},
        // exactly 7 fields fit; an 8th does not, the first seven are kept
        SplitCase{"1,2,3,4,5,6,7", {"1", "2", "3", "4", "5", "6", "7"}, true},
        SplitCase{"1,2,3,4,5,6,7,8,9", {"1", "2", "3", "4", "5", "6", "7", "", ""}, false}));

TEST(SplitNoBlanks, NoCapacityWritesNothing) {
  std::vector<std::string> fields;
  int count = 0;
  EXPECT_FALSE(SplitNoBlanks("abc,def", fields, count));
  EXPECT_EQ(count, 1);
}

TEST(SplitNoBlanks, LongLineStaysInBounds) {
  std::string line(100000, 'x');
  for (std::size_t i = 0; i < line.size(); i += 1000) line[i] = ',';
  std::vector<std::string> fields(7);
  int count = 0;
  EXPECT_FALSE(SplitNoBlanks(line, fields, count));
  EXPECT_EQ(count, 100);
  EXPECT_EQ(fields[1].size(), 999u);
}

}  // namespace
}  // namespace vont
