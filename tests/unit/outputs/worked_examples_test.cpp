// The worked examples of the station files, line by line.
#include <gtest/gtest.h>

#include "outputs/cast_table.h"
#include "outputs/chl_file.h"
#include "outputs/station_csv_file.h"
#include "outputs/stacst_file.h"
#include "outputs/station_writers.h"
#include "outputs_support.h"
#include "state/text.h"

namespace vont::testing {
namespace {

// Runs single writers on a few filled rows and compares their lines, fields and questions with
// worked values; the StationRules tests call the depth, key, line and vessel rules directly,
// without a fixture. In a fixture test the header and rows come first, then changes to state or
// files and the queued answers, then the writer. SplitComma cuts the csv lines for these checks
// and keeps empty fields, so "a,,b" gives three parts. Field numbers in the comments count from 1,
// while the vector counts from 0.
std::vector<std::string> SplitComma(const std::string& s) {
  // Starting with one empty string keeps out.back() valid from the first character, and an empty
  // line gives one empty field.
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == ',') out.emplace_back();
    else out.back() += c;
  }
  return out;
}

// Adds nothing to OutputsTest but a suite name. Each test gets a fresh fixture, so files written
// by one test do not reach the next.
class Examples : public OutputsTest {};

TEST_F(Examples, SaltFileLines) {
  Header("005", "80.0", "60.0", "ROS");
  Fill(1, {.niskin = "1", .sample = "1", .depth = "515", .salt = "1", .logT = "9.123", .logS = "33.1234"});
  // Sample cell empty: the row number; depths round halves to even; no CTD temperature:
  // the marker temperature in its own form.
  Fill(2, {.niskin = "2", .sample = "", .depth = "2.5", .mrkT = "9.123", .mrkS = "33.5", .salt = "2"});
  // A sample number of 0 is treated like an empty one: the line shows row number 03. The
  // temperature falls back to the marker's 12.5 while the salinity still comes from the log, so
  // the two are chosen separately.
  Fill(3, {.niskin = "3", .sample = "0", .depth = "3.5", .mrkT = "12.5", .salt = "3", .logS = "33.2"});
  Fill(4, {.niskin = "4", .sample = "4", .depth = "10.4"});  // no salt sample
  WriteSaltFile(cx());
  // The third line carries the number of salt samples, 3: row 4 has no salt and is neither counted
  // nor written. A log temperature is padded with a zero (09.123), a marker one with a blank.
  EXPECT_EQ(Lines("Q:\\CODES\\0701\\salt\\salt005"),
            (std::vector<std::string>{"80.0 60.0", "2015 Jul 16 14:32", "005  3 07",
                                      "01  01  515  09.123  33.1234", "02  02    2   9.123  33.5000",
                                      "03  03    4  12.500  33.2000"}));
  EXPECT_EQ(grid().Text(25, 17), "+Salt File");
  EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(Examples, SaltFileWithoutSamplesHasItsHeaderOnly) {
  Header("012", "80.0", "60.0", "ROS");
  WriteSaltFile(cx());
  // The file is written even with nothing sampled, with a count of 0.
  EXPECT_EQ(Lines("Q:\\CODES\\0701\\salt\\salt012"),
            (std::vector<std::string>{"80.0 60.0", "2015 Jul 16 14:32", "012  0 07"}));
}

TEST_F(Examples, O2BoxFileLines) {
  Header("5", "80.0", "60.0", "ROS");
  st().OrderOccStr = "5";  // not yet padded: the file still names station 005
  Fill(1, {.sample = "1", .depth = "515", .flask = "123", .o2t = "12.3"});
  Fill(2, {.sample = "2", .depth = "400", .comment = "MISTRIP"});  // passed over without a question
  // Sample 13 stands in row 3, so the expected line shows that the box file takes the sample
  // number and not the row.
  Fill(3, {.sample = "13", .depth = "300", .flask = "7", .o2t = "9.5"});
  WriteO2BoxFile(cx());
  // Six header lines, then one line a bottle. The two empty ones are the draw start and end times,
  // which this test does not set, and XXX stands where the initials cell (25, 6) has nothing from
  // the test.
  EXPECT_EQ(Lines("Q:\\CODES\\0701\\O2\\00502.box"),
            (std::vector<std::string>{"00501", "3", "", "", "071615", "XXX", " 1  123  12.3", "13    7   9.5"}));
  EXPECT_EQ(grid().Text(25, 17), "+.Box");
}

// Only an empty O2 T cell means "no sample": a cell holding a blank is written as it stands
// and is not asked about.
TEST_F(Examples, O2BoxBlankTemperatureCellIsNotEmpty) {
  Header("005", "80.0", "60.0", "ROS");
  Fill(1, {.sample = "1", .depth = "515", .flask = "123", .o2t = "12.3"});
  Fill(2, {.sample = "2", .depth = "400", .flask = "102", .o2t = " "});
  WriteO2BoxFile(cx());
  EXPECT_TRUE(prompter.asked.empty());
  auto lines = Lines("Q:\\CODES\\0701\\O2\\00502.box");
  ASSERT_EQ(lines.size(), 8u);
  // The blank is padded to the width of a temperature, so this line is as long as the one ending
  // in 12.3.
  EXPECT_EQ(lines[7], " 2  102      ");
}

TEST_F(Examples, O2BoxOnDriveOWhenAFolderIsConfigured) {
  Header("005", "80.0", "60.0", "ROS");
  st().O2BoxPath = "  Q:\\O2BOX\\ ";
  st().O2DrawStartTime = "04:51";
  st().O2DrawEndTime = "05:20";
  grid().SetText(25, 6, "JRH");
  WriteO2BoxFile(cx());
  EXPECT_EQ(st().O2BoxPath, "O:\\");
  EXPECT_EQ(Lines("O:\\00502.box"), (std::vector<std::string>{"00501", "3", "04:51", "05:20", "071615", "JRH"}));
}

TEST_F(Examples, MissingTemperatureQuestion) {
  Header("005", "80.0", "60.0", "ROS");
  Fill(1, {.sample = "1", .depth = "515", .flask = "123", .o2t = "12.3"});
  Fill(5, {.sample = "5", .depth = "100", .comment = "mistrip"});  // lower case is asked about
  // No ends the file after its six header lines. Even the complete bottle of row 1 is left out,
  // and the footer does not get its "+.Box", so the box file does not count as saved.
  prompter.Queue({Answer::No});
  WriteO2BoxFile(cx());
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text,
            "# 4 Temperature missing, OK? Yes if OK, No to add T.\rEnter missing T then save using \"Save O2 Box "
            "File Only\" under File menu.");
  EXPECT_EQ(prompter.asked[0].title, "Temperature Missing, OK?");
  EXPECT_EQ(prompter.asked[0].buttons, Buttons::YesNo);
  EXPECT_EQ(Lines("Q:\\CODES\\0701\\O2\\00502.box").size(), 6u);
  EXPECT_EQ(grid().Text(25, 17), "");
}

