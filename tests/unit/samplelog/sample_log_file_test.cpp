/*
 * Exercises the sample log file in both directions: SaveAll writes the header boxes and both grids
 * to a 27-line CSV file, and LoadSampleLog reads such a file back. The first line holds 25 header
 * fields; the next 26 stand for grid rows 0 to 25, with 18 sample log fields and then 13 partner
 * fields. LoadMode picks how a load places them: empty goes by line position, "ILOG" by bottle
 * number, and "MERGELOGS" takes over selected cells only. The tests look at the grids, the
 * prompter's list of questions, which they clear between loads, and LogSaved, which a successful
 * load sets.
 */
#include "support/slog_cruise_test.h"
#include "outputs/save_driver.h"
#include "samplelog/sample_log_file.h"
#include "support/partner_options.h"

namespace vont::test {
namespace {

// A row line of n fields, the given ones set.
std::string RowLine(const std::vector<std::pair<int, std::string>>& cells, int n = 31) {
  // An index in cells must be below n, as nothing checks it here. The default of 31 is 18 sample
  // log fields plus 13 partner fields; the old layout is built with 30.
  std::vector<std::string> f(static_cast<std::size_t>(n));
  for (const auto& [i, v] : cells) f[std::size_t(i)] = v;
  std::string line;
  // Empty fields keep their commas, so RowLine({}) is a line of 30 commas and still splits into 31
  // fields. Values go in unescaped: a comma inside one would add a field.
  for (int i = 0; i < n; ++i) line += (i ? "," : "") + f[std::size_t(i)];
  return line;
}

// The position in the list is the grid column and also the field number in a row line, for example
// 6 for "O2 T".
std::vector<std::string> Titles() {
  return {"Nisk", "Samp", "Depth", "MrkT", "MrkS", "Flask", "O2 T", "Salt", "Nuts",
          "Chl", "Phyto", "Prodo", "DIC", "HPLC", "POM", "FCM", "Pico", "Comments"};
}

class SampleLogFile : public SlogCruiseTest {
 protected:
  // A save of the log only, as "Save Form Only" does it; Yes to the overwrite question.
  void Save() {
    // Reset before each save, because a load in between leaves LogSaved true.
    st().LogSaved = false;
    st().FormOnlySave = true;
    // The question comes up only when the log already exists, so an answer is queued only then.
    if (files().FileExists(kLog)) prompter.answers.push_back(Answer::Yes);
    SaveAll(cx());
  }
  // A 27-line file: the header fields, then the row lines.
  std::vector<std::string> File(const std::string& header, std::vector<std::string> rows) {
    // Missing rows become empty row lines and rows past the 26th are dropped. The header goes in
    // afterwards, so the result has 27 lines whatever the caller passes.
    rows.resize(26, RowLine({}));
    rows.insert(rows.begin(), header);
    return rows;
  }
  const std::string kPath = "Q:\\CODES\\0701\\LOGS\\test.csv";
  // Fields 17 to 21 come from the partner options: "A" for SCCOOS with its cast "2", "B" for the
  // normal line, and "A" for PRPOOS Yes with its event "187.1".
  const std::string kHeader =
      "005,186.152010,Vastrin 0701,New Horizon,I,05-Jul-2007,15:20:10,32 54.30N,117 23.10W,93.3,26.7,ROS,2,3,B,Red,"
      "45,A,2,B,A,187.1,Done,Skipped,Mod3";
};

TEST_F(SampleLogFile, WritesHeaderCodesAndRowLinesWithTheCommaRules) {
  FillStation();
  PartnerForm& p = partner();
  // The values are switched by hand, the new option on and the old one off, so that each of the
  // three groups ends with one option set.
  p[kSccoos].value = true;
  p[kRos].value = false;
  p.SccoosCastBox().text = "2";
  p[kParnDepth].value = false;
  p[kNormalLine].value = true;
  p[kPrpoosNo].value = false;
  p[kPrpoosYes].value = true;
  p.PrpoosEventBox().text = "187.1";
  // Grid row r is found at lines[r + 1], because the header takes index 0 and the titles are row
  // 0. This cell of row 4 is therefore checked in lines[5].
  grid().SetText(4, 13, "a,b");
  // Blanks at both ends and the leading ";" are dropped, and the comma inside turns into ";",
  // which gives "LEAKY; OPEN".
  grid().SetText(5, kComments, "  ;LEAKY, OPEN  ");
  grid().SetText(kInitialsRow, kNiskin, "x,y");
  pgrid().SetText(2, 12, "p,q");
  Save();

  std::string bytes = Read(kLog);
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  std::vector<std::string> lines = Lines(kLog);
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines[0], kHeader);
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(Split(lines[i]).size(), 31u) << lines[i];
  std::vector<std::string> titles = Split(lines[1]);
  for (int c = 0; c < 18; ++c) EXPECT_EQ(titles[std::size_t(c)], Titles()[std::size_t(c)]);
  EXPECT_EQ(Split(lines[5])[13], "a;b");
  EXPECT_EQ(Split(lines[6])[17], "LEAKY; OPEN");
  EXPECT_EQ(Split(lines[26])[0], "x;y");
  EXPECT_EQ(Split(lines[3])[30], "p;q");
  // One bottle line in full. Partner column c is at field 18 + c, so the partner's depth "480" is
  // at 19, while the sample log's own depth "480.0" is at 2.
  EXPECT_EQ(lines[2], RowLine({{0, "01"}, {1, "01"}, {2, "480.0"}, {3, "12.35"}, {4, "33.400"}, {5, "101"},
                              {6, "11.5"}, {7, "01"}, {18, "01"}, {19, "480"}}));
  EXPECT_EQ(Split(lines[26])[17], "") << "the file holds the marker as it was before the save";

