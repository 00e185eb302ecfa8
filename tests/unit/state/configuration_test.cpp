/*
 * Checks how LoadConfiguration turns the lines of VONT.cfg into the numbered values of Holdcfg,
 * derives paths, station number and vessel flag from them, and reads the list files they name. The
 * Config fixture writes a configuration into a temporary tree, Load runs over it, and the test
 * compares ProgramState and the messages the RecordingPrompter kept. Only a missing configuration
 * file makes Load fail in these tests; damaged files and missing lists leave it returning true.
 * The remaining tests call the path, value and vessel helpers directly.
 */
#include <gtest/gtest.h>

#include "state/configuration.h"
#include "state/text.h"
#include "state/vessel_tables.h"
#include "support/test_support.h"

namespace vont {
namespace {

using testing::RecordingPrompter;
using testing::TempDir;

// In file order, so entry i is value i + 1: lines[4] is value 5, the station number, and lines[9]
// is value 10, the first of the six list file names (10 to 15).
std::vector<std::string> FixtureConfig() {
  return {"Vastrin", "0701", "R/V Roger Revelle", "I", "005",
          "Q:\\CODES\\0701", "C:\\VONT", "Q:\\CODES\\0701\\events\\", "Q:\\CODES\\0701\\events\\",
          "SampleCols.txt", "CastType.txt", "O2Cases.txt", "SaltCases.txt", "NutRacks.txt", "Initials.txt",
          "3", "Vastrin", "24", "1", "2", "000", "Turner 10-AU", "StationList113.csv"};
}

std::string CrLf(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

class Config : public ::testing::Test {
 protected:
  void SetUp() override { t.CopyFrom(VONT_FIXTURES "/foundation"); }
  void WriteConfig(const std::string& bytes) { t.Write("c/vont/VONT.cfg", bytes); }
  void WriteConfig(const std::vector<std::string>& lines) { WriteConfig(CrLf(lines)); }
  // Each call reads through a new FileSystem but into the same st and p, so values and messages of
  // an earlier Load stay unless the test clears them.
  bool Load() {
    FileSystem files(DriveMap::WithRoot(t.str()));
    return LoadConfiguration(st, files, p);
  }
  TempDir t;
  ProgramState st;
  RecordingPrompter p;
};

TEST_F(Config, MissingFileIsReportedAndEndsStartUp) {
  t.Remove("c/vont/VONT.cfg");
  // A marker: a load that fails must leave the value already held in place.
  st.Holdcfg[Cfg::Project] = "before";
  EXPECT_FALSE(Load());
  ASSERT_EQ(p.Texts(), std::vector<std::string>{"Unable to find C:\\VONT\\VONT.cfg"});
  EXPECT_EQ(p.asked[0].buttons, Buttons::OK);
  EXPECT_EQ(st.Holdcfg[Cfg::Project], "before");
}

TEST_F(Config, ReadsTheValuesAndDerivesTheState) {
  WriteConfig(FixtureConfig());
  ASSERT_TRUE(Load());
  EXPECT_TRUE(p.asked.empty()) << p.Texts()[0];
  auto want = FixtureConfig();
  for (int i = 1; i <= 23; ++i) EXPECT_EQ(st.Holdcfg.Value(i), want[std::size_t(i - 1)]) << i;
  // Slots 0 and 24 lie on either side of the 23 values and stay empty.
  EXPECT_EQ(st.Holdcfg.Value(0), "");
  EXPECT_EQ(st.Holdcfg.Value(24), "");
  EXPECT_EQ(st.ProjectName, "Vastrin");
  EXPECT_EQ(st.StudyCode, "0701");
  EXPECT_EQ(st.CruiseYYMM, "0701");
  EXPECT_EQ(st.ShipName, "R/V Roger Revelle");
  EXPECT_FALSE(st.ShipFlag);
  EXPECT_EQ(st.Leg, "I");
  EXPECT_EQ(st.OrderOcc, 5);
  EXPECT_EQ(st.OrderOccStr, "005");
  EXPECT_EQ(st.DataPath, "Q:\\CODES\\0701\\");
  EXPECT_EQ(st.LogsPath, "Q:\\CODES\\0701\\LOGS\\");
  EXPECT_EQ(st.ProgPath, "C:\\VONT\\");
  EXPECT_EQ(st.EventPath, "Q:\\CODES\\0701\\events\\");
  EXPECT_EQ(st.AtDepthPath, "Q:\\CODES\\0701\\events\\");
  EXPECT_EQ(st.AtDepthFile, "Q:\\CODES\\0701\\events\\0701CTDATDEPTH.csv");
  // This comes from value 17, not from the project name in value 1. Both read Vastrin here; the
  // case for value 17 in DerivedValues tells them apart.
  EXPECT_EQ(st.O2BoxPath, "Vastrin\\");
  ASSERT_EQ(st.ColumnTitles.size(), 18u);
  EXPECT_EQ(st.ColumnTitles[0], "Nisk");
  EXPECT_EQ(st.ColumnTitles[17], "Comments");
}

TEST_F(Config, EmptyLinesTakeNoNumberAndExtraLinesAreIgnored) {
  auto lines = FixtureConfig();
  auto spaced = lines;
  // Both blank lines go between values 3 and 4. They are skipped rather than read as empty values,
  // so value 4 is still I, and the 24th value appended below finds no slot.
  spaced.insert(spaced.begin() + 3, "");
  spaced.insert(spaced.begin() + 4, "    ");
  spaced[0] = "  Vastrin  ";
  spaced.push_back("a 24th value");
  spaced.push_back("");
  WriteConfig(spaced);
  ASSERT_TRUE(Load());
  for (int i = 1; i <= 23; ++i) EXPECT_EQ(st.Holdcfg.Value(i), lines[std::size_t(i - 1)]) << i;
  EXPECT_EQ(st.Holdcfg.Value(24), "");
}

TEST_F(Config, LineEndsOtherThanCrLf) {
  auto lines = FixtureConfig();
  std::string lf, cr;
  for (const auto& l : lines) lf += l + "\n", cr += l + "\r";
  lf.pop_back();  // a last line without an end
  for (const std::string& bytes : {lf, cr}) {
    WriteConfig(bytes);
    ASSERT_TRUE(Load());
    EXPECT_EQ(st.Holdcfg[Cfg::StationList], "StationList113.csv");
    EXPECT_EQ(st.Holdcfg[Cfg::ProgramPath], "C:\\VONT");
  }
}

TEST_F(Config, DerivedValues) {
  struct Case {
    int index;
    std::string value;
    std::string ProgramState::*field;
    std::string want;
  } cases[] = {
      {6, "Q:\\CODES\\0701", &ProgramState::DataPath, "Q:\\CODES\\0701\\"},
      {6, "Q:\\CODES\\0701\\", &ProgramState::DataPath, "Q:\\CODES\\0701\\"},
      {6, "Q:\\CODES\\0701\\", &ProgramState::LogsPath, "Q:\\CODES\\0701\\LOGS\\"},
      {6, "Q:\\ CODES \\0701", &ProgramState::DataPath, "Q:\\CODES\\0701\\"},
      {7, " C:\\VONT ", &ProgramState::ProgPath, "C:\\VONT\\"},
      {8, "Q:\\Codes\\0701\\Events", &ProgramState::EventPath, "Q:\\Codes\\0701\\Events\\"},
      {9, "Q:\\ATD", &ProgramState::AtDepthPath, "Q:\\ATD\\"},
      {17, "Q:\\CODES\\0701\\O2", &ProgramState::O2BoxPath, "Q:\\CODES\\0701\\O2\\"},
      {2, "0701XY", &ProgramState::CruiseYYMM, "0701"},
      {2, "07", &ProgramState::CruiseYYMM, "07"},
      {2, "0701XY", &ProgramState::StudyCode, "0701XY"},
      {5, "7", &ProgramState::OrderOccStr, "007"},
      {5, "0", &ProgramState::OrderOccStr, "000"},
      {5, "abc", &ProgramState::OrderOccStr, "000"},
      {5, "1234", &ProgramState::OrderOccStr, "1234"},
  };
  for (const auto& c : cases) {
    auto lines = FixtureConfig();
    lines[std::size_t(c.index - 1)] = c.value;
    WriteConfig(lines);
    // Without a fresh state, a field that Load did not set could pass with the value from the case
    // before.
    st = ProgramState{};
    ASSERT_TRUE(Load());
    EXPECT_EQ(st.*c.field, c.want) << "value " << c.index << " = " << c.value;
    // Holdcfg loses only the outer blanks, while a derived path loses the inner ones too: the
    // value with blanks around CODES keeps them in Holdcfg, yet DataPath comes out as
    // Q:\CODES\0701\.
    EXPECT_EQ(st.Holdcfg.Value(c.index), Trim(c.value)) << "Holdcfg keeps the value as read";
  }
}

// Leading digits count and other text gives 0. Halves go to the even neighbour, so 12.5 gives 12
// and 13.5 gives 14, and a number too large stops at 32767, the top of a signed 16-bit integer.
TEST_F(Config, NextStationNumber) {
  struct Case {
    std::string value;
    int orderOcc;
  } cases[] = {{"005", 5}, {"7", 7}, {"0", 0}, {"abc", 0}, {"12.5", 12}, {"13.5", 14},
               {"5 stations", 5}, {"-3", -3}, {"99999", 32767}};
  for (const auto& c : cases) {
    auto lines = FixtureConfig();
    lines[4] = c.value;
    WriteConfig(lines);
    ASSERT_TRUE(Load());
    EXPECT_EQ(st.OrderOcc, c.orderOcc) << c.value;
  }
}

// The name matches in either case and without its R/V. The state is not reset between cases, so
// the third one also shows that a flag set earlier is cleared. The empty name writes a blank line,
// which takes no number: value 3 then becomes I, and the later values move up by one.
TEST_F(Config, TheFlaggedVessel) {
  for (auto [ship, flag] : std::vector<std::pair<std::string, bool>>{
           {"R/V New Horizon", true}, {"new horizon", true}, {"R/V Roger Revelle", false}, {"", false}}) {
    auto lines = FixtureConfig();
    lines[2] = ship;
    WriteConfig(lines);
    ASSERT_TRUE(Load());
    EXPECT_EQ(st.ShipFlag, flag) << ship;
  }
}

TEST(VesselTables, CodesAndHeaderNames) {
  EXPECT_EQ(VesselCode("R/V Roger Revelle"), "RR");
  EXPECT_EQ(VesselCode("r/v new horizon"), "NH");
  EXPECT_EQ(VesselCode("Unknown Boat"), "");
  std::string name, code;
  EXPECT_TRUE(VesselFromHeader(" Melville ", name, code));
  EXPECT_EQ(code, "ME");
  EXPECT_FALSE(VesselFromHeader("", name, code));
  EXPECT_FALSE(VesselFromHeader("SNHX", name, code));  // a short keyword must be the whole text
}

TEST_F(Config, EachMissingListIsReportedInOrderAndStartUpGoesOn) {
  WriteConfig(FixtureConfig());
  // The lists are values 10, 12 and 15, and the messages come in that order. The lists between
  // them are present and cause no message.
  for (const char* f : {"SampleCols.txt", "O2Cases.txt", "Initials.txt"}) t.Remove(std::string("c/vont/") + f);
  ASSERT_TRUE(Load());
  EXPECT_EQ(p.Texts(), (std::vector<std::string>{
                           "Can't find C:\\VONT\\SampleCols.txt, fix/find and rerun...",
                           "Can't find C:\\VONT\\O2Cases.txt, fix/find and rerun...",
                           "Can't find C:\\VONT\\Initials.txt, fix/find and rerun...",
                       }));
  EXPECT_TRUE(st.ColumnTitles.empty());
  EXPECT_EQ(st.AtDepthFile, "Q:\\CODES\\0701\\events\\0701CTDATDEPTH.csv");
}

TEST_F(Config, ListNamesFromTheConfigurationAreUsed) {
  auto lines = FixtureConfig();
  lines[9] = "MyCols.txt";
  WriteConfig(lines);
  // The file's name differs in case from the configured MyCols.txt and is still found. Of its four
  // lines the empty and the blank one are dropped, leaving two titles.
  t.Write("c/vont/mycols.TXT", "A\r\n\r\n   \r\n B \r\n");
  ASSERT_TRUE(Load());
  EXPECT_TRUE(p.asked.empty());
  EXPECT_EQ(st.ColumnTitles, (std::vector<std::string>{"A", " B "}));  // counted lines kept as read
}

TEST_F(Config, ListsLongerThanTheirCapacityKeepTheFirstLines) {
  WriteConfig(FixtureConfig());
  std::vector<std::string> cols, casts;
  // 25 titles are four more than the 21 places, so T0 to T20 remain; eight cast types are one more
  // than the seven places.
  for (int i = 0; i < 25; ++i) cols.push_back("T" + std::to_string(i));
  for (int i = 0; i < 8; ++i) casts.push_back("C" + std::to_string(i));
  t.Write("c/vont/SampleCols.txt", CrLf(cols));
  t.Write("c/vont/CastType.txt", CrLf(casts));
  ASSERT_TRUE(Load());
  EXPECT_EQ(p.Texts(), (std::vector<std::string>{
                           "C:\\VONT\\SampleCols.txt has more than 21 entries; only the first 21 are used.",
                           "C:\\VONT\\CastType.txt has more than 7 entries; only the first 7 are used.",
                       }));
  ASSERT_EQ(st.ColumnTitles.size(), 21u);
  EXPECT_EQ(st.ColumnTitles[20], "T20");
}

TEST_F(Config, BadConfigurationFilesNeverStopStartUp) {
  std::string binary;
  // 37 is odd, so each run of 256 bytes holds every byte value once, among them NUL, CR and LF.
  // The 4096 bytes are 16 such runs.
  for (int i = 0; i < 4096; ++i) binary += char((i * 37 + 11) % 256);
  std::string longLines = CrLf({std::string(100000, 'V'), "0701", std::string(100000, ' ') + "x"});
  std::vector<std::string> many;
  for (int i = 0; i < 10000; ++i) many.push_back("value " + std::to_string(i));
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {{"empty", ""}, {"binary", binary}, {"long lines", longLines}, {"many lines", CrLf(many)},
               {"only blanks", "   \r\n\r\n \t \r\n"}};
  for (const auto& c : cases) {
    WriteConfig(c.bytes);
    st = ProgramState{};
    // Each case must be judged by its own messages, and the count after the loop relies on holding
    // those of the last case alone.
    p.asked.clear();
    ASSERT_TRUE(Load()) << c.name;
    EXPECT_EQ(st.Holdcfg.Value(24), "") << c.name;
    for (const auto& q : p.asked) EXPECT_EQ(q.buttons, Buttons::OK) << c.name;
  }
  // the last case: blank lines give empty values and every list is reported missing
  EXPECT_EQ(st.Holdcfg[Cfg::Project], "\t");
  // Of the three lines only the last, a tab between blanks, counts as a value. Stripping removes
  // its blanks but not the tab, so value 1 is the tab and nothing is left for value 2.
  EXPECT_EQ(st.Holdcfg[Cfg::Study], "");
  EXPECT_EQ(st.OrderOcc, 0);
  // One message for each of the list names, values 10 to 15.
  EXPECT_EQ(p.asked.size(), 6u);
}

TEST_F(Config, ALongLineIsOneValue) {
  auto lines = FixtureConfig();
  lines[0] = std::string(100000, 'P');
  lines[9] = std::string(100000, 'S');  // a list name no file system can hold
  WriteConfig(lines);
  ASSERT_TRUE(Load());
  EXPECT_EQ(st.ProjectName.size(), 100000u);
  EXPECT_EQ(st.Holdcfg[Cfg::Study], "0701");
  // A name too long to open is treated like a missing file, and the other five lists still load
  // without a message.
  ASSERT_EQ(p.asked.size(), 1u);
  EXPECT_EQ(p.asked[0].text, "Can't find C:\\VONT\\" + lines[9] + ", fix/find and rerun...");
}

TEST_F(Config, BadListFilesNeverStopStartUp) {
  WriteConfig(FixtureConfig());
  std::string binary;
  // Each of the 16 rounds of 0 to 255 contains an LF and a CR, and either ends a line, so the file
  // has far more than 21 lines.
  for (int i = 0; i < 4096; ++i) binary += char(i % 256);
  t.Write("c/vont/SampleCols.txt", binary);
  t.Write("c/vont/CastType.txt", "");
  // The first line is over the limit of 1024 characters and is dropped by itself; the message
  // names it by its line number.
  t.Write("c/vont/O2Cases.txt", std::string(100000, '1') + "\r\n02\r\n");
  std::string lots;
  for (int i = 0; i < 100000; ++i) lots += "x\r\n";
  t.Write("c/vont/Initials.txt", lots);
  ASSERT_TRUE(Load());
  EXPECT_LE(st.ColumnTitles.size(), 21u);
  // A line longer than any list holds reaches no box and no file: it is left out and told.
  EXPECT_EQ(p.Texts(), (std::vector<std::string>{
                           "C:\\VONT\\SampleCols.txt has more than 21 entries; only the first 21 are used.",
                           "The list file C:\\VONT\\O2Cases.txt has lines of more than 1024 characters (line 1); "
                           "they were left out.",
                           "C:\\VONT\\Initials.txt has more than 34 entries; only the first 34 are used.",
                       }));
}

TEST(NormalisePath, BlanksOutAndATrailingBackslash) {
  EXPECT_EQ(NormalisePath("Q:\\CODES\\0701"), "Q:\\CODES\\0701\\");
  EXPECT_EQ(NormalisePath(" Q:\\CODES\\0701\\ "), "Q:\\CODES\\0701\\");
  // Even an empty path gains the backslash, so the result is never empty.
  EXPECT_EQ(NormalisePath(""), "\\");
}

TEST(ReadConfigValues, TwentyThreeValues) {
  // The empty line takes no place, so the four lines give three values and the other 20 are filled
  // up as empty. This list counts from 0: v[0] is value 1.
  auto v = ReadConfigValues({"a", "", "  b  ", "c"});
  ASSERT_EQ(v.size(), 23u);
  EXPECT_EQ(v[0], "a");
  EXPECT_EQ(v[1], "b");
  EXPECT_EQ(v[2], "c");
  EXPECT_EQ(v[3], "");
}

TEST(ConfigFileLines, ExactlyTheTwentyThreeValues) {
  ProgramState st;
  // Slots 0, 24 and 25 are filled as well, to show that only 1 to 23 reach the file.
  for (int i = 0; i < 26; ++i) st.Holdcfg.Value(i) = "v" + std::to_string(i);
  auto lines = ConfigFileLines(st);
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines.front(), "v1");
  EXPECT_EQ(lines.back(), "v23");
}

}  // namespace
}  // namespace vont