TEST_F(Examples, ChlLineWithDefaults) {
  // With both the volume list and the constants file gone, the title, the zero constants, 0.017
  // 2.075, the volume 138 and the 8 after it in the expected lines are the built-in defaults.
  std::filesystem::remove(Host("C:\\VONT\\chlfiltvol.txt"));
  std::filesystem::remove(Host("Q:\\CODES\\0701\\Chl\\chl.cfg"));
  Header("005", "80.0", "60.0", "ROS");
  Fill(7, {.sample = "7", .depth = "10", .chl = "7", .logChl = "0.245"});
  // An empty sample cell gives the row number as 08, while a typed 7 stays 7. Depth 10.5 rounds to
  // 10 and 11.5 in the next row to 12, halves going to the even number.
  Fill(8, {.sample = "", .depth = "10.5", .chl = "8", .logChl = "0.300"});
  Fill(9, {.sample = "9", .depth = "11.5", .chl = "9"});
  // Row 9 has no chl value from Fill, so the expected 0.910 can come only from this entry of the
  // cast log table.
  st().CtdLogTable.Set(9, 14, "0.910");
  WriteChlFile(cx());
  EXPECT_EQ(Lines("Q:\\CODES\\0701\\Chl\\CHL005"),
            (std::vector<std::string>{"80.0 60.0", "Turner Designs 10-AU", "0.00 0.00 0.00 0.00",
                                      "0.00 0.00 0.00 0.00", "005  3 0.017 2.075", "2  7   10  138 8  0.245",
                                      "2  08   10  138 8  0.300", "2  9   12  138 8  0.910"}));
  // The chl file reads the missing volume list, and the worksheet takes what it read: the
  // message comes once.
  const std::string noVolumes = "Unable to find C:\\VONT\\chlfiltvol.txt file (chl sample volumes)! Using 138ml...";
  EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{noVolumes}));
  EXPECT_EQ(st().ChlCount, 3);
  EXPECT_FALSE(st().ChlFileReplaced);
  EXPECT_EQ(grid().Text(25, 17), "+Chl File+Form");
  // The configuration file is written anew with the next station number after Proc# 005.
  auto cfg = Lines("C:\\VONT\\VONT.cfg");
  // ASSERT and not EXPECT, since the indexes below would run past the end of a shorter file.
  ASSERT_EQ(cfg.size(), 23u);
  EXPECT_EQ(cfg[4], "006");
  EXPECT_EQ(cfg[0], "Vastrin");
  EXPECT_EQ(cfg[5], "Q:\\CODES\\0701");
  EXPECT_EQ(cfg[22], "StationList113.csv");
}