  // No option set in a group: empty codes, and no number after them.
  p[kSccoos].value = false;
  p[kPrpoosYes].value = false;
  Save();
  std::vector<std::string> h = Split(Lines(kLog)[0]);
  ASSERT_EQ(h.size(), 25u);
  // The number boxes still hold "2" and "187.1", but without a set option neither the code nor its
  // number is written. Field 19 is not tested here, as the normal line is still set.
  EXPECT_EQ(h[17], "");
  EXPECT_EQ(h[18], "");
  EXPECT_EQ(h[20], "");
  EXPECT_EQ(h[21], "");
  // The first save put this marker into the grid after writing its file, so it reaches the file
  // only with the second save.
  EXPECT_EQ(Split(Lines(kLog)[26])[17], "Sample Logs Saved");

  // A comma in a header box or in the Niskin cell of a bottle row would move every later field
  // of its line: it goes out as ";" there too.
  main().LegBox().text = "I,II";
  grid().SetText(4, kNiskin, "0,4");
  Save();
  std::vector<std::string> commas = Lines(kLog);
  ASSERT_EQ(commas.size(), 27u);
  ASSERT_EQ(Split(commas[0]).size(), 25u);
  EXPECT_EQ(Split(commas[0])[4], "I;II");
  ASSERT_EQ(Split(commas[5]).size(), 31u);
  EXPECT_EQ(Split(commas[5])[0], "0;4");
}

TEST_F(SampleLogFile, SaveLoadSaveGivesTheSameBytes) {
  FillStation();
  // Partner codes with their number boxes: SCCOOS with its cast number, PRPOOS Yes with its event.
  PartnerForm& p = partner();
  p[kRos].value = false;
  p[kSccoos].value = true;
  p.SccoosCastBox().text = "2";
  p[kPrpoosNo].value = false;
  p[kPrpoosYes].value = true;
  p.PrpoosEventBox().text = "187.1";
  pgrid().SetText(4, 12, "pc;x ");
  grid().SetText(kInitialsRow, kO2T, "AB;CD");
  grid().SetText(6, kComments, "LEAKY;PRODO");
  grid().SetText(7, kMrkT, "12.3456");
  Save();
  std::vector<std::string> saved{Read(kLog)};
  // With the save before the loop this gives four versions of the file. The first two must differ
  // and the last two must be equal; a blank or marker added anew by each load would break that.
  for (int i = 0; i < 3; ++i) {
    LoadSampleLog(cx(), kLog);
    EXPECT_EQ(grid().Text(kInitialsRow, kO2T), " AB;CD") << "exactly one blank in front, load " << i;
    Save();
    saved.push_back(Read(kLog));
  }
  // The first load formats the marker temperature and sets the saved markers, whose
  // "Saved" turns into "Updated" one save later; from then on the bytes stay the same.
  EXPECT_NE(saved[0], saved[1]);
  // Grid row 7 is at index 8, and 12.3456 has become 12.35, the two decimals a load gives to a row
  // with a sample number.
  EXPECT_EQ(Split(Lines(kLog)[8])[3], "12.35");
  EXPECT_EQ(Split(Lines(kLog)[26])[17], "Sample Log Updated");
  EXPECT_EQ(Split(Lines(kLog)[26])[30], "Sample Log Updated");
  EXPECT_EQ(saved[3], saved[2]);
  std::vector<std::string> h = Split(Lines(kLog)[0]);
  ASSERT_EQ(h.size(), 25u);
  // Field 19 is "A" here because the depth option of the station is left set; the normal line
  // would give "B".
  EXPECT_EQ((std::vector<std::string>{h[17], h[18], h[19], h[20], h[21]}),
            (std::vector<std::string>{"A", "2", "A", "A", "187.1"}));
  EXPECT_EQ(Split(Lines(kLog)[5])[30], "pc;x") << "the blank at the end of the line is not read back";
}

TEST_F(SampleLogFile, LoadFillsBothWindowsByTheReadingRules) {
  // Field 17 is "B" for CARDINAL, so the 9 after it must not reach the SCCOOS cast box. Field 20
  // is "D" for a cancelled PRPOOS, so the 77 after it must not reach the event box.
  std::string header = "5,186.1,Vastrin 0701,New Horizon,II,05-Jul-2007,15:20:10,32N,117W,93.3,26.7,CARDINAL,1,4,C,Blue,"
                       "50,B,9,C,D,77,S1,S2,Mod3";
  std::vector<std::string> rows;
  std::vector<std::pair<int, std::string>> titles;
  for (int c = 0; c < 18; ++c) titles.push_back({c, Titles()[std::size_t(c)]});
  titles.push_back({18, "Nisk"});
  titles.push_back({21, "12.3456"});
  rows.push_back(RowLine(titles));
  // The first three bottle rows differ in the sample field: "07", nothing, and "AB". Only the row
  // with "07" is expected to have its marker cells formatted, 12.3456 to 12.35 and 33.4 to 33.400.
  // In the third row -1.5 stays and does not become -1.50.
  rows.push_back(RowLine({{0, "01"}, {1, "07"}, {3, "12.3456"}, {4, "33.4"}, {17, "LEAKY;PRODO"}, {18, "x"}, {19, "480"}, {30, "pc"}}));
  rows.push_back(RowLine({{0, "02"}, {3, "12.3456"}, {4, "33.4"}}));
  rows.push_back(RowLine({{0, "03"}, {1, "AB"}, {3, "-1.5"}}));
  while (rows.size() < 25) rows.push_back(RowLine({}));
  // The sample log marker at field 17 is empty here and the partner marker at field 30 is set.
  // After the load the first reads "Sample Log Saved" and the second has moved on to "Sample Log
  // Updated".
  rows.push_back(RowLine({{1, "Init."}, {6, "AB;CD"}, {30, "Sample Log Saved"}}));
  Write(kPath, File(header, rows));
  // A leftover in partner column 0 that the "x" at field 18 of bottle 1 has to replace.
  pgrid().SetText(1, 0, "keep");

  LoadSampleLog(cx(), kPath);
  EXPECT_TRUE(prompter.asked.empty());
  MainForm& m = main();
  EXPECT_EQ(m.ProcBox().text, "005");
  EXPECT_EQ(m.LegBox().text, "II");
  EXPECT_EQ(m.NutRack().text, "Blue");
  EXPECT_EQ(m.caption, "Vastrin 0701: Sta 93.3 26.7 Sample Log");
  EXPECT_EQ(m.LoadButton().caption, "NEXT");
  EXPECT_TRUE(m.visible());
  Grid& g = grid();
  EXPECT_EQ(g.Text(0, 3), "MrkT");
  EXPECT_EQ(g.Text(1, kMrkT), "12.35");
  EXPECT_EQ(g.Text(1, kMrkS), "33.400");
  EXPECT_EQ(g.Text(1, kComments), " LEAKY;PRODO");
  EXPECT_EQ(g.Text(2, kMrkT), "12.3456") << "no sample number: shown as stored";
  EXPECT_EQ(g.Text(2, kMrkS), "33.4");
  EXPECT_EQ(g.Text(3, kMrkT), "-1.5");
  EXPECT_EQ(g.Text(kInitialsRow, kO2T), " AB;CD");
  EXPECT_EQ(g.Text(kInitialsRow, kComments), "Sample Log Saved");
  EXPECT_EQ(g.Color(1, kNiskin), kLightCyan);
  EXPECT_EQ(g.Color(kInitialsRow, kSample), kLightCyan);
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), 3);

  PartnerForm& p = partner();
  EXPECT_EQ(p.ProcBox().text, "005");
  EXPECT_EQ(p.CastType().text, "CARDINAL");
  EXPECT_EQ(p.ChlMaxBox().text, "50");
  EXPECT_TRUE(p[kCardinal].value);
  EXPECT_FALSE(p[kRos].value);
  EXPECT_EQ(p.SccoosCastBox().text, "1") << "the cast number is read only for SCCOOS";
  EXPECT_TRUE(p[kFullProfile].value);
  EXPECT_TRUE(p[kPrpoosCancelledTime].value);
  EXPECT_EQ(p.PrpoosEventBox().text, "");
  EXPECT_EQ(p.SccoosStatus().text, "S1");
  EXPECT_EQ(p.StationType().text, "Mod3");
  EXPECT_EQ(p.caption, "Vastrin 0701: Sta 93.3 26.7 PARN Sample Log");
  Grid& pg = *p.grid();
  EXPECT_EQ(pg.Text(1, 0), "x") << "partner column 0 is read too: the next save writes it whole";
  EXPECT_EQ(pg.Text(1, 1), "480");
  EXPECT_EQ(pg.Text(1, 12), "pc");
  EXPECT_EQ(pg.Text(0, 3), "12.3456") << "partner cells are taken as they stand";
  EXPECT_EQ(pg.Text(kInitialsRow, 12), "Sample Log Updated");
  EXPECT_EQ(pg.Row(), 2);
  EXPECT_EQ(pg.Col(), 2);
  EXPECT_TRUE(st().LogSaved);

  // A code that is none of the group's (or an empty one) sets no option: the group keeps the
  // option it had, and the number boxes are not read.
  for (const char* code : {"Z", ""}) {
    std::vector<std::string> codes(25);
    codes[0] = "5";
    codes[17] = code;
    // 8 and 99 stand where the two numbers would be; if an unknown code let them through, they
    // would show up in the boxes checked below.
    codes[18] = "8";
    codes[19] = code;
    codes[20] = code;
    codes[21] = "99";
    std::string odd;
    for (std::size_t i = 0; i < codes.size(); ++i) odd += (i ? "," : "") + codes[i];
    Write(kPath, File(odd, {}));
    LoadSampleLog(cx(), kPath);
    // These three options were set by the load at the start of the test, so this loop relies on
    // that load having run.
    for (const std::string& o : {kCardinal, kFullProfile, kPrpoosCancelledTime}) EXPECT_TRUE(p[o].value) << o << " " << code;
    for (const std::string& o : {kSccoos, kRos, kParnDepth, kNormalLine, kPrpoosYes, kPrpoosNo,
                          kPrpoosCancelledWea})
      EXPECT_FALSE(p[o].value) << o << " " << code;
    EXPECT_EQ(p.SccoosCastBox().text, "1");
    EXPECT_EQ(p.PrpoosEventBox().text, "");
  }
}

