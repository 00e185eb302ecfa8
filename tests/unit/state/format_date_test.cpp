/*
 * Checks that FormatDate turns ddmmmyy into a zero-padded day, a capitalised month abbreviation
 * and the year's last two digits.
 */
#include <gtest/gtest.h>

#include "state/date_time.h"

namespace vont {
namespace {

TEST(FormatDate, DayMonthYearStampOfBackupNames) {
  EXPECT_EQ(FormatDate(DateTime::FromCivil(2015, 7, 16, 14, 32, 5), "ddmmmyy"), "16Jul15");
  EXPECT_EQ(FormatDate(DateTime::FromCivil(2007, 1, 5), "ddmmmyy"), "05Jan07");
  EXPECT_EQ(FormatDate(DateTime::FromCivil(2000, 12, 31), "ddmmmyy"), "31Dec00");
}

}  // namespace
}  // namespace vont
