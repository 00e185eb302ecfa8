/*
 * Checks how CTD header and navigation files become cast times, positions and station numbers.
 * ParseHdrLines is called directly on lists of lines and fills row 0 of a string table together
 * with EventFields. ReadHdrTimes, ReadNavFile and WriteStaCstEntry instead work on files that a
 * test first puts in the fixture's cruise folder, and their results are read from the shared
 * context, the form boxes or the summary file. Where one time is derived from the other, local and
 * UTC lie eight hours apart, the minute is rounded by the seconds, and the seconds themselves are
 * kept.
 */
#include <fstream>

#include "ctd/hdr_file.h"
#include "outputs/station_writers.h"
#include "support/ctd_cruise_test.h"
#include "platform/file_system.h"

namespace vont::test {
namespace {

// Loads one recorded header as a list of lines. A file that cannot be read fails the test by name
// but does not stop it: the caller goes on with an empty list, so failed field checks for the same
// file follow from that first failure.
std::vector<std::string> RealHeader(const std::string& name) {
  FileSystem fs(DriveMap::WithRoot("/"));
  auto lines = fs.ReadLines(std::string(VONT_REALDATA) + "/" + name);
  EXPECT_TRUE(lines.has_value()) << name;
  return lines.value_or(std::vector<std::string>{});
}

// One table row of the keyword test. Table fields are compared just where a case lists them, while
// the four EventFields texts are compared for every case, so an empty string there is a claim that
// the parser set nothing.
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
      {"an answer is the \"**\" line whose own key names it, in any case and with blanks around it",
       {"x", "** Cruise: EN718", "** Cruise Start Date: 18 June 2024", "**  STATION : 90 53",
        "** Pressure frequency switch pos 2 before station: ", "* FileName = D:\\cruise\\Station: 5", "** Cast #: 01",
        "** cast type: PRODO", "** Cast Type Remarks: none"},
       {{8, "EN718"}, {9, "90 53"}, {10, ""}, {12, "PRODO"}}, "90", "53", "PRODO", ""},
  };
  for (const auto& c : cases) {
    // State and table are new for each case, so a field expected to be empty cannot be filled by
    // the case before.
    ProgramState st;
    StringTable t(27, 25);
    // The third argument is the index of the last line to read, inclusive, hence the size less
    // one.
    ParseHdrLines(st, c.lines, static_cast<int>(c.lines.size()) - 1, t);
    for (const auto& [k, v] : c.fields) EXPECT_EQ(t.Get(0, k), v) << c.what << " field " << k;
    EXPECT_EQ(st.EventFields[2], c.line) << c.what;
    EXPECT_EQ(st.EventFields[3], c.station) << c.what;
    EXPECT_EQ(st.EventFields[15], c.castType) << c.what;
    EXPECT_EQ(st.EventFields[16], c.cast) << c.what;
    // A header answers fields 1 to 12 at most; the rest of row 0 has to stay blank whatever the
    // lines hold.
    for (int k = 13; k <= 24; ++k) EXPECT_EQ(t.Get(0, k), "") << c.what;
  }
}