TEST_F(SampleLogFile, SeveralLogsShortFilesAndBadFiles) {
  // Two logs one after the other: the second counts.
  std::vector<std::string> two = File("1,,First,,,,,,,93.3,26.7", {RowLine({{0, "01"}, {1, "01"}})});
  std::vector<std::string> second = File("2,,Second,,,,,,,90.0,28.0", {RowLine({{0, "09"}, {1, "09"}})});
  two.insert(two.end(), second.begin(), second.end());
  Write(kPath, two);
  LoadSampleLog(cx(), kPath);
  EXPECT_EQ(main().ProcBox().text, "002");
  EXPECT_EQ(grid().Text(0, 0), "09");

  // A short file leaves the rows it does not have empty in both grids.
  grid().SetText(22, kO2T, "9.9");
  pgrid().SetText(22, 3, "X");
  std::vector<std::string> shortFile = File("3,,Short", {});
  // 20 lines are the header and rows 0 to 18, so rows 19 to 25 have no line. The saved marker must
  // still appear in row 25.
  shortFile.resize(20);
  Write(kPath, shortFile);
  LoadSampleLog(cx(), kPath);
  EXPECT_EQ(grid().Text(22, kO2T), "");
  EXPECT_EQ(pgrid().Text(22, 3), "");
  EXPECT_EQ(grid().Text(kInitialsRow, kComments), "Sample Log Saved");
  EXPECT_TRUE(prompter.asked.empty());

  struct Bad {
    const char* what;
    std::string bytes;
    std::string message;
  };
  std::string full;
  for (const auto& l : File("4,,Full", {})) full += l + "\r\n";
  // The binary case passes its length of 8 because the zero byte inside would otherwise end the
  // string after two characters. A complete log follows those bytes, so the refusal comes from
  // them and not from a lack of lines.
  std::vector<Bad> bad = {
      {"empty file", "", "Cant find " + kPath},
      {"a further line after a blank 28th", full + "   \r\nmore,lines\r\n", "Cant find " + kPath},
      {"binary", std::string("\x01\x02\0\xff,,\r\n", 8) + full,
       kPath + " is not a sample log file (it holds binary data); nothing was loaded."},
  };
  for (const Bad& b : bad) {
    prompter.asked.clear();
    // LogSaved and the box get known values first, so that a refused load can be seen to have
    // changed neither.
    st().LogSaved = false;
    main().ProcBox().text = "keep";
    WriteRaw(kPath, b.bytes);
    LoadSampleLog(cx(), kPath);
    ASSERT_EQ(prompter.asked.size(), 1u) << b.what;
    EXPECT_EQ(prompter.asked[0].text, b.message) << b.what;
    EXPECT_FALSE(st().LogSaved) << b.what;
    EXPECT_EQ(main().ProcBox().text, "keep") << b.what;
  }

  // After a blank 28th line, a line too short to hold a field stores nothing: the log loads.
  prompter.asked.clear();
  WriteRaw(kPath, full + "\r\n x \r\n");
  LoadSampleLog(cx(), kPath);
  EXPECT_TRUE(prompter.asked.empty());
  EXPECT_EQ(main().ProcBox().text, "004");
  EXPECT_TRUE(st().LogSaved);

  // A line of too many fields: the splitter's message, the rest of the line dropped.
  prompter.asked.clear();
  std::vector<std::pair<int, std::string>> many;
  // 40 fields named by position show where the cut falls: f17 is the last of the sample log, f18
  // to f30 fill the partner row, and what comes after is dropped. Partner column 12 is thus f30.
  for (int i = 0; i < 40; ++i) many.push_back({i, "f" + std::to_string(i)});
  // The third row line has a cell of 100000 characters, which must arrive whole.
  Write(kPath, File("6,,Many", {RowLine({}), RowLine(many, 40), RowLine({{0, std::string(100000, 'z')}})}));
  LoadSampleLog(cx(), kPath);
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text, "Cannot have commas in the initials box");
  EXPECT_EQ(grid().Text(1, 17), "f17");
  EXPECT_EQ(pgrid().Text(1, 12), "f30");
  EXPECT_EQ(grid().Text(2, 0).size(), 100000u);
  EXPECT_TRUE(st().LogSaved);

  prompter.asked.clear();
  // OpenLogFile reports a missing file with a message of its own, unlike the "Cant find" that
  // LoadSampleLog gives.
  OpenLogFile(cx(), "Q:\\CODES\\0701\\LOGS\\none.csv");
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text, "Log file Q:\\CODES\\0701\\LOGS\\none.csv not found!");
}

