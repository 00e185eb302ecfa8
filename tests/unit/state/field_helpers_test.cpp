/*
 * Checks the helpers that pad text, split delimited lines, convert time stamps and build event
 * numbers, mostly from tables of cases. The helpers write their results into arguments passed to
 * them, so the tests preset those arguments with marker values such as "keep", "old" or -1 to show
 * which parts were written and which were left alone. A RecordingPrompter catches the message
 * given when a line has too many fields, and a fixed Clock makes the event times repeatable.
 */
#include <gtest/gtest.h>

#include "state/field_helpers.h"
#include "state/string_table.h"
#include "support/test_support.h"

namespace vont {
namespace {

using testing::RecordingPrompter;

TEST(PadField, PadsToTheWidthAndNeverCuts) {
  // The fill "S" stands for a blank and "0" for a zero: PST padded on the right to width 5 gains
  // two blanks. A lower-case s is no known fill and leaves the text as it was.
  struct Case {
    std::string text;
    int width;
    std::string side, fill, want;
  } cases[] = {
      {"7", 3, "L", "0", "007"},
      {"PST", 5, "R", "S", "PST  "},
      {"12345", 3, "L", "0", "12345"},
      {"abc", 3, "L", "0", "abc"},      // width equal to the length
      {"abc", 3, "R", "S", "abc"},
      {"7", 3, "", "0", "007"},         // an empty side counts as left
      {"7", 3, "l", "S", "  7"},        // the side in either case
      {"7", 3, "r", "0", "700"},
      {"7", 4, "R", "", "7   "},        // on the right an empty or blank fill gives blanks
      {"7", 4, "R", " ", "7   "},
      {"7", 4, "L", "", "7"},           // on the left it gives nothing
      {"7", 4, "L", "s", "7"},          // the fill is compared as given
      {"7", 4, "R", "s", "7"},
      {"", 2, "L", "0", "00"},
      {"x", 0, "L", "0", "x"},
      {"x", -5, "R", "S", "x"},
      {"x", 3, "X", "0", "x"},          // no such side
  };
  for (const auto& c : cases) {
    std::string t = c.text;
    PadField(t, c.width, c.side, c.fill);
    EXPECT_EQ(t, c.want) << '"' << c.text << "\" " << c.width << " \"" << c.side << "\" \"" << c.fill << '"';
  }
}

TEST(PadField, TheNumberZeroFillsWithZeros) {
  std::string a = "5", b = "5";
  // The fill here is the number 0, not the text "0", and pads in the same way.
  PadField(a, 2, "L", 0);
  PadField(b, 3, "R", 0);
  EXPECT_EQ(a, "05");
  EXPECT_EQ(b, "500");
}

struct CsvCase {
  // Also used as the last part of the test's name, so it must be unique and free of blanks and
  // punctuation.
  const char* name;
  std::string line;
  std::vector<std::string> want;  // cells 0.. of the row after the split; the rest stay as preset
};

class SplitCsv : public ::testing::TestWithParam<CsvCase> {};

TEST_P(SplitCsv, SplitsIntoTheRow) {
  const CsvCase& c = GetParam();
  RecordingPrompter p;
  StringTable t(3, 36);
  // The preset shows which cells the split wrote. Cell 0 is cleared afterwards because the first
  // field is appended to what it holds; with "keep" in place, 01 would become keep01.
  for (int col = 0; col < 36; ++col) t.Set(1, col, "keep");
  t.Set(1, 0, "");
  SplitCsvToRow(c.line, t, 1, p);
  for (std::size_t i = 0; i < c.want.size(); ++i) EXPECT_EQ(t.Get(1, int(i)), c.want[i]) << "field " << i;
  for (int col = int(c.want.size()); col < 36; ++col) EXPECT_EQ(t.Get(1, col), "keep") << "field " << col;
  EXPECT_TRUE(p.asked.empty());
  EXPECT_EQ(t.Get(0, 0), "");
  EXPECT_EQ(t.Get(2, 0), "");
}

// A line shorter than three characters without its outer blanks changes nothing: "  a,  " counts
// as "a,", so cell 0 keeps its preset empty text. A field is stripped when a comma ends it. The
// last field has no such comma and keeps its leading blanks, while blanks at the end of the line
// are dropped.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitCsv,
    ::testing::Values(
        CsvCase{"BlanksAroundFields", "01, 02 ,x", {"01", "02", "x"}},
        CsvCase{"EmptyField", "a,,b", {"a", "", "b"}},
        CsvCase{"TwoCharactersChangeNothing", ",,", {""}},
        CsvCase{"ShortAfterStripping", "  a,  ", {""}},
        CsvCase{"ThreeCommasFourEmptyFields", ",,,", {"", "", "", ""}},
        CsvCase{"LeadingBlanksStrippedAtTheComma", "  a, b  ", {"a", " b"}},
        CsvCase{"LeadingBlanksKeptWithoutComma", "  abc  ", {"  abc"}},
        CsvCase{"LastFieldNotStripped", "a,b , c", {"a", "b", " c"}},
        CsvCase{"CastLogRow", "Jul 05 2007 15:20:10,32 50.12 N,117 20.45 W,  503.2",
                {"Jul 05 2007 15:20:10", "32 50.12 N", "117 20.45 W", "  503.2"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SplitCsvToRow, TheFirstFieldIsAppendedToTheCell) {
  RecordingPrompter p;
  StringTable t(2, 33);
  t.Set(0, 0, "X");
  SplitCsvToRow("1,2,3", t, 0, p);
  EXPECT_EQ(t.Row(0)[0], "X1");
  EXPECT_EQ(t.Get(0, 2), "3");
  t.Set(1, 0, " Y");
  SplitCsvToRow("  1 ,2", t, 1, p);
  EXPECT_EQ(t.Get(1, 0), "Y  1");  // the whole cell is stripped when the field ends
}

TEST(SplitCsvToRow, ThirtyThreeFieldsFitAndTheThirtyFourthIsRefused) {
  // Each field holds its own column number, so a field that lands in the wrong cell shows at once.
  auto line = [](int fields) {
    std::string s;
    for (int i = 0; i < fields; ++i) s += (i ? "," : "") + std::to_string(i);
    return s;
  };
  RecordingPrompter p;
  StringTable t(1, 40);
  SplitCsvToRow(line(33), t, 0, p);
  EXPECT_TRUE(p.asked.empty());
  EXPECT_EQ(t.Get(0, 32), "32");

  StringTable u(1, 40);
  // The table has 40 columns, so the limit of 33 fields belongs to the function and not to the
  // table. Columns 0 to 32 are kept, and the comma before the 34th field brings one message and
  // ends the split.
  SplitCsvToRow(line(36), u, 0, p);
  ASSERT_EQ(p.Texts(), std::vector<std::string>{"Cannot have commas in the initials box"});
  EXPECT_EQ(p.asked[0].buttons, Buttons::OK);
  EXPECT_EQ(u.Get(0, 32), "32");
  EXPECT_EQ(u.Get(0, 33), "");
}

TEST(SplitCsvToRow, OversizedInputStaysInsideTheTable) {
  RecordingPrompter p;
  StringTable small(1, 4);
  // Fields beyond the last column are dropped without a message. All calls in this test share p,
  // so the single message counted at the end also shows that the first three calls gave none.
  SplitCsvToRow("a,b,c,d,e,f,g,h", small, 0, p);
  EXPECT_EQ(small.Row(0), (std::vector<std::string>{"a", "b", "c", "d"}));
  SplitCsvToRow("a,b,c", small, 7, p);  // a row the table does not have
  std::string huge(100000, 'x');
  StringTable t(1, 36);
  SplitCsvToRow(huge + "," + huge, t, 0, p);
  EXPECT_EQ(t.Get(0, 1).size(), 100000u);
  std::string commas(100000, ',');
  StringTable c(1, 36);
  SplitCsvToRow(commas, c, 0, p);
  EXPECT_EQ(p.Texts().size(), 1u);  // one message, at the comma that would open field 33
}

TEST(SplitFields, SplitsStripsAndStopsAtTheMaximum) {
  // The result has max + 1 entries whatever the vector held before: with max 5, its eight old
  // entries become six, the unused ones empty. Reaching the maximum is no error; one field more
  // is, so 1;2;3 with max 2 keeps 1 and 2 and gives the message.
  struct Case {
    std::string text;
    char sep;
    int max;
    std::vector<std::string> want;
    bool message;
  } cases[] = {
      {"a,b,c", ',', 5, {"a", "b", "c", "", "", ""}, false},
      {" a , b , c ", ',', 3, {"a", "b", " c ", ""}, false},
      {"a,b,c,d,e,f", ',', 5, {"a", "b", "c", "d", "e", ""}, true},
      {"a,b,c,d,e", ',', 5, {"a", "b", "c", "d", "e", ""}, false},
      {"1;2;3", ';', 2, {"1", "2", ""}, true},
      {"a,", ',', 3, {"", "", "", ""}, false},  // shorter than 3: nothing
      {"", ',', 1, {"", ""}, false},
      {"32 50.12 N", ' ', 4, {"32", "50.12", "N", "", ""}, false},
  };
  for (const auto& c : cases) {
    RecordingPrompter p;
    std::vector<std::string> fields = {"old", "old", "old", "old", "old", "old", "old", "old"};
    SplitFields(c.text, fields, c.sep, c.max, p);
    EXPECT_EQ(fields, c.want) << c.text;
    if (c.message) {
      ASSERT_EQ(p.asked.size(), 1u) << c.text;
      EXPECT_EQ(p.asked[0].text, "Too many fields for routine... Max allowed for this is  " + std::to_string(c.max));
    } else {
      EXPECT_TRUE(p.asked.empty()) << c.text;
    }
  }
}

TEST(SplitFields, HugeInputKeepsWhatFits) {
  RecordingPrompter p;
  std::vector<std::string> fields;
  SplitFields(std::string(100000, ','), fields, ',', 20, p);
  EXPECT_EQ(fields.size(), 21u);
  EXPECT_EQ(p.asked.size(), 1u);
  // Even a negative maximum leaves one entry in the vector.
  SplitFields("a,b,c", fields, ',', -1, p);  // a nonsense maximum
  EXPECT_EQ(fields.size(), 1u);
}

DateTime At(int y, int mo, int d, int h, int mi, int s) { return DateTime::FromCivil(y, mo, d, h, mi, s); }

// The offset is eight hours all year, also in July. The extra seconds are added first; then, from
// second 30 on, the minute goes up by one while the seconds stay. So 16:20:00 with 90 becomes
// 16:21:30, then 16:22:30, and 00:22:30 UTC on the next day. The minute returned is the one in the
// stamp, and extra seconds that are not a number count as 0.
TEST(TimeStamps, LocalToUtcAndBack) {
  struct Case {
    DateTime in;
    std::string seconds;
    bool toUtc;
    std::string stamp;
    int minute;
  } cases[] = {
      {At(2007, 7, 5, 16, 59, 40), "", true, "06-Jul-2007 01:00:40", 0},
      {At(2007, 7, 5, 16, 20, 29), "", true, "06-Jul-2007 00:20:29", 20},
      {At(2007, 7, 5, 16, 20, 29), "1", true, "06-Jul-2007 00:21:30", 21},
      {At(2007, 7, 5, 16, 20, 0), "90", true, "06-Jul-2007 00:22:30", 22},
      {At(2007, 12, 31, 15, 59, 30), "", true, "01-Jan-2008 00:00:30", 0},
      {At(2008, 2, 28, 16, 10, 0), "", true, "29-Feb-2008 00:10:00", 10},
      {At(2007, 7, 6, 1, 0, 40), "", false, "05-Jul-2007 17:01:40", 1},
      {At(2007, 7, 6, 7, 59, 10), "", false, "05-Jul-2007 23:59:10", 59},
      {At(2007, 1, 1, 3, 15, 0), "", false, "31-Dec-2006 19:15:00", 15},
      {At(2007, 3, 1, 7, 59, 45), "", false, "01-Mar-2007 00:00:45", 0},
      {At(2007, 7, 5, 16, 0, 0), "abc", true, "06-Jul-2007 00:00:00", 0},
  };
  for (const auto& c : cases) {
    std::string stamp = "old";
    int minute = -1;
    DateTime in = c.in;
    // The two functions take the time and the stamp in opposite order.
    if (c.toUtc) PstToUtcStamp(in, stamp, minute, c.seconds);
    else UtcToPstStamp(stamp, in, minute, c.seconds);
    EXPECT_EQ(stamp, c.stamp) << FormatDate(c.in, "DD-MMM-YYYY HH:MM:SS");
    EXPECT_EQ(minute, c.minute) << FormatDate(c.in, "DD-MMM-YYYY HH:MM:SS");
    EXPECT_EQ(in, c.in);
  }
}

TEST(MakeEventNumber, DayOfTheDateAndTimeOfTheClock) {
  // The number is the day of the year in three digits, a point, and the clock's HHMMSS. 14
  // February is 31 + 14 = 045, 19 July 2007 is 181 + 19 = 200, and the last day of the leap year
  // 2008 is 366.
  struct Case {
    DateTime date;
    DateTime clock;
    std::string number, time;
  } cases[] = {
      {At(2007, 1, 5, 0, 0, 0), At(2007, 1, 5, 9, 3, 7), "005.090307", "090307"},
      {At(2007, 1, 5, 23, 59, 59), At(2015, 7, 16, 14, 32, 5), "005.143205", "143205"},  // the time is the clock's
      {At(2007, 2, 14, 12, 0, 0), At(2007, 2, 14, 0, 0, 0), "045.000000", "000000"},
      {At(2007, 7, 19, 12, 0, 0), At(2007, 7, 19, 23, 59, 59), "200.235959", "235959"},
      {At(2008, 12, 31, 12, 0, 0), At(2008, 12, 31, 1, 2, 3), "366.010203", "010203"},
  };
  for (const auto& c : cases) {
    Clock clock;
    clock.Fix(c.clock.seconds);
    std::string number, time;
    MakeEventNumber(c.date, number, time, clock);
    EXPECT_EQ(number, c.number);
    EXPECT_EQ(time, c.time);
  }
}

}  // namespace
}  // namespace vont