TEST_F(Examples, ChlVolumesAndConstantsFromTheirFiles) {
  Header("005", "80.0", "60.0", "ROS");
  for (int r = 1; r <= 6; ++r)
    Fill(r, {.sample = std::to_string(r), .depth = "10", .chl = std::to_string(r), .logChl = "0.1"});
  // An id beyond the cast log's rows takes its own row's cast value.
  Fill(7, {.sample = "515", .depth = "10", .chl = "7", .logChl = "0.7"});
  // Five header lines and seven bottles make the twelve lines. The constants now come from
  // chl.cfg, so 0.018 2.080 stands where the defaults were 0.017 2.075.
  WriteChlFile(cx());
  auto lines = Lines("Q:\\CODES\\0701\\Chl\\CHL005");
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[1], "Turner 10-AU-005");
  EXPECT_EQ(lines[2], "0.12 0.34 0.56 0.78");
  EXPECT_EQ(lines[3], "1.12 1.34 1.56 1.78");
  EXPECT_EQ(lines[4], "005  7 0.018 2.080");
  // 250, blank, 300, "  275  ", 0, 260: rows 1-3 their own, row 4 a 0 gives chl.cfg's 250.
  EXPECT_EQ(lines[5], "2  1   10  250 8  0.1");
  // The blank line of the volume list is skipped and does not use up a row, so row 2 gets the 300
  // that stands third in the file.
  EXPECT_EQ(lines[6], "2  2   10  300 8  0.1");
  EXPECT_EQ(lines[7], "2  3   10  275 8  0.1");
  EXPECT_EQ(lines[8], "2  4   10  250 8  0.1");
  EXPECT_EQ(lines[9], "2  5   10  260 8  0.1");
  // Rows 6 and 7 lie past the end of the list and take the 250 of chl.cfg, like the 0 of row 4.
  EXPECT_EQ(lines[10], "2  6   10  250 8  0.1");
  EXPECT_EQ(lines[11], "2  515   10  250 8  0.7");
  // The stored volume has lost the blanks around it, and the index is the row number.
  EXPECT_EQ(st().ChlVolumes[3], "275");
}

TEST_F(Examples, ShortChlConstantsFileKeepsTheDefaultsOfItsMissingLines) {
  // Four lines only: the instrument name and the 9 replace their defaults, while the lines after
  // them are missing.
  program->files().WriteLines("Q:\\CODES\\0701\\Chl\\chl.cfg", {"title", "Fluoro X", "200", "9"});
  Header("005", "80.0", "60.0", "ROS");
  Fill(1, {.sample = "1", .depth = "10", .chl = "1", .logChl = "0.1"});
  WriteChlFile(cx());
  auto lines = Lines("Q:\\CODES\\0701\\Chl\\CHL005");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], "Fluoro X");
  EXPECT_EQ(lines[2], "0.00 0.00 0.00 0.00");
  EXPECT_EQ(lines[4], "005  1 0.017 2.075");
  // The 250 is row 1's own entry in the volume list, which goes before the 200 of this chl.cfg;
  // the 9 stands where the default is 8.
  EXPECT_EQ(lines[5], "2  1   10  250 9  0.1");
  // One message names the short file, although the writer goes on and completes the chl file.
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_TRUE(Contains(prompter.asked[0].text, "Q:\\CODES\\0701\\Chl\\chl.cfg"));
}

TEST_F(Examples, MoreThan24VolumesKeepsTheFirst24) {
  std::vector<std::string> v;
  for (int i = 1; i <= 30; ++i) v.push_back(std::to_string(100 + i));
  program->files().WriteLines("C:\\VONT\\chlfiltvol.txt", v);
  // Rows count from 1, so element 0 stays unused and 24 is the last valid index. The list of 30
  // has to be cut there or it would write past the array.
  std::array<std::string, 25> volumes{};
  bool loaded = false;
  LoadChlVolumes(cx(), volumes, loaded);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(volumes[1], "101");
  EXPECT_EQ(volumes[24], "124");
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_TRUE(Contains(prompter.asked[0].text, "C:\\VONT\\chlfiltvol.txt"));
}

TEST(StationRules, StandardDepths) {
  struct Case {
    const char* depth;
    // A fraction does not rule a depth out: 10.4 and 74.6 are standard, 12.5 and 1.5 are not. An
    // empty cell and text that is no number count as standard too. The station csv shows both
    // answers in field 11, OSL for 10.4 and blanks for 1700.
    bool standard;
  } cases[] = {{"10.4", true}, {"12.5", false}, {"1700", false}, {"1900", false}, {"0", true},
               {"1", true},    {"0.5", true},   {"1.5", false},  {"74.6", true},  {"2000", true},
               {"2200", true}, {"2100", false}, {"7000", true},  {"7200", false}, {"1800", true},
               {"abc", true},  {"", true},      {"125", true}};
  for (const auto& c : cases) EXPECT_EQ(IsStandardDepth(c.depth), c.standard) << c.depth;
}

TEST(StationRules, StationKeys) {
  // The keys here are all five characters long. Text with a decimal point is filled with blanks on
  // the left; without one, three digits get two zeros in front, and two digits get a blank in
  // front and two zeros behind, so "60" and "60.0" give different keys.
  EXPECT_EQ(StationKey("60.0"), " 60.0");
  EXPECT_EQ(StationKey("100.0"), "100.0");
  EXPECT_EQ(StationKey("110"), "00110");
  EXPECT_EQ(StationKey("100"), "00100");
  EXPECT_EQ(StationKey("60"), " 6000");
  EXPECT_EQ(StationKey("26.7"), " 26.7");
}