// Real headers as their cruises wrote them. Each answer is the one whose own key names it:
// "** Cruise Start Date:" after "** Cruise:" is not the cruise, "** Pressure frequency switch pos 2
// before station:" after "** Station:" is not the station, "** Cast #:" is no Cast answer.
TEST(ParseHdrLines, RealHeaders) {
  // The row holds the raw texts as the parser stores them, including the leading blank in " 0" and
  // in operators such as " LB". Field 5 comes from the last UTC line, so it can differ by some
  // seconds from the start time that ReadHdrTimes takes from the NMEA line.
  struct Want {
    const char* file;
    std::vector<std::string> row;  // fields 1..12
    std::string line, station;     // EventFields(2), (3)
  };
  const std::vector<Want> wants = {
      {"km1312_s51_c01_ctd059.hdr",
       {" 0", "Jul 27 2013 16:28:36", "33 31.02 N", "118 40.03 W", "Jul 27 2013 16:28:36", "R/V Kilo Moana", "KM",
        "", "50", "", "MS", ""},
       "50", "50"},
      {"MI18MHDR.hdr",
       {" 0", "Jun 23 2016 13:51:30", "42 43.96 N", "086 59.93 W", "Jun 23 2016 18:51:30", "", "", "", "", "", "",
        ""},
       "", ""},
      {"EN718_CTD01.hdr",
       {" 0", "Jun 19 2024 20:26:44", "38 47.29 N", "071 29.68 W", "Jun 19 2024 20:26:44", "", "", "EN718", "A", "",
        " LB", ""},
       "A", "A"},
      {"EN719_CTD06.hdr",
       {" 0", "Jul 14 2024 12:38:38", "38 19.90 N", "062 43.32 W", "Jul 14 2024 12:38:38", "", "", "EN719", "CTD 06",
        "", " JMA", ""},
       "CTD", "06"},
      {"Stn_1.hdr",
       {" 0", "Apr 22 2024 07:07:14", "43 33.98 N", "069 46.04 W", "Apr 22 2024 07:07:14", "", "", "EN714", "1", "",
        " vft", ""},
       "1", "1"},
      {"watertest.hdr",
       {" 0", "Jul 10 2024 20:23:11", "38 45.06 N", "063 25.78 W", "Jul 10 2024 20:23:11", "", "", "EN719", "", "",
        " ", ""},
       "", ""},
      {"lape01.hdr",
       {" 0", "Sep 21 2016 08:09:58", "19 32.69 S", "054 11.95 E", "Sep 21 2016 08:09:58", "", "", "LAPEROUSE", "1",
        "", "JG/FM", ""},
       "1", "1"},
      {"fr18001.hdr",
       {" 0", "Sep 04 2008 14:55:50", "00  0.610 N", "000  0.050 W", "14:55:49", "", "", "PIRATA-FR18", "1", "", "",
        ""},
       "1", "1"},
      {"p6609201.hdr",
       {" 0", "Jul 10 2006 19:49:48", "61 15.00 S", "057 59.99 W", "19:49:40", "", "", "NBP0603 nbp0606", "92", "",
        "mf", ""},
       "92", "92"},
  };
  for (const auto& w : wants) {
    auto lines = RealHeader(w.file);
    ProgramState st;
    StringTable t(27, 25);
    ParseHdrLines(st, lines, static_cast<int>(lines.size()) - 1, t);
    // Table fields count from 1 and the expected row from 0, so field 1 is compared with row[0]
    // and field 12 with row[11].
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(t.Get(0, k), w.row[std::size_t(k - 1)]) << w.file << " field " << k;
    EXPECT_EQ(st.EventFields[2], w.line) << w.file;
    EXPECT_EQ(st.EventFields[3], w.station) << w.file;
    // The parser leaves the local time as the raw upload text of field 2, such as "Jul 27 2013
    // 16:28:36"; the day-month-year form appears once ReadHdrTimes has run.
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

// Adds nothing to CruiseTest; its own name just groups the tests that need a cruise folder and a
// context.
class HdrTimes : public CruiseTest {};

// For p6609201.hdr the NMEA line holds a time without a date, so the UTC start is derived: 10-Jul
// 19:49:48 plus eight hours is 03:49:48 on the 11th, and 48 seconds round the minute up to
// 03:50:48. Headers with a full NMEA date-time keep that value unrounded, as 16:28:19 does for
// km1312.
TEST_F(HdrTimes, RealHeadersGiveStartTimesAndPosition) {
  struct Want {
    const char* file;
    std::string local, utc, lat, lon;
  };
  // The NMEA UTC time wins over the one from the upload time; where it holds the time alone
  // (the older software) it reads as no date-time and the upload time gives the UTC start.
  const std::vector<Want> wants = {
      {"km1312_s51_c01_ctd059.hdr", "27-Jul-2013 16:28:36", "27-Jul-2013 16:28:19", "33 31.02 N", "118 40.03 W"},
      {"MI18MHDR.hdr", "23-Jun-2016 13:51:30", "23-Jun-2016 18:51:28", "42 43.96 N", "086 59.93 W"},
      {"EN718_CTD01.hdr", "19-Jun-2024 20:26:44", "19-Jun-2024 20:26:41", "38 47.29 N", "071 29.68 W"},
      {"EN719_CTD06.hdr", "14-Jul-2024 12:38:38", "14-Jul-2024 12:38:36", "38 19.90 N", "062 43.32 W"},
      {"Stn_1.hdr", "22-Apr-2024 07:07:14", "22-Apr-2024 07:07:13", "43 33.98 N", "069 46.04 W"},
      {"watertest.hdr", "10-Jul-2024 20:23:11", "10-Jul-2024 20:23:08", "38 45.06 N", "063 25.78 W"},
      {"lape01.hdr", "21-Sep-2016 08:09:58", "21-Sep-2016 08:09:58", "19 32.69 S", "054 11.95 E"},
      {"fr18001.hdr", "04-Sep-2008 14:55:50", "04-Sep-2008 22:56:50", "00  0.610 N", "000  0.050 W"},
      {"p6609201.hdr", "10-Jul-2006 19:49:48", "11-Jul-2006 03:50:48", "61 15.00 S", "057 59.99 W"},
  };
  Context& cx = Ready();
  for (const auto& w : wants) {
    // Every round reuses the one name real.hdr, so overwriting must be allowed or the second copy
    // would throw. The reader is then asked for REAL.HDR, which also shows that the lookup ignores
    // letter case.
    std::filesystem::copy_file(std::filesystem::path(VONT_REALDATA) / w.file, root / "q/codes/0701/CTD/real.hdr",
                               std::filesystem::copy_options::overwrite_existing);
    cx.state.UseHdrInfo = true;
    ReadHdrTimes(cx, "Q:\\CODES\\0701\\CTD\\REAL.HDR");
    EXPECT_EQ(cx.state.CastTimeLocal, w.local) << w.file;
    // The whole row is compared, so its unused cell 0 must be empty as well; cells 1 to 4 are
    // local time, UTC time, latitude and longitude.
    EXPECT_EQ(cx.state.CastTable.Row(1), (std::vector<std::string>{"", w.local, w.utc, w.lat, w.lon})) << w.file;
    EXPECT_EQ(cx.main().LatitudeBox().text, w.lat);
    EXPECT_EQ(cx.main().LongitudeBox().text, w.lon);
  }
}

// The station-cast summary reads the station answer of the same header reader: its records end
// in the survey line and station of the real "** Station:" answer, not of a later answer that
// holds the word ("** Pressure frequency switch pos 2 before station:").
TEST_F(HdrTimes, RealHeadersGiveTheSummaryTheirStation) {
  // The expected tails show the summary's number form: a two-digit part gains a decimal, so "50"
  // becomes "50.0" and "CTD 06" becomes "CTD  06.0", while "1" and "A" stay as they are. An answer
  // of one part is printed once and followed by six blanks, and a missing answer leaves the six
  // blanks alone.
  const std::vector<std::pair<const char*, std::string>> wants = {
      {"km1312_s51_c01_ctd059.hdr", "50.0      "}, {"MI18MHDR.hdr", "      "},  {"EN718_CTD01.hdr", "A      "},
      {"EN719_CTD06.hdr", "CTD  06.0"},          {"Stn_1.hdr", "1      "},     {"watertest.hdr", "      "},
      {"lape01.hdr", "1      "},                 {"fr18001.hdr", "1      "},   {"p6609201.hdr", "92.0      "},
  };
  Context& cx = Ready();
  // The station number is set alike in the state, as number and text, and in the form box, and it
  // matches the 020 that ends the name of the copied header.
  cx.state.OrderOcc = 20;
  cx.state.OrderOccStr = "020";
  cx.main().ProcBox().text = "020";
  for (const auto& [file, tail] : wants) {
    std::filesystem::copy_file(std::filesystem::path(VONT_REALDATA) / file, root / "q/codes/0701/CTD/0701020.HDR",
                               std::filesystem::copy_options::overwrite_existing);
    // The summary of the round before is removed, because the search below takes the first CTD
    // record it meets and an older one would hide the new.
    std::filesystem::remove(root / "q/codes/0701/stacst/stacst");
    WriteStaCstEntry(cx);
    const std::string records = root.Read("q/codes/0701/stacst/stacst");
    const std::string ctd = "CTD DOWN CAST      ";
    const std::size_t at = records.find(ctd);
    // This has to stop the test: with no match, the position arithmetic of the next check would
    // start from npos.
    ASSERT_NE(at, std::string::npos) << file << "\n" << records;
    // Cuts out what stands between the label and the line feed. Records end in carriage return and
    // line feed, so the carriage return is still part of the cut text.
    EXPECT_EQ(records.substr(at + ctd.size(), records.find('\n', at) - at - ctd.size()), tail + "\r") << file;
  }
}

// 16:59:40 plus eight hours is 00:59:40 on the next day; 40 seconds round the minute up, which
// carries into the hour and gives 01:00:40. The header is asked for under CTD but written under
// mrk, so the fallback folder is tested too.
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
  // A UTC line alone leaves the local cell empty: local time is not worked back from it. In the
  // other direction the upload time does give a UTC cell.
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
    // Plants the times of another station, one day earlier, so that a reader falling back on them
    // would put 04-Jul into the row and fail.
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
  // The path asked for has CTD twice. Swapping the first one would look under Q:\MRK\0701\CTD,
  // where nothing was written; the file is found just when the last folder is the one replaced.
  root.Write("q/ctd/0701/mrk/0701020.hdr", "* h\r\n* System UpLoad Time = Jul 05 2007 16:59:40\r\n");
  ReadHdrTimes(cx, "Q:\\CTD\\0701\\CTD\\0701020.HDR");
  EXPECT_EQ(cx.state.CastTable.Get(1, 1), "05-Jul-2007 16:59:40");
}

// No header 0701099 is written here, so the call must return before touching the state. This
// differs from a header that is found but lacks a line, whose cells are emptied.
TEST_F(HdrTimes, MissingEverywhereChangesNothing) {
  Context& cx = Ready();
  cx.state.CastTimeLocal = "before";
  cx.state.CastTable.Set(1, 3, "lat");
  ReadHdrTimes(cx, "Q:\\CODES\\0701\\CTD\\0701099.HDR");
  EXPECT_EQ(cx.state.CastTimeLocal, "before");
  EXPECT_EQ(cx.state.CastTable.Get(1, 3), "lat");
}

class NavFile : public CruiseTest {};

// Minutes become a decimal fraction, as 33 07.5000 gives 33.12500, since 7.5 / 60 is 0.125. Local
// time is eight hours earlier and may fall on the day before: 03:10:00 on the 5th gives 19:10:00
// on the 4th. At 15:20:40 the seconds round the minute up, giving 07:21:40. Five fields pass
// quietly; a sixth brings the message, yet the line is still used.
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
    // Messages are dropped before each read, so the check for too many fields sees this case's
    // message and not one left from another line.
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
    // Stops the test here if no UTC time was set, because the next line dereferences it.
    ASSERT_TRUE(cx.state.CastTimeUtc.has_value());
    EXPECT_EQ(FormatDate(*cx.state.CastTimeUtc, "HH:MM:SS"), c.utcTime);
    EXPECT_EQ(prompter.Saw("Too many fields for routine... Max allowed for this is  5"), c.tooMany) << c.second;
  }
}

// Silence and messages are both part of the contract: a.nav is complete but read with the switch
// off, and missing.nav does not exist, so neither says anything. In c.nav the position is
// readable, yet without a date-time the whole line is refused and the latitude stays empty.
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
  // The full list is compared, so any message about a.nav or missing.nav would fail here, as would
  // a change of order.
  EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{
                                  "The navigation file Q:\\CODES\\0701\\CTD\\b.nav has no position line (its second line); "
                                  "it was not read.",
                                  "The navigation file Q:\\CODES\\0701\\CTD\\c.nav has no readable date-time on its "
                                  "second line."}));
}

}  // namespace
}  // namespace vont::test