TEST_F(SampleLogFile, OldLayoutKeepsTheDicColumnAndReadsThePartnerOneFieldEarlier) {
  // The old layout has 17 sample log fields and no DIC, so the partner's "Nisk" title is at field
  // 17 and a line has 30 fields. Fields 0 to 11 keep their column and 12 to 16 move up by one, for
  // example 16 to the comments in column 17. Partner column c is at field 17 + c, so column 12
  // comes from field 29.
  std::vector<std::pair<int, std::string>> titles;
  for (int j = 0; j < 17; ++j) titles.push_back({j, "T" + std::to_string(j)});
  titles.push_back({17, "Nisk"});
  Write(kPath, File("5,,Old", {RowLine(titles, 30),
                               RowLine({{0, "01"}, {1, "01"}, {11, "1ABC"}, {12, "h13"}, {16, "old comment"},
                                        {17, "01"}, {18, "480"}, {29, "pc"}},
                                       30)}));
  // The file has no field for this column, so the value on screen has to survive the load.
  grid().SetText(1, kDIC, "D77");
  LoadSampleLog(cx(), kPath);
  EXPECT_EQ(grid().Text(1, kDIC), "D77");
  EXPECT_EQ(grid().Text(1, kProdo), "1ABC");
  EXPECT_EQ(grid().Text(1, 13), "h13");
  EXPECT_EQ(grid().Text(1, kComments), "old comment");
  EXPECT_EQ(pgrid().Text(1, 1), "480");
  EXPECT_EQ(pgrid().Text(1, 12), "pc");
  EXPECT_EQ(grid().Text(0, kComments), "T16");
}

