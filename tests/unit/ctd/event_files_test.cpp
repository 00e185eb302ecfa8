/*
 * Checks how event text reaches EventFields, which is numbered from 1, and when UseHdrInfo is set
 * or cleared. The record can come from the at-depth file, from the first line of a cast log, from
 * the event log when that line is a cast header row, or from a navigation file. The tests call the
 * readers directly on small files written under the cruise root.
 */
#include "ctd/event_files.h"
#include "ctd/station_loading.h"
#include "support/ctd_cruise_test.h"

namespace vont::test {
namespace {

TEST(ReadInputValues, CommaQuoteAndLineRules) {
  struct Case {
    std::string bytes;
    std::vector<std::string> want;
  };
  // Five values are asked for and five come back: a line end parts values as a comma does, blanks
  // around a value go, a comma inside quotes stays, and values the text lacks are empty.
  const std::vector<Case> cases = {
      {"a, b ,\"c,d\",e\r\n", {"a", "b", "c,d", "e", ""}},
      {"a,b\r\nc,\"d\" ,e", {"a", "b", "c", "d", "e"}},
      {"", {"", "", "", "", ""}},
      {",,", {"", "", "", "", ""}},
      {"\"unterminated, quote", {"unterminated, quote", "", "", "", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadInputValues(c.bytes, 5), c.want) << c.bytes;
}

class EventFiles : public CruiseTest {};

TEST_F(EventFiles, AtDepthFileAtStart) {
  Context& cx = Ready();
  ReadAtDepthFile(cx, cx.state.AtDepthFile);
  EXPECT_TRUE(cx.state.UseHdrInfo);
  root.Write("q/codes/0701/events/0701CTDATDEPTH.csv",
            "0701,186.152010,93.3,26.7,NH,1,05-Jul-2007,07:20:10,32.83539,-117.34093,CTD,CTD AT DEPTH,,,"
            "05-Jul-2007,15:20:10,x,1\r\n");
  ReadAtDepthFile(cx, cx.state.AtDepthFile);
  EXPECT_FALSE(cx.state.UseHdrInfo);
  EXPECT_EQ(cx.state.EventFields[3], "93.3");
  // This reader keeps the blanks inside a value, while SplitEventLine below turns the same text
  // into CTDATDEPTH.
  EXPECT_EQ(cx.state.EventFields[12], "CTD AT DEPTH");
  EXPECT_EQ(cx.state.EventFields[15], "05-Jul-2007");
  EXPECT_EQ(cx.state.EventFields[16], "");  // only 15 values are read
}

TEST_F(EventFiles, SplitEventLineFields) {
  struct Case {
    std::string line;
    std::vector<std::pair<int, std::string>> fields;
    bool message;
  };
  std::string twenty = "f1";
  for (int i = 2; i <= 20; ++i) twenty += ",f" + std::to_string(i);
  const std::vector<Case> cases = {
      {"0701,,93.3, 26.7,,,05-Jul-2007,07:20:10,32.83538,-117.34093,CTD,CTD AT DEPTH,,,05-Jul-2007,15:20:10,"
       "STATION TYPE: ROS, 1",
       {{1, "0701"}, {2, ""}, {3, "93.3"}, {4, "26.7"}, {7, "05-Jul-2007"}, {10, "-117.34093"},
        {12, "CTDATDEPTH"}, {17, "STATIONTYPE:ROS"}, {18, "1"}, {19, ""}},
       false},
      {twenty, {{20, "f20"}}, false},
      {twenty + ",f21", {{20, "f20"}, {1, "f1"}}, true},  // the twentieth comma
      {twenty + ",f21,f22", {{20, "f20"}, {1, "f1"}}, true},
      {"a,", {{1, ""}}, false},  // shorter than 3: nothing
  };
  Context& cx = Ready();
  for (const auto& c : cases) {
    // Cleared for each case, so a value left by the case before cannot satisfy a check.
    for (auto& f : cx.state.EventFields) f.clear();
    prompter.asked.clear();
    // Set beforehand so that the check after the call shows that splitting an event line clears
    // it.
    cx.state.UseHdrInfo = true;
    std::string line = c.line;
    SplitEventLine(cx, line);
    EXPECT_FALSE(cx.state.UseHdrInfo);
    for (const auto& [k, v] : c.fields) EXPECT_EQ(cx.state.EventFields[std::size_t(k)], v) << c.line << " " << k;
    EXPECT_EQ(prompter.Saw("More that 20 events fields!  Too Many..."), c.message) << c.line;
  }
}

TEST_F(EventFiles, CastHeaderRowTakesTheLastCtdEventOfTheLog) {
  Context& cx = Ready();
  // A line that starts with row number 0 is the cast header row, not an event line. With no event
  // log to turn to, the line and the fields stay as they were and the flag is set.
  std::string line = " 0,Jul 05 2007 07:05:12,32 50.12 N";
  SplitEventLine(cx, line);  // no event log
  EXPECT_TRUE(cx.state.UseHdrInfo);
  EXPECT_EQ(cx.state.EventFields[1], "");
  EXPECT_EQ(line, " 0,Jul 05 2007 07:05:12,32 50.12 N");

  root.Write("q/codes/0701/events/0701events.csv",
            "0701,186.1,93.3,26.7,NH,1,05-Jul-2007,07:20:10,32.8,-117.3,CTD,CTD AT DEPTH\r\n"
            "0701,186.2,93.3,28.0,NH,1,05-Jul-2007,11:02:40,32.9,-117.4,CTD,CTD AT DEPTH\r\n"
            "0701,186.3,93.3,30.0,NH,1,05-Jul-2007,12:00:00,32.9,-117.5,NET,ctd not here\r\n");
  cx.state.EventPath = "Q:\\CODES\\0701\\EVENTS\\";
  // The last line of the log is a NET event, and its lower-case ctd does not count, so the second
  // line, 186.2, is taken. The caller's line is replaced by that event line.
  SplitEventLine(cx, line);
  EXPECT_TRUE(cx.state.UseHdrInfo);
  EXPECT_EQ(cx.state.EventFields[2], "186.2");
  EXPECT_EQ(cx.state.EventFields[4], "28.0");
  EXPECT_EQ(line.substr(0, 10), "0701,186.2");
}

TEST_F(EventFiles, FindAtDepthSource) {
  Context& cx = Ready();
  cx.state.OrderOccStr = "001";
  // A wrong folder to begin with, to show that the search sets the path itself.
  cx.state.EventPath = "elsewhere";
  cx.state.UseHdrInfo = true;
  FindAtDepthSource(cx);
  EXPECT_EQ(cx.state.EventPath, "Q:\\CODES\\0701\\events\\");
  EXPECT_TRUE(cx.state.UseHdrInfo);
  EXPECT_EQ(cx.state.EventFields[7], "07:20:10");  // from 0701001.NAV
  // One value is enough: once the at-depth file exists it is the source, and the navigation file
  // no longer fills the time in field 7.
  root.Write("q/codes/0701/events/0701CTDATDEPTH.csv", "0701\r\n");
  for (auto& f : cx.state.EventFields) f.clear();
  FindAtDepthSource(cx);
  EXPECT_FALSE(cx.state.UseHdrInfo);
  EXPECT_EQ(cx.state.EventFields[7], "");
}

}  // namespace
}  // namespace vont::test
