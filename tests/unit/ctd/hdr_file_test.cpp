#include <fstream>

#include "ctd/hdr_file.h"
#include "support/ctd_cruise_test.h"
#include "platform/file_system.h"

namespace vont::test {
namespace {

std::vector<std::string> RealHeader(const std::string& name) {
  FileSystem fs(DriveMap::WithRoot("/"));
  auto lines = fs.ReadLines(std::string(VONT_REALDATA) + "/" + name);
  EXPECT_TRUE(lines.has_value()) << name;
  return lines.value_or(std::vector<std::string>{});
}

struct HdrCase {
  const char* what;
  std::vector<std::string> lines;
  std::vector<std::pair<int, std::string>> fields;  // cast header field -> value
  std::string line, station, castType, cast;        // EventFields(2), (3), (15), (16)
};

TEST(ParseHdrLines, KeywordLines) {
  const std::vector<HdrCase> cases = {
      {"cast type after a colon and a blank",
       {"* first", "** Cast Type: ROS"}, {{1, " 0"}, {12, "ROS"}}, "", "", "ROS", ""},
      {"station split into survey line and station",
       {"* first", "** Station: 93.3 26.7"}, {{9, "93.3 26.7"}}, "93.3", "26.7", "", ""},
      {"station of unequal parts", {"x", "** Station:  80 60.0 "}, {{9, "80 60.0"}}, "80", "60.0", "", ""},
      {"station without a blank gives both", {"x", "** Station: 50"}, {{9, "50"}}, "50", "50", "", ""},
      {"keyword case does not matter, the value keeps its case",
       {"x", "** cruise:  0701 Rr  ", "** OPERATOR: jd", "** cast: 2"},
       {{8, "0701 Rr"}, {11, "jd"}, {10, "2"}}, "", "", "", "2"},
      {"a ship line naming no known vessel", {"x", "** Ship: Sea Wanderer"}, {{6, ""}, {7, ""}}, "", "", "", ""},
      {"a known vessel", {"x", "** Ship: roger revelle"}, {{6, "R/V Roger Revelle"}, {7, "RR"}}, "", "", "", ""},
      {"the last UTC line wins",
       {"x", "* NMEA UTC (Time) = Jul 05 2007  15:05:10", "* System UTC = Jul 05 2007 15:05:12"},
       {{5, "Jul 05 2007 15:05:12"}}, "", "", "", ""},
      {"the first line is never examined", {"** Cast Type: CTD", "** Operator: MS"},
       {{12, ""}, {11, "MS"}}, "", "", "", ""},
      {"a keyword line without its mark gives an empty value", {"x", "* System UpLoad Time Jul 05"},
       {{2, ""}}, "", "", "", ""},
  };
  for (const auto& c : cases) {
    ProgramState st;
    StringTable t(27, 25);
    ParseHdrLines(st, c.lines, static_cast<int>(c.lines.size()) - 1, t);
    for (const auto& [k, v] : c.fields) EXPECT_EQ(t.Get(0, k), v) << c.what << " field " << k;
    EXPECT_EQ(st.EventFields[2], c.line) << c.what;
    EXPECT_EQ(st.EventFields[3], c.station) << c.what;
    EXPECT_EQ(st.EventFields[15], c.castType) << c.what;
    EXPECT_EQ(st.EventFields[16], c.cast) << c.what;
    for (int k = 13; k <= 24; ++k) EXPECT_EQ(t.Get(0, k), "") << c.what;
  }
}

TEST(ParseHdrLines, RealHeaders) {
  struct Want {
    const char* file;
    std::vector<std::string> row;  // fields 1..12
    std::string station;
  };
  const std::vector<Want> wants = {
      {"km1312_s51_c01_ctd059.hdr",
       {" 0", "Jul 27 2013 16:28:36", "33 31.02 N", "118 40.03 W", "Jul 27 2013 16:28:36", "R/V Kilo Moana", "KM",
        "", "50", "", "MS", ""},
       "50"},
      {"MI18MHDR.hdr",
       {" 0", "Jun 23 2016 13:51:30", "42 43.96 N", "086 59.93 W", "Jun 23 2016 18:51:30", "", "", "", "", "", "",
        ""},
       ""},
  };
  for (const auto& w : wants) {
    auto lines = RealHeader(w.file);
    ProgramState st;
    StringTable t(27, 25);
    ParseHdrLines(st, lines, static_cast<int>(lines.size()) - 1, t);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(t.Get(0, k), w.row[std::size_t(k - 1)]) << w.file << " field " << k;
    EXPECT_EQ(st.EventFields[2], w.station) << w.file;
    EXPECT_EQ(st.EventFields[3], w.station) << w.file;
    EXPECT_EQ(st.CastTimeLocal, w.row[1]) << w.file;
  }
}

TEST(ParseHdrLines, LastIndexBoundsTheLines) {
  ProgramState st;
  StringTable t(27, 25);
  std::vector<std::string> lines = {"x", "** Operator: A", "** Cast Type: ROS"};
  ParseHdrLines(st, lines, 1, t);
  EXPECT_EQ(t.Get(0, 11), "A");
  EXPECT_EQ(t.Get(0, 12), "");
  ParseHdrLines(st, lines, 99, t);  // an index past the list reads what there is
  EXPECT_EQ(t.Get(0, 12), "ROS");
}

class HdrTimes : public CruiseTest {};

TEST_F(HdrTimes, RealHeadersGiveStartTimesAndPosition) {
  struct Want {
    const char* file;
    std::string local, utc, lat, lon;
  };
  const std::vector<Want> wants = {
      {"km1312_s51_c01_ctd059.hdr", "27-Jul-2013 16:28:36", "27-Jul-2013 16:28:19", "33 31.02 N", "118 40.03 W"},
      {"MI18MHDR.hdr", "23-Jun-2016 13:51:30", "23-Jun-2016 18:51:28", "42 43.96 N", "086 59.93 W"},
  };
  Context& cx = Ready();
  for (const auto& w : wants) {
    std::filesystem::copy_file(std::filesystem::path(VONT_REALDATA) / w.file, root / "q/codes/0701/CTD/real.hdr",
                               std::filesystem::copy_options::overwrite_existing);
    cx.state.UseHdrInfo = true;
    ReadHdrTimes(cx, "Q:\\CODES\\0701\\CTD\\REAL.HDR");
    EXPECT_EQ(cx.state.CastTimeLocal, w.local) << w.file;
    EXPECT_EQ(cx.state.CastTable.Row(1), (std::vector<std::string>{"", w.local, w.utc, w.lat, w.lon})) << w.file;
    EXPECT_EQ(cx.main().LatitudeBox().text, w.lat);
    EXPECT_EQ(cx.main().LongitudeBox().text, w.lon);
  }
}

TEST_F(HdrTimes, UploadAloneGivesTheUtcStampRoundedToTheMinute) {
  Context& cx = Ready();
  root.Write("q/codes/0701/mrk/0701020.hdr", "* h\r\n* System UpLoad Time = Jul 05 2007 16:59:40\r\n");
  cx.state.UseHdrInfo = false;
  cx.main().LatitudeBox().text = "keep";
  ReadHdrTimes(cx, "Q:\\CODES\\0701\\CTD\\0701020.HDR");  // only under MRK
  EXPECT_EQ(cx.state.CastTable.Get(1, 1), "05-Jul-2007 16:59:40");
  EXPECT_EQ(cx.state.CastTable.Get(1, 2), "06-Jul-2007 01:00:40");
  EXPECT_EQ(cx.main().LatitudeBox().text, "keep");  // boxes only with UseHdrInfo
}

// The start of the cast is the header's own: times an earlier station left behind (its first
// mark, its navigation file) never stand in for a time line the header lacks.
TEST_F(HdrTimes, RowOneTakesOnlyTheHeadersOwnTimes) {
  struct Case {
    const char* header;
    const char* local;
    const char* utc;
  } cases[] = {
      {"* h\r\n* NMEA UTC (Time) = Jul 05 2007 23:20:10\r\n", "", "05-Jul-2007 23:20:10"},
      {"* h\r\n* NMEA Latitude = 32 27.77 N\r\n", "", ""},
      {"* h\r\n* System UpLoad Time = Jul 05 2007 16:59:40\r\n", "05-Jul-2007 16:59:40", "06-Jul-2007 01:00:40"},
  };
  Context& cx = Ready();
  for (const Case& c : cases) {
    root.Write("q/codes/0701/CTD/0701020.hdr", c.header);
    cx.state.CastTimeLocal = "04-Jul-2007 09:10:11";
    cx.state.CastTimeUtc = DateTime::FromCivil(2007, 7, 4, 17, 10, 11);
    ReadHdrTimes(cx, "Q:\\CODES\\0701\\CTD\\0701020.HDR");
    EXPECT_EQ(cx.state.CastTable.Get(1, 1), c.local) << c.header;
    EXPECT_EQ(cx.state.CastTable.Get(1, 2), c.utc) << c.header;
  }
}

TEST_F(HdrTimes, MrkFallbackInADataFolderUnderACtdFolder) {
  // Only the cast folder is swapped for MRK, not a folder of the same name above the cruise.
  Context& cx = Ready();
  root.Write("q/ctd/0701/mrk/0701020.hdr", "* h\r\n* System UpLoad Time = Jul 05 2007 16:59:40\r\n");
  ReadHdrTimes(cx, "Q:\\CTD\\0701\\CTD\\0701020.HDR");
  EXPECT_EQ(cx.state.CastTable.Get(1, 1), "05-Jul-2007 16:59:40");
}

TEST_F(HdrTimes, MissingEverywhereChangesNothing) {
  Context& cx = Ready();
  cx.state.CastTimeLocal = "before";
  cx.state.CastTable.Set(1, 3, "lat");
  ReadHdrTimes(cx, "Q:\\CODES\\0701\\CTD\\0701099.HDR");
  EXPECT_EQ(cx.state.CastTimeLocal, "before");
  EXPECT_EQ(cx.state.CastTable.Get(1, 3), "lat");
}

class NavFile : public CruiseTest {};

TEST_F(NavFile, SecondLineGivesStartAndPosition) {
  struct Case {
    std::string second;
    std::string lat, lon, utcDate, utcTime, localDate, localTime;
    bool tooMany;
  };
  const std::vector<Case> cases = {
      {"07/05/2007 15:20:10, 32 50.1234, 117 20.4560", "32.83538", "117.34093", "05-Jul-2007", "15:20:10",
       "05-Jul-2007", "07:20:10", false},
      {"07/05/2007 15:20:40, 32 50.1234, 117 20.4560, 0.3, 271", "32.83538", "117.34093", "05-Jul-2007", "15:20:40",
       "05-Jul-2007", "07:21:40", false},
      {"Jul 05 2007 03:10:00,  33 07.5000, 118 00.0000", "33.12500", "118.00000", "05-Jul-2007", "03:10:00",
       "04-Jul-2007", "19:10:00", false},
      {"07/05/2007 15:20:10, 32 50.1234, 117 20.4560, 1, 2, 3", "32.83538", "117.34093", "05-Jul-2007", "15:20:10",
       "05-Jul-2007", "07:20:10", true},
  };
  Context& cx = Ready();
  for (const auto& c : cases) {
    root.Write("q/codes/0701/CTD/nav.nav", "Time, Lat, Lon\r\n" + c.second + "\r\n");
    prompter.asked.clear();
    cx.state.UseHdrInfo = true;
    ReadNavFile(cx, "Q:\\CODES\\0701\\CTD\\NAV.NAV");
    const auto& E = cx.state.EventFields;
    EXPECT_EQ(E[8], c.lat) << c.second;
    EXPECT_EQ(E[9], c.lon) << c.second;
    EXPECT_EQ(E[13], c.utcDate) << c.second;
    EXPECT_EQ(E[14], c.utcTime) << c.second;
    EXPECT_EQ(E[6], c.localDate) << c.second;
    EXPECT_EQ(E[7], c.localTime) << c.second;
    EXPECT_EQ(cx.state.CastTimeLocal, c.localDate + " " + c.localTime);
    ASSERT_TRUE(cx.state.CastTimeUtc.has_value());
    EXPECT_EQ(FormatDate(*cx.state.CastTimeUtc, "HH:MM:SS"), c.utcTime);
    EXPECT_EQ(prompter.Saw("Too many fields for routine... Max allowed for this is  5"), c.tooMany) << c.second;
  }
}

TEST_F(NavFile, ActsOnlyWithUseHdrInfoAndReadableInput) {
  Context& cx = Ready();
  root.Write("q/codes/0701/CTD/a.nav", "Time\r\n07/05/2007 15:20:10, 32 50.1234, 117 20.4560\r\n");
  root.Write("q/codes/0701/CTD/b.nav", "Time only one line\r\n");
  root.Write("q/codes/0701/CTD/c.nav", "Time\r\nnot a date, 32 50.1234, 117 20.4560\r\n");
  cx.state.UseHdrInfo = false;
  ReadNavFile(cx, "Q:\\CODES\\0701\\CTD\\a.nav");
  cx.state.UseHdrInfo = true;
  ReadNavFile(cx, "Q:\\CODES\\0701\\CTD\\b.nav");
  ReadNavFile(cx, "Q:\\CODES\\0701\\CTD\\missing.nav");
  EXPECT_EQ(cx.state.EventFields[8], "");
  EXPECT_FALSE(cx.state.CastTimeUtc.has_value());
  ReadNavFile(cx, "Q:\\CODES\\0701\\CTD\\c.nav");
  EXPECT_EQ(cx.state.EventFields[8], "");
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_NE(prompter.asked[0].text.find("Q:\\CODES\\0701\\CTD\\c.nav"), std::string::npos);
}

}  // namespace
}  // namespace vont::test