TEST_F(SampleLogFile, IlogPlacesRowsByBottleNumber) {
  st().LoadMode = "ILOG";
  FillStation(24);
  grid().SetText(5, kO2T, "on screen");
  // Bottle 1 comes twice. Its first line has "a" at field 20, which is partner column 2, and its
  // second line has nothing there, so the cell must end up empty. Bottle 10 is the highest, so
  // rows 11 to 25 are cleared, while row 5 lies below it without a line and stays.
  Write(kPath, File("5,,Ins", {RowLine({{0, "Nisk"}}), RowLine({{0, "01"}, {6, "10.1"}, {20, "a"}}),
                               RowLine({{0, "10"}, {6, "10.10"}}), RowLine({{0, "01"}, {6, "10.2"}})}));
  LoadSampleLog(cx(), kPath);
  EXPECT_TRUE(prompter.asked.empty());
  EXPECT_EQ(grid().Text(1, kO2T), "10.2") << "the later line of a bottle wins";
  EXPECT_EQ(pgrid().Text(1, 2), "") << "its partner cells too";
  EXPECT_EQ(grid().Text(10, kO2T), "10.10") << "a line the copy lacks does not clear a placed row";
  EXPECT_EQ(grid().Text(5, kO2T), "on screen");
  EXPECT_EQ(grid().Text(11, kO2T), "") << "rows after the highest bottle are cleared";
  EXPECT_EQ(grid().Text(11, kNiskin), "");
  EXPECT_EQ(grid().Text(kInitialsRow, kSample), "");
  EXPECT_TRUE(st().LogSaved);

  // Row 25 is the last in the grid, so a copy whose only bottle is 26 has nothing to place and is
  // refused.
  Write(kPath, File("5,,Ins", {RowLine({{0, "Nisk"}}), RowLine({{0, "26"}, {6, "1"}})}));
  LoadSampleLog(cx(), kPath);
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text, "Cant find " + kPath);
}