TEST(StationRules, LineAndStationNormalisation) {
  struct Case {
    const char *line, *station, *wantLine, *wantStation;
  } cases[] = {{"93", "27.0", "93.3", "26.7"}, {"93.0", "28.0", "93.3", "28.0"}, {"90", "53.0", "90.0", "53.0"},
               {"87", "33.0", "86.7", "33.0"}, {"86", "33.0", "86.7", "33.0"},   {"83", "41.0", "83.3", "40.6"},
               {"82", "47.0", "81.6", "46.9"}, {"81", "50.0", "81.6", "50.0"},   {"82.0", "60.0", "82.0", "60.0"},
               {"82", "60.0", "82.0", "60.0"}, {"80", "60.0", "80.0", "60.0"},   {"77", "49.0", "76.7", "49.0"},
               {"73", "50.0", "73.3", "50.0"}, {"70", "51.0", "70.0", "51.0"},   {"66", "55.0", "66.7", "55.0"},
               {"63", "52.0", "63.3", "52.0"}, {"60", "60.0", "60.0", "60.0"},   {"56", "28.0", "56.0", "28.0"},
               {"93.3", "26.7", "93.3", "26.7"}, {"100", "1.0", "100", "1.0"}};
  for (const auto& c : cases) {
    // Both arguments are changed in place, so the call works on copies and the table keeps the
    // input for the failure message.
    std::string line = c.line, station = c.station;
    NormaliseLineStation(line, station);
    EXPECT_EQ(line, c.wantLine) << c.line << " " << c.station;
    EXPECT_EQ(station, c.wantStation) << c.line << " " << c.station;
  }
}

TEST(StationRules, VesselField) {
  struct Case {
    const char *vessel, *field;
  } cases[] = {{"New Horizon", " NH "},    {"R/V Roger Revelle", " RR "}, {"R/V Kilo Moana", " KM "},
               {"Ocean Starr", " OS "},    {"Nautilus", "    "},          {"", "    "}};
  for (const auto& c : cases) EXPECT_EQ(VesselField(c.vessel), c.field) << c.vessel;
}

