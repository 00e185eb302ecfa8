/*
 * Checks the conversions between text, numbers and dates, plus the string helpers, by comparing
 * results with fixed expected values. Most tests walk a table of cases and stream the input into
 * the failure message, so a broken row can be found by its text. The tests share no state and can
 * run in any order; the date tests build their values through the At helper.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "state/date_time.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

// Val skips leading blanks and tabs, then reads the longest number it can and ignores the rest. An
// exponent without digits is dropped, so "1e" gives 1, and a comma ends the number, so "12,5"
// gives 12. A sign must touch its digits: "- 5" gives 0.
TEST(Val, LeadingNumberOfAText) {
  struct Case {
    std::string text;
    double want;
  } cases[] = {
      {" 12.5 m", 12.5}, {"abc", 0}, {"", 0}, {"   ", 0}, {"007", 7}, {"-3.5x", -3.5}, {"+7", 7},
      {".5", 0.5},       {"5.", 5},  {"1e3", 1000}, {"2E-1", 0.2}, {"1e", 1}, {"12,5", 12}, {"1.2.3", 1.2},
      {"-", 0},          {"- 5", 0}, {"x5", 0},    {"\t4", 4},    {"93.3", 93.3}, {"012B", 12},
      {"05 cont'd", 5},  {"1e400", 0},             // out of range: no number
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.want) << '"' << c.text << '"';
  // Overflow gives 0, not infinity, just as for "1e400" above.
  EXPECT_DOUBLE_EQ(Val(std::string(100000, '9')), 0);  // too large to be a number
  EXPECT_DOUBLE_EQ(Val(std::string(100000, ' ') + "3"), 3);
}

// Blanks around the number are accepted, but trailing text that Val would ignore makes the answer
// false.
TEST(IsNumeric, WholeTextIsANumber) {
  EXPECT_TRUE(IsNumeric(" 12.5 "));
  EXPECT_TRUE(IsNumeric("-3"));
  EXPECT_FALSE(IsNumeric("12.5 m"));
  EXPECT_FALSE(IsNumeric(""));
  EXPECT_FALSE(IsNumeric("abc"));
}

// A half goes to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. Results outside
// the 16-bit range are clamped, not wrapped: 40000 becomes 32767. NaN gives 0.
TEST(CInt, RoundsHalvesToEven) {
  struct Case {
    double v;
    int want;
  } cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},   {3.5, 4},   {-0.5, 0},        {-1.5, -2},
               {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {7, 7},     {32767.4, 32767}, {40000, 32767},
               {-40000, -32768}};
  for (const auto& c : cases) EXPECT_EQ(CInt(c.v), c.want) << c.v;
  EXPECT_EQ(CInt(std::numeric_limits<double>::quiet_NaN()), 0);
  // CLng rounds the same way but clamps at the limits of int.
  EXPECT_EQ(CLng(2.5), 2);
  EXPECT_EQ(CLng(100000.5), 100000);
  EXPECT_EQ(CLng(1e12), std::numeric_limits<int>::max());
}

// Str puts a blank where the minus sign would stand and drops the zero before the point; NumText
// does neither.
TEST(Str, ABlankBeforeANonNegativeNumber) {
  EXPECT_EQ(Str(35), " 35");
  EXPECT_EQ(Str(0), " 0");
  EXPECT_EQ(Str(-2), "-2");
  EXPECT_EQ(Str(0.5), " .5");
  EXPECT_EQ(Str(-0.25), "-.25");
  EXPECT_EQ(Str(12.5), " 12.5");
  EXPECT_EQ(NumText(35), "35");
  EXPECT_EQ(NumText(0.5), "0.5");
  EXPECT_EQ(NumText(-0.25), "-0.25");
}

// Halves round away from zero here, unlike CInt: 2.5 gives "003". Rounding must follow the decimal
// digits, since 1.15 is stored slightly below 1.15 and still has to give "1.2". Zeros in the
// pattern set a minimum width and never cut digits, and a value that rounds to zero loses its
// minus sign.
TEST(Format, EveryPattern) {
  struct Case {
    double v;
    const char* pattern;
    const char* want;
  } cases[] = {
      {7, "000", "007"},          {1234, "000", "1234"},       {0, "000", "000"},
      {2.5, "000", "003"},        {2.4, "000", "002"},         {-5, "000", "-005"},
      {5, "00", "05"},            {12, "00", "12"},            {123, "00", "123"},
      {9.5, "00", "10"},          {5, "0.0", "5.0"},           {0.05, "0.0", "0.1"},
      {0.25, "0.0", "0.3"},       {-0.25, "0.0", "-0.3"},      {1.15, "0.0", "1.2"},
      {-0.04, "0.0", "0.0"},      {0.04, "0.0", "0.0"},        {99.96, "0.0", "100.0"},
      {1.234567, "0.00000", "1.23457"},                        {0, "0.00000", "0.00000"},
      {503.25, "##0.0", "503.3"}, {0.04, "##0.0", "0.0"},      {5, "##0.0", "5.0"},
      {3.14159, "#0.000", "3.142"},                            {0.0005, "#0.000", "0.001"},
      {12.345, "#0.00", "12.35"}, {-1.005, "#0.00", "-1.01"},  {0.5, "#0.00", "0.50"},
      {5.5, "00.0000", "05.5000"},                             {123.45678, "00.0000", "123.4568"},
      {5.5, "00.000", "05.500"},  {34.2314, "00.000", "34.231"}, {-1.5, "00.000", "-01.500"},
      {0, "00.000", "00.000"},    {5.55, "00.0", "05.6"},      {33.96, "00.0", "34.0"},
      {1e20, "0.0", "100000000000000000000.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.v, c.pattern), c.want) << c.v << " \"" << c.pattern << '"';
  EXPECT_EQ(Format(std::numeric_limits<double>::infinity(), "0.0"), "0.0");
  // The text's leading number is formatted: 12.5 rounds to 013, and text without a number counts
  // as 0.
  EXPECT_EQ(FormatText(" 12.5 m", "000"), "013");
  EXPECT_EQ(FormatText("abc", "00.000"), "00.000");
}

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return DateTime::FromCivil(y, mo, d, h, mi, s); }

// MM means minutes after HH, while MMM is the month name. A lone y is the day of the year: 181
// days up to the end of June plus 5 gives 186. Named formats ignore case.
TEST(FormatDate, Patterns) {
  DateTime t = At(2007, 7, 5, 15, 20, 10);
  struct Case {
    DateTime t;
    const char* pattern;
    const char* want;
  } cases[] = {
      {t, "DD-MMM-YYYY", "05-Jul-2007"},
      {t, "HH:MM:SS", "15:20:10"},
      {t, "DD-MMM-YYYY HH:MM:SS", "05-Jul-2007 15:20:10"},
      {t, "y", "186"},
      {At(2007, 1, 1), "y", "1"},
      {At(2008, 12, 31), "y", "366"},
      {At(2007, 12, 31), "y", "365"},
      {t, "Short Time", "15:20"},
      {t, "long time", "15:20:10"},
      {At(2007, 7, 5, 3, 4, 5), "long time", "03:04:05"},
      {At(1969, 12, 31, 23, 59, 59), "DD-MMM-YYYY HH:MM:SS", "31-Dec-1969 23:59:59"},
      {At(2000, 2, 29, 0, 0, 0), "DD-MMM-YYYY", "29-Feb-2000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDate(c.t, c.pattern), c.want) << c.pattern;
}

// Slashed dates are read month first, and the two-digit year 07 means 2007.
TEST(ParseDateTime, TheTextsTheFilesUse) {
  DateTime want = At(2007, 7, 5, 15, 20, 10);
  for (const char* text : {"Jul 05 2007 15:20:10", "Jul  5 2007  15:20:10", "jul 05 2007 15:20:10",
                           "07/05/2007 15:20:10", "7/5/2007 15:20:10", "05-Jul-2007 15:20:10",
                           "2007-07-05 15:20:10", "07/05/07 15:20:10", "07/05/2007 3:20:10 PM",
                           "  05 Jul 2007 15:20:10  "}) {
    auto t = ParseDateTime(text);
    // ASSERT leaves the test on failure, so the empty optional is not dereferenced below.
    ASSERT_TRUE(t.has_value()) << text;
    EXPECT_EQ(*t, want) << text;
  }
  EXPECT_EQ(ParseDateTime("05-Jul-2007"), At(2007, 7, 5));
  // Twelve AM is hour 0.
  EXPECT_EQ(ParseDateTime("07/05/2007 12:10:00 AM"), At(2007, 7, 5, 0, 10, 0));
  EXPECT_EQ(ParseDateTime("Jul 05 2007 15:20"), At(2007, 7, 5, 15, 20, 0));
  // Impossible dates are refused, not rolled over, and 13/01/2007 is not retried as day first.
  for (const char* bad : {"", "   ", "abc", "Feb 30 2007", "13/01/2007", "Jul 05 2007 25:00:00",
                          "05-Jul-2007 15:61:00", "05-Jux-2007", "Jul 05 2007 15:20:10 XM", "1/2",
                          "99999999/1/1"}) {
    EXPECT_FALSE(ParseDateTime(bad).has_value()) << bad;
  }
  EXPECT_FALSE(ParseDateTime(std::string(100000, '1')).has_value());
  EXPECT_FALSE(ParseDateTime(std::string(100000, ' ')).has_value());
}

// The result is seconds since midnight; hours and minutes are required, seconds may be left out.
TEST(ParseTimeOfDay, HoursMinutesSeconds) {
  EXPECT_EQ(ParseTimeOfDay("15:20:10"), 15 * 3600 + 20 * 60 + 10);
  EXPECT_EQ(ParseTimeOfDay("15:20"), 15 * 3600 + 20 * 60);
  EXPECT_FALSE(ParseTimeOfDay("15").has_value());
  EXPECT_FALSE(ParseTimeOfDay("24:00:00").has_value());
  EXPECT_FALSE(ParseTimeOfDay("1:2:3:4").has_value());
}

TEST(DateTime, CalendarParts) {
  DateTime t = At(2008, 2, 29, 23, 59, 59);
  EXPECT_EQ(t.Year(), 2008);
  EXPECT_EQ(t.Month(), 2);
  EXPECT_EQ(t.Day(), 29);
  EXPECT_EQ(t.DayOfYear(), 60);
  // One second carries through minute, hour, day and month, passing the leap day.
  DateTime next = t.AddSeconds(1);
  EXPECT_EQ(FormatDate(next, "DD-MMM-YYYY HH:MM:SS"), "01-Mar-2008 00:00:00");
  EXPECT_EQ(MonthFromAbbrev("jul"), 7);
  EXPECT_EQ(MonthFromAbbrev("DEC"), 12);
  // Only the three-letter form matches; 0 means no such month.
  EXPECT_EQ(MonthFromAbbrev("July"), 0);
  EXPECT_STREQ(MonthAbbrev(13), "");
}

TEST(Text, RuntimeStringHelpers) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");  // only the blank counts
  EXPECT_EQ(LTrim("  a "), "a ");
  EXPECT_EQ(RTrim("  a "), "  a");
  EXPECT_EQ(RemoveBlanks(" 93. 3 "), "93.3");
  // Positions count from 1. A start of 0 acts like 1, and a length past the end is cut to what is
  // there.
  EXPECT_EQ(Mid("Jul 05 2007 15:20:10", 5, 2), "05");
  EXPECT_EQ(Mid("abc", 3), "c");
  EXPECT_EQ(Mid("abc", 4, 2), "");
  EXPECT_EQ(Mid("abc", 0, 1), "a");
  EXPECT_EQ(Mid("abc", 2, 100), "bc");
  EXPECT_EQ(Left("abc", 10), "abc");
  EXPECT_EQ(Left("0701XY", 4), "0701");
  EXPECT_EQ(Right("Jul 05 2007 15:20:10", 8), "15:20:10");
  EXPECT_EQ(Right("ab", 5), "ab");
  EXPECT_EQ(ReplaceAll("a,b,,c", ",", ";"), "a;b;;c");
  // Inserted text is not searched again, otherwise this replacement would never end.
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  // The accented letter is a single byte, E9 to C9 as in Latin-1, not UTF-8.
  EXPECT_EQ(Upper("caf\xE9 prodo"), "CAF\xC9 PRODO");
  EXPECT_TRUE(Contains("2ABC", "ABC"));
  EXPECT_FALSE(Contains("2abc", "ABC"));
}

}  // namespace
}  // namespace vont