TEST_F(SampleLogFile, MergeOldLogTakesFlasksTemperaturesCommentsAndInitials) {
  FillStation();
  st().LoadMode = "MERGELOGS";
  grid().SetText(3, kComments, "keep");
  // Emptied so that the merge can be seen to put "Init." back.
  grid().SetText(kInitialsRow, kSample, "");
  // In this older layout flask and temperature are at fields 3 and 4 and DIC at 10. From
  // "12345678901234;LEAKY" the first 14 characters and the ";" are dropped; "12short" has nothing
  // left after that, so "keep" stays, while "NOTE" is taken whole. In row 2 the "0", "x" and blank
  // do not replace what the log holds.
  std::vector<std::string> rows = {RowLine({{3, "Flask"}, {4, "Temp"}}),
                                   RowLine({{3, "201"}, {4, "10.5"}, {10, "D5"}, {17, "12345678901234;LEAKY"}}),
                                   RowLine({{3, "0"}, {4, "x"}, {10, " "}, {17, "NOTE"}}),
                                   RowLine({{17, "12short"}}),
                                   RowLine({{17, "12345678901234ZZ"}})};
  rows.resize(25, RowLine({}));
  // The 26th row line is the initials row. Its fields move to other columns than their own number:
  // 3 goes to the flask column 5 and 15 to the comments column 17, while 2 stays the depth.
  rows.push_back(RowLine({{2, "x"}, {3, "AB"}, {15, "ZZ"}}));
  // Fields 12, 13 and 15 give cast number, O2 case and rack. The differing station number and line
  // in the same header must not get through.
  Write(kPath, File("9,1,Other,,,,,,,1.1,2.2,CT,1,4,C,Blue", rows));
  LoadSampleLog(cx(), kPath);
  MainForm& m = main();
  EXPECT_EQ(m.CastNumber().text, "1");
  EXPECT_EQ(m.O2Case().text, "4");
  EXPECT_EQ(m.NutRack().text, "Blue");
  EXPECT_EQ(m.ProcBox().text, "005") << "other header boxes keep their contents";
  EXPECT_EQ(m.Line().text, "93.3");
  Grid& g = grid();
  EXPECT_EQ(g.Text(1, kFlask), "201");
  EXPECT_EQ(g.Text(1, kO2T), "10.5");
  EXPECT_EQ(g.Text(1, kDIC), "D5");
  EXPECT_EQ(g.Text(1, kComments), "LEAKY");
  EXPECT_EQ(g.Text(2, kFlask), "102");
  EXPECT_EQ(g.Text(2, kO2T), "11.5");
  EXPECT_EQ(g.Text(2, kComments), "NOTE");
  EXPECT_EQ(g.Text(3, kComments), "keep");
  EXPECT_EQ(g.Text(4, kComments), "ZZ");
  EXPECT_EQ(g.Text(kInitialsRow, kSample), "Init.");
  EXPECT_EQ(g.Text(kInitialsRow, kDepth), "x");
  EXPECT_EQ(g.Text(kInitialsRow, kFlask), "AB");
  EXPECT_EQ(g.Text(kInitialsRow, kComments), "ZZ");
  EXPECT_EQ(g.Text(1, kDepth), "480.0") << "the rest of the log stays";
  EXPECT_TRUE(st().LogSaved) << "a load in the merge mode sets LogSaved; Load O2s clears it after";
  EXPECT_EQ(st().LoadMode, "MERGELOGS");
}