TEST_F(Examples, ProductivityValues) {
  // The index is the number of the value in the file's layout, and the text already has the blanks
  // of its csv column. Values 8 to 13 are those that end up in fields 55 to 60 of a cast entry.
  ProdoValues v = ReadProdoFile(cx(), "Q:\\CODES\\0701\\Prodo\\Prd006");
  EXPECT_EQ(v[8], " 1230 ");
  EXPECT_EQ(v[9], " 0545 ");
  EXPECT_EQ(v[10], " 0600 ");
  EXPECT_EQ(v[11], " 1830 ");
  EXPECT_EQ(v[12], " 1.234 ");
  EXPECT_EQ(v[13], " 0012 ");
  EXPECT_EQ(v[1], " 1200 ");
  EXPECT_EQ(v[7], "    A ");
  EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(Examples, ShortProductivityFileLeavesItsValuesBlankAndSaysSo) {
  program->files().WriteLines("Q:\\CODES\\0701\\Prodo\\Prd009", {"1200 0530"});
  ProdoValues v = ReadProdoFile(cx(), "Q:\\CODES\\0701\\Prodo\\Prd009");
  // A missing value is as wide as a present one, six blanks here and seven for value 12, so the
  // columns stay aligned. Value 2, which the single line does hold, is still read.
  EXPECT_EQ(v[8], "      ");
  EXPECT_EQ(v[12], "       ");
  EXPECT_EQ(v[2], " 0530 ");
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_TRUE(Contains(prompter.asked[0].text, "Q:\\CODES\\0701\\Prodo\\Prd009"));
}

// Note letters, record indicator and the cleaned comment, through the written data line.
TEST_F(Examples, NoteLettersAndRecordIndicator) {
  // The words are found in either case here, "skip" giving S, unlike the box file, which passes
  // over MISTRIP in capitals only. A leading ";" is dropped and a comma turns into ";", so
  // ";DIC,TEST" becomes "DIC;TEST". The indicator depends on the comment and the O2 temperature:
  // LEAK gives 3 with one and 6 without, EXTRAS gives 9 even with 5.0. Six letters fill their
  // field without a blank, and a comment of 26 characters is kept whole and widens its 25.
  struct Case {
    const char* comment;
    const char* o2t;
    const char* letters;   // field 12
    const char* indicator; // field 76
    const char* cleaned;   // field 87
  } cases[] = {
      {"LEAK at top", "12.3", " QQ   ", "    3 ", "LEAK at top              "},
      {"LEAK at top", "", " QQ   ", "    6 ", "LEAK at top              "},
      {"EXTRAS", "5.0", " X    ", "    9 ", "EXTRAS                   "},
      {"MISTRIP", "", " M    ", "    6 ", "MISTRIP                  "},
      {"skip", "", " S    ", "    9 ", "skip                     "},
      {"QUEST only", "", " Q    ", "    6 ", "QUEST only               "},
      {"lanyard open", "", " QQ   ", "    6 ", "lanyard open             "},
      {";DIC,TEST", "", " DT   ", "    9 ", "DIC;TEST                 "},
      {"DIC TEST PARN LEAK MISTRIP", "", "DTLQMQ", "    9 ", "DIC TEST PARN LEAK MISTRIP"},
      {" ;, a ", "", "      ", "    6 ", "; a                      "},
  };
  Header("005", "80.0", "60.0", "ROS");
  int row = 1;
  for (const auto& c : cases) {
    // One row for each case, so all of them go through a single save and case i is found in line i
    // + 1, after the header.
    Fill(row, {.niskin = std::to_string(row), .sample = std::to_string(row), .depth = "100", .o2t = c.o2t,
               .comment = c.comment});
    ++row;
  }
  WriteStationCsvFiles(cx());
  auto lines = Lines("Q:\\CODES\\0701\\csv\\0701005.csv");
  ASSERT_EQ(lines.size(), std::size(cases) + 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    auto f = SplitComma(lines[i + 1]);
    // The field count comes first: a comma left in a comment would shift fields 76 and 87, and the
    // checks below would then read the wrong columns.
    ASSERT_EQ(f.size(), 89u) << cases[i].comment;
    EXPECT_EQ(f[11], cases[i].letters) << cases[i].comment;
    EXPECT_EQ(f[75], cases[i].indicator) << cases[i].comment;
    EXPECT_EQ(f[86], cases[i].cleaned) << cases[i].comment;
  }
}

TEST_F(Examples, StationCsvLineFieldsAndWidths) {
  // Station, line and cast type are typed in short forms, and the wanted fields show them
  // completed: 5 as 005, 90 as 0090 and 60 as 6000.
  Header("5", "90", "60", "ros");
  // The project word is taken off and the number filled up to four digits, giving 0007.
  main().ExpeditionBox().text = "Vastrin 7";
  main().EventBox().text = "44.8";
  Fill(1, {.niskin = "1", .sample = "1", .depth = "10.4", .mrkT = "8.5", .mrkS = "33.9", .flask = "123",
           .o2t = "9.5", .dic = "D12", .logT = "9.1234", .logS = "33.12345"});
  // Niskin and sample differ from the row number here, so fields 8 and 9 prove that each comes
  // from its own cell. Having no log values, the row also shows the marker's temperature and
  // salinity.
  Fill(2, {.niskin = "24", .sample = "101", .depth = "1700", .mrkT = "8.5", .mrkS = "33.9", .o2t = "12.34"});
  WriteStationCsvFiles(cx());
  auto lines = Lines("Q:\\CODES\\0701\\csv\\0701005.csv");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], StationCsvHeader());
  EXPECT_EQ(SplitComma(lines[0]).size(), 89u);
  // Every value fits its column: the line is as long as the header, less the OxB blank.
  EXPECT_EQ(lines[1].size(), lines[0].size() - 1);
  EXPECT_EQ(lines[2].size(), lines[0].size() - 1);
  auto f = SplitComma(lines[1]);
  // Log values are rounded to their column: 9.1234 to 9.123 and 33.12345 to 33.1235. An empty
  // field still has its full width in blanks.
  const std::pair<int, const char*> want[] = {
      {1, " 0007 "},    {2, " 0090 "},        {3, "  6000 "},        {4, "  005  "},   {5, "  44.8 "},
      {6, " 01-Jan-2007 "}, {7, " 04:48:20 "}, {8, " 001 "},        {9, " 001 "},     {10, "  10.4 "},
      {11, "  OSL "},   {12, "      "},       {13, "       "},      {14, "  9.123 "}, {19, " 33.1235 "},
      {23, "       "},  {76, "    3 "},       {77, "  123 "},       {78, "  9.5 "},   {79, "D12       "},
      {87, "                         "},      {88, "                    "},         {89, "          "}};
  for (const auto& [n, text] : want) EXPECT_EQ(f[static_cast<std::size_t>(n - 1)], text) << "field " << n;
  auto g = SplitComma(lines[2]);
  EXPECT_EQ(g[7], " 024 ");
  EXPECT_EQ(g[8], " 101 ");
  EXPECT_EQ(g[9], "  1700 ");
  EXPECT_EQ(g[10], "      ");
  EXPECT_EQ(g[13], "  8.500 ");  // no CTD temperature: the marker's
  EXPECT_EQ(g[18], " 33.9000 ");
  // One decimal is kept of the 12.34 typed in.
  EXPECT_EQ(g[77], " 12.3 ");
  EXPECT_EQ(Lines("Q:\\CODES\\0701\\csv\\0701casts.csv").size(), 2u);  // header and row 1's entry
}