TEST_F(SampleLogFile, PathologicalFilesInEveryLoadMode) {
  std::string commas;
  // 40 commas and a 9 make 41 fields, too many for a line, and this is repeated over 1000 lines.
  for (int i = 0; i < 1000; ++i) commas += std::string(40, ',') + "9\r\n";
  std::string crOnly;
  for (int i = 0; i < 30; ++i) crOnly += "99,1e300,-5,x;y\r";
  // The other inputs are lines ended by a bare carriage return, one long line without a comma, and
  // numbers at and just past the limits of a signed 16-bit integer.
  const std::vector<std::string> inputs = {commas, crOnly, std::string(100000, ';'), "32767,32768,-32769\r\n"};
  for (const char* mode : {"", "ILOG", "MERGELOGS"})
    for (const std::string& bytes : inputs) {
      prompter.asked.clear();
      st().LoadMode = mode;
      WriteRaw(kPath, bytes);
      LoadSampleLog(cx(), kPath);
      // Whatever the input, neither grid may change its shape.
      EXPECT_EQ(grid().Rows(), 26);
      EXPECT_EQ(pgrid().Cols(), 13);
      // No question at all passes as well: the loop limits which messages may appear, not whether
      // one does.
      for (const testing::Question& a : prompter.asked)
        EXPECT_TRUE(a.text == "Cant find " + kPath || a.text == "Cannot have commas in the initials box")
            << mode << ": " << a.text;
    }
}

}  // namespace
}  // namespace vont::test