// Rows without a sample number write nothing, also row 1 and rows in the middle; without
// row 1 the cast table gets only the entry a Prodo Yes marks. A cruise text without the
// project word stays whole and widens its field.
TEST_F(Examples, StationCsvSkipsRowsWithoutASampleNumber) {
  Header("006", "81.6", "50.0", "ROS");
  main().ExpeditionBox().text = "1507xy";
  Fill(2, {.niskin = "2", .sample = "2", .depth = "100"});
  // No sample number, so this row is missing from the file: two data lines follow the header, for
  // samples 2 and 4.
  Fill(3, {.niskin = "3", .depth = "90"});
  Fill(4, {.niskin = "4", .sample = "4", .depth = "80", .prodo = "P1"});
  prompter.Queue({Answer::No});  // row 4's Prodo question
  WriteStationCsvFiles(cx());
  auto rows = Lines("Q:\\CODES\\0701\\csv\\0701006.csv");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(SplitComma(rows[1])[8], " 002 ");
  EXPECT_EQ(SplitComma(rows[2])[8], " 004 ");
  // The text is turned to capitals.
  EXPECT_EQ(SplitComma(rows[1])[0], " 1507XY ");
  EXPECT_EQ(Lines("Q:\\CODES\\0701\\csv\\0701casts.csv").size(), 1u);  // the header alone

  // The second save repeats the question because No left the cast type at ROS. The cast table of
  // the first save stays in place, so the entry is appended below the existing header and the file
  // has two lines.
  prompter.Queue({Answer::Yes});
  std::filesystem::remove(Host("Q:\\CODES\\0701\\csv\\0701006.csv"));
  WriteStationCsvFiles(cx());
  // The prompter keeps the questions of both saves, so the new one is at index 1.
  ASSERT_EQ(prompter.asked.size(), 2u);
  EXPECT_EQ(prompter.asked[1].text, "Cast type is not set as Prodo! Should I change it? Y/N");
  auto casts = Lines("Q:\\CODES\\0701\\csv\\0701casts.csv");
  ASSERT_EQ(casts.size(), 2u);
  auto f = SplitComma(casts[1]);
  ASSERT_EQ(f.size(), 63u);
  EXPECT_EQ(f[0], " 1507XY ");
  EXPECT_EQ(f[7], "  PRODO");
  // With the type now PRODO, the entry also takes its values from the productivity file of station
  // 006.
  EXPECT_EQ(f[54], " 1230 ");
}

// The productivity columns: a cast type "prodo" in any case with its file gives values 8 to 13;
// a productivity cast without its file, blanks as wide as the column names.
TEST_F(Examples, CastTimesFromTheMarksAndTheNavigationFile) {
  // Marks 1 to n, one a minute from 04:50:11 local; two-digit marks give the bottle count alone.
  // twoWide: the numbers right-aligned in two characters ("mark number  1,"), as the acquisition writes them.
  auto marks = [](int n, bool twoWide) {
    std::vector<std::string> l{"* Sea-Bird bottle marks 0701", "      prDM     t090C     sal00"};
    for (int m = 1; m <= n; ++m) {
      // Mark 1 is at 04:50:11 and mark 9 at 04:58:11. From mark 11 on the minute runs past 59,
      // which does no harm as the times of two-digit marks are not used.
      l.push_back("mark number " + std::string(twoWide && m < 10 ? " " : "") + std::to_string(m) + ", scan " + std::to_string(1000 * m) + " is Jan 01 2007 04:" +
                  Format(49 + m, "00") + ":11");
      l.push_back("   480.000    9.1000   33.0100");
    }
    return l;
  };
  const std::string navTitle = "Time (UTC)           , Latitude  , Longitude";
  struct Case {
    const char* what;
    // Row 2 of the cast table is the start: the navigation line's UTC time and local time eight
    // hours earlier, or else mark 1. Row 3 is the last one-digit mark, so 24 marks end at
    // 04:58:11, mark 9, and 5 marks at 04:54:11. UTC from a mark is eight hours and two seconds
    // later than the local time. Positions become decimal degrees, 117 20.4560 being 117 + 20.456
    // / 60 = 117.34093, and stay empty without a navigation file.
    int marks;
    bool inMrkFolder, withNav;
    std::string count;
    std::vector<std::string> row2, row3;
    std::string dataFolder = "Q:\\CODES\\0701\\";
    bool twoWide = false;
    std::string navLine = "01/01/2007 12:40:20 ,  32 50.1234, 117 20.4560";
  } cases[] = {
      // The navigation line is read by its fields, wherever they stand, and a mark number
      // written two wide is still one digit: the cast's times and positions are all there.
      {"marks numbered two wide, a navigation date of 19 characters", 5, false, true, "5",
       {"01-Jan-2007 04:40:20", "01-Jan-2007 12:40:20", "32.83538", "117.34093"},
       {"01-Jan-2007 04:54:11", "01-Jan-2007 12:54:13", "32.83538", "117.34093"}, "Q:\\CODES\\0701\\", true,
       "01/01/2007 12:40:20, 32 50.1234, 117 20.4560"},
      {"24 marks and a navigation file", 24, false, true, "24",
       {"01-Jan-2007 04:40:20", "01-Jan-2007 12:40:20", "32.83538", "117.34093"},
       {"01-Jan-2007 04:58:11", "01-Jan-2007 12:58:13", "32.83538", "117.34093"}},
      {"5 marks, no navigation file", 5, false, false, "5",
       {"01-Jan-2007 04:50:11", "01-Jan-2007 12:50:13", "", ""},
       {"01-Jan-2007 04:54:11", "01-Jan-2007 12:54:13", "", ""}},
      {"5 marks in the MRK folder", 5, true, false, "5",
       {"01-Jan-2007 04:50:11", "01-Jan-2007 12:50:13", "", ""},
       {"01-Jan-2007 04:54:11", "01-Jan-2007 12:54:13", "", ""}},
      // Only the cast folder at the end of the path turns into the marker folder.
      {"5 marks in the MRK folder of a data folder under CTD", 5, true, false, "5",
       {"01-Jan-2007 04:50:11", "01-Jan-2007 12:50:13", "", ""},
       {"01-Jan-2007 04:54:11", "01-Jan-2007 12:54:13", "", ""}, "Q:\\CTD\\0701\\"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string ctd = c.dataFolder + "CTD\\0701009", mrk = c.dataFolder + "MRK\\0701009";
    for (const char* ext : {".mrk", ".nav"}) {
      // The cases share one station name. A .nav or .mrk left by an earlier case would be found by
      // the next one, and the cases without navigation would then get a position.
      program->files().Remove(ctd + ext);
      program->files().Remove(mrk + ext);
    }
    for (const std::string& folder : {c.dataFolder + "CTD\\", c.dataFolder + "MRK\\"})
      ASSERT_TRUE(program->files().MakeFolder(folder));
    // The marker file may go to the MRK folder, yet the call below always passes the CTD path, so
    // the function has to find the other folder by itself.
    ASSERT_TRUE(program->files().WriteLines((c.inMrkFolder ? mrk : ctd) + ".mrk", marks(c.marks, c.twoWide)));
    if (c.withNav) {
      ASSERT_TRUE(program->files().WriteLines(ctd + ".nav", {navTitle, c.navLine}));
    }
    // Empties the rows so that a value left by the case before cannot pass for a result of this
    // one.
    for (int r = 1; r <= 3; ++r)
      for (int col = 1; col <= 4; ++col) st().CastTable.Set(r, col, {});
    EXPECT_EQ(CollectCastTimes(cx(), ctd + ".mrk", ctd + ".nav"), c.count);
    for (int col = 1; col <= 4; ++col) {
      EXPECT_EQ(st().CastTable.Get(2, col), c.row2[static_cast<std::size_t>(col - 1)]) << "row 2 column " << col;
      EXPECT_EQ(st().CastTable.Get(3, col), c.row3[static_cast<std::size_t>(col - 1)]) << "row 3 column " << col;
    }
    EXPECT_TRUE(prompter.asked.empty());
  }
}

TEST_F(Examples, CastEntryProductivityColumns) {
  struct Case {
    const char *proc, *castType;
    std::vector<std::string> want;
  } cases[] = {
      {"006", "prodo", {" 1230 ", " 0545 ", " 0600 ", " 1830 ", " 1.234 ", " 0012 "}},
      {"005", "PRODO", {"      ", "      ", "      ", "      ", "       ", "      "}},
  };
  for (const auto& c : cases) {
    // The stations differ in their productivity file: 006 has one and 005 does not. The lower-case
    // "prodo" shows that the type is matched in any case.
    Header(c.proc, "81.6", "50.0", c.castType);
    Fill(1, {.niskin = "1", .sample = "1", .depth = "10", .prodo = "P1"});
    WriteStationCsvFiles(cx());
    // The row is marked as productivity, but the cast type already says so, so nothing is asked.
    EXPECT_TRUE(prompter.asked.empty()) << c.castType;
    auto casts = Lines("Q:\\CODES\\0701\\csv\\0701casts.csv");
    // Both cases append to the same cast table, which makes the newest entry the last line.
    auto f = SplitComma(casts.back());
    ASSERT_EQ(f.size(), 63u);
    // The end of the range is exclusive: indexes 54 to 59 are fields 55 to 60.
    EXPECT_EQ(std::vector<std::string>(f.begin() + 54, f.begin() + 60), c.want) << c.castType;
    // An entry ends with a comma, which SplitComma turns into an empty 63rd field.
    EXPECT_EQ(f[62], "");
  }
}

TEST_F(Examples, StationCastSummaryRecords) {
  Header("005", "93.3", "26.7", "ROS");
  WriteStaCstEntry(cx());
  auto lines = Lines("Q:\\CODES\\0701\\stacst\\stacst");
  // A title and two records, first the CTD down cast, then the bottle cast, whose 24 is the number
  // of marks.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Vastrin 0701             RV New Horizon           2007");
  EXPECT_EQ(lines[1], std::string("   01   05   01010107  CTD3250.1N11720.5W1235     ") + "CTD DOWN CAST      " +
                          "93.3  26.7");
  EXPECT_EQ(lines[2], std::string("   01   05   02010107  ROS3250.1N11720.5W1250     24") + " BOTTLE ROSETTE  " +
                          "93.3  26.7");
  EXPECT_FALSE(st().NavPositionUsed);
  EXPECT_EQ(st().CastTimeLocal, "Jan 01 2007 04:50:11");
  ASSERT_TRUE(st().CastTimeUtc.has_value());
  // The UTC time is derived from the local mark time above, and the bottle record shows it to the
  // minute as 1250.
  EXPECT_EQ(FormatDate(*st().CastTimeUtc, "DD-MMM-YYYY HH:MM:SS"), "01-Jan-2007 12:50:13");
  // A second save appends two records and no title.
  WriteStaCstEntry(cx());
  EXPECT_EQ(Lines("Q:\\CODES\\0701\\stacst\\stacst").size(), 5u);
}

// A data folder that itself lies under a folder named CTD: the files the cast folder lacks are
// taken from the marker folder beside it, not from a folder made by renaming the outer one.
TEST_F(Examples, StationCastSummaryFromTheMarkerFolderOfADataFolderUnderCtd) {
  Header("005", "93.3", "26.7", "ROS");
  // Has to be set after Header and before the write, so that the writer looks for its input and
  // puts its output below this folder.
  st().DataPath = "Q:\\CTD\\0701\\";
  // rename does not create folders, so the new tree must exist before the files are moved.
  std::filesystem::create_directories(Host("Q:\\CTD\\0701\\MRK\\"));
  std::filesystem::create_directories(Host("Q:\\CTD\\0701\\CTD\\"));
  std::filesystem::create_directories(Host("Q:\\CTD\\0701\\stacst\\"));
  for (const char* ext : {".hdr", ".mrk"})
    std::filesystem::rename(Host(std::string("Q:\\CODES\\0701\\CTD\\0701005") + ext),
                            Host("Q:\\CTD\\0701\\MRK\\") / (std::string("0701005") + ext));
  WriteStaCstEntry(cx());
  auto lines = Lines("Q:\\CTD\\0701\\stacst\\stacst");
  ASSERT_EQ(lines.size(), 3u);
  // The same two records as from the cast folder in StationCastSummaryRecords: only the place of
  // the files differs.
  EXPECT_EQ(lines[1], std::string("   01   05   01010107  CTD3250.1N11720.5W1235     ") + "CTD DOWN CAST      " +
                          "93.3  26.7");
  EXPECT_EQ(lines[2], std::string("   01   05   02010107  ROS3250.1N11720.5W1250     24") + " BOTTLE ROSETTE  " +
                          "93.3  26.7");
}

TEST_F(Examples, StationCastSummaryFromTheNavigationFile) {
  // The screen says 90.0 53.0, but with the files of station 006 under this number the records
  // carry 81.6 50.0, so they do not simply repeat the header. The cast type PRODO selects the text
  // "BTL PRODO-ROS".
  Header("105", "90.0", "53.0", "PRODO");
  for (const char* ext : {".hdr", ".mrk", ".nav"})
    std::filesystem::rename(Host(std::string("Q:\\CODES\\0701\\CTD\\0701006") + ext),
                            Host("Q:\\CODES\\0701\\CTD\\") / (std::string("0701105") + ext));
  WriteStaCstEntry(cx());
  auto lines = Lines("Q:\\CODES\\0701\\stacst\\stacst");
  ASSERT_EQ(lines.size(), 3u);
  // Upload 04:34:56 local, then UTC lines 12:34:40 and 12:35:02: the last one's time.
  EXPECT_EQ(lines[1], std::string("   01  105   01010107  CTD3250.1N11720.5W1235     ") + "CTD DOWN CAST      " +
                          "81.6  50.0");
  // The marks have no position columns: the navigation file's position; mark 1 at 04:52:11.
  EXPECT_EQ(lines[2], std::string("   01  105   02010107  ROS3250.1N11720.5W1252     12") + " BTL PRODO-ROS   " +
                          "81.6  50.0");
  EXPECT_TRUE(st().NavPositionUsed);
}

TEST_F(Examples, StationCastSummaryFromTheHeaderAlone) {
  Header("007", "82.0", "60.0", "ROS");
  WriteStaCstEntry(cx());
  auto lines = Lines("Q:\\CODES\\0701\\stacst\\stacst");
  ASSERT_EQ(lines.size(), 3u);
  // Upload 04:34:56 local on 1 January 2007: 010107 and 1235, rounded to the minute.
  EXPECT_EQ(lines[1], std::string("   01   07   01010107  CTD3250.1N11720.5W1235     ") + "CTD DOWN CAST      " +
                          "82.0  60.0");
  // No marker file: blank date, time and position, no marks.
  EXPECT_EQ(lines[2], "   01   07   02" + std::string(6, ' ') + "  ROS" + std::string(15 + 4 + 5, ' ') + "00" +
                          " BOTTLE ROSETTE  " + "82.0  60.0");
}

}  // namespace
}  // namespace vont::testing
