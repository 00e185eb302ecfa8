// The mapping of a saved log onto the data office's bottle lines: keys, flags, comments.
#include <gtest/gtest.h>

#include <cstring>

#include "exchange/exchange_cast.h"
#include "exchange/exchange_file.h"

namespace vont {
namespace {

// Finds a parameter's index by its exact name. An unknown name fails the test but still returns 0,
// so checks that follow it look at the first parameter.
std::size_t P(const char* name) {
  for (std::size_t i = 0; i < kParameterCount; ++i)
    if (std::strcmp(kSampleParameters[i].name, name) == 0) return i;
  ADD_FAILURE() << "no parameter " << name;
  return 0;
}

// A saved station with the titles of the fixture cruise; rows are given from row 1 on.
SavedStation Station(std::vector<std::vector<std::string>> rows, std::string orderOcc = "012") {
  // Row 0 holds the column titles, so bottle n stands in row n and at most 25 bottles fit. The
  // header cells that the tests change are 5 and 6 for date and time, 7 and 8 for the position.
  SavedStation s;
  s.orderOcc = orderOcc;
  s.header = {orderOcc, "186.0915", "Vastrin 0701", "New Horizon", "I", "05-Jul-2007", "14:50:10", "32.4623",
              "-118.6194", "93.3", "45.0", "ROS", "2", "1", "A", "Red", "", "", "", "", "", "", "", "", ""};
  s.rows.assign(26, std::vector<std::string>(18));
  s.rows[0] = {"Nisk", "Samp", "Depth", "MrkT", "MrkS", "Flask", "O2 T", "Salt", "Nuts", "Chl", "Phyto", "Prodo",
               "DIC", "HPLC", "POC; PON", "Bact", "Isot", "Comments"};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    rows[r].resize(18);
    s.rows[r + 1] = rows[r];
  }
  return s;
}

// Niskin, sample, depth, then the sample cells 5 to 16 and the comment.
std::vector<std::string> Row(std::string niskin, std::string sample, std::vector<std::string> cells5to16 = {},
                             std::string comment = {}) {
  // Five leading cells, twelve sample cells and the comment make the 18 of a row; shorter sample
  // lists are filled up with blanks, so the comment lands in cell 17.
  std::vector<std::string> r = {niskin, sample, "100.0", "9.50", "33.800"};
  cells5to16.resize(12);
  r.insert(r.end(), cells5to16.begin(), cells5to16.end());
  r.push_back(comment);
  return r;
}

// Builds a cast that is expected to succeed. A refusal fails the test with its reason and gives
// back an empty cast.
ExchangeCast Built(const SavedStation& s, std::vector<std::string>* notesOut = nullptr) {
  std::vector<std::string> notes;
  std::string refusal;
  auto c = BuildExchangeCast(s, notes, refusal);
  EXPECT_TRUE(c) << refusal;
  if (notesOut) *notesOut = notes;
  return c ? *c : ExchangeCast{};
}

// The remark decides before the samples do: MISTRIP gives 4 even with nothing drawn and even when
// LEAKY stands before it. Without a Niskin number the flag is 1 whatever the remark says. The
// flags 1 and 9 go with bottle number -999, and the others keep the number.
TEST(ExchangeCast, BottleStatesGiveTheirBottleFlagAndWithholdTheNumberWhereTheFlagSaysNoValue) {
  struct Case {
    const char* what;
    std::vector<std::string> row;
    int flag;
    const char* btlnbr;
  };
  // The first sample cell is cell 5, so the third one here is cell 7, Salt.
  const std::vector<std::string> salt = {"", "", "07"};  // a salt sample drawn
  const Case cases[] = {
      {"sampled, no remark", Row("07", "07", salt), 2, "07"},
      {"mistrip keeps 4 though nothing was drawn", Row("07", "07", {}, "MISTRIP"), 4, "07"},
      {"mistrip before leak", Row("07", "07", salt, "LEAKY;MISTRIP"), 4, "07"},
      {"leaky", Row("07", "07", salt, "LEAKY"), 3, "07"},
      {"lid ajar", Row("07", "07", salt, "ajar at top"), 3, "07"},
      {"questionable", Row("07", "07", salt, "QUESTIONABLE -T OFF/ALL SAMPLES"), 7, "07"},
      {"lanyard", Row("07", "07", salt, "LANYARD caught"), 7, "07"},
      {"skipped: no samples", Row("07", "07", {}, "SKIP"), 9, "-999"},
      {"O2 test: no samples", Row("07", "07", {}, "O2 TEST"), 9, "-999"},
      {"only an unmapped kind drawn", Row("07", "07", {"", "", "", "", "", "", "", "", "", "", "07"}), 2, "07"},
      {"only a productivity set", Row("07", "07", {"", "", "", "", "", "", "1ABC"}), 2, "07"},
      {"no Niskin number", Row("", "07", salt, "LEAKY"), 1, "-999"},
  };
  for (const Case& c : cases) {
    ExchangeCast cast = Built(Station({c.row}));
    // Stops the test if the bottle is missing, since the next lines index it.
    ASSERT_EQ(cast.bottles.size(), 1u) << c.what;
    EXPECT_EQ(cast.bottles[0].btlFlag, c.flag) << c.what;
    EXPECT_EQ(cast.bottles[0].btlnbr, c.btlnbr) << c.what;
  }
}

// A flag of 1 means drawn, 9 not drawn, and 0 that no title names the parameter. Oxygen counts as
// drawn with a flask alone (401) or a draw temperature alone (8.2). One box can set several flags:
// Nuts sets silicate, nitrate, nitrite and phosphate, and Chl sets both CHLORA and PPHYTN.
TEST(ExchangeCast, EachBoxSetsTheFlagsOfItsParametersDrawnOrNot) {
  // Flask 5, O2 T 6, Salt 7, Nuts 8, Chl 9, Phyto 10, Prodo 11, DIC 12, HPLC 13, "POC; PON" 14.
  ExchangeCast cast = Built(Station({
      Row("01", "01", {"401", "", "01", "", "01", "", "", "101", "01"}),
      Row("02", "02", {"", "8.2", "", "02", "", "02", "", "", "", "02"}),
  }));
  const SampleFlags& a = cast.bottles[0].flags;
  const SampleFlags& b = cast.bottles[1].flags;
  struct Want {
    const char* name;
    int first, second;
  };
  for (const Want& w : {Want{"OXYGEN", 1, 1}, Want{"SALNTY", 1, 9}, Want{"SILCAT", 9, 1}, Want{"NITRAT", 9, 1},
                        Want{"NITRIT", 9, 1}, Want{"PHSPHT", 9, 1}, Want{"CHLORA", 1, 9}, Want{"PPHYTN", 1, 9},
                        Want{"PHYTOP", 9, 1}, Want{"TCARBN", 1, 9}, Want{"HPLC", 1, 9}, Want{"POC", 9, 1},
                        Want{"PON", 9, 1}}) {
    EXPECT_EQ(a[P(w.name)], w.first) << w.name;
    EXPECT_EQ(b[P(w.name)], w.second) << w.name;
  }
  // Kinds the titles do not name are no column at all.
  EXPECT_EQ(a[P("NH4")], 0);
  EXPECT_EQ(a[P("DELC13")], 0);
}

// In the old layout the DIC flag is 5, neither drawn nor not drawn, and a comment on the cast
// gives the reason.
TEST(ExchangeCast, AnOldLayoutLogReportsNoDicAndSaysSo) {
  SavedStation s = Station({Row("01", "01", {"401"})});
  s.oldLayout = true;
  ExchangeCast cast = Built(s);
  EXPECT_EQ(cast.bottles[0].flags[P("TCARBN")], 5);
  bool said = false;
  for (const auto& c : cast.comments) said = said || c.find("old-layout") != std::string::npos;
  EXPECT_TRUE(said);
}

// The order is fixed: flask and draw temperature share the first comment, unmapped samples follow
// in column order, and the remark comes last. Carriage return and line feed each become a blank,
// which gives the two blanks before "second line"; the accented byte passes unchanged.
TEST(ExchangeCast, CommentsCarryRemarksFlasksTemperaturesAndUnmappedKindsOnOneLineEach) {
  std::string remark = "bubble; caf\xE9\r\nsecond line";
  ExchangeCast cast = Built(Station({Row("03", "03", {"105", "4.1", "03", "", "", "", "2ABC", "", "", "", "03"},
                                         remark)}));
  const auto& c = cast.bottles[0].comments;
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0], "O2 flask 105, draw temperature 4.1 C");
  EXPECT_EQ(c[1], "Prodo sample 2ABC");
  EXPECT_EQ(c[2], "Bact sample 03");
  EXPECT_EQ(c[3], "remark: bubble; caf\xE9  second line");  // no line break reaches the file
  std::vector<std::string> lines = ExchangeFileLines({"33RO20070705", "", "ABC"}, "20260315", {cast});
  int keyed = 0;
  // rfind with position 0 matches at the start of the line alone. Four comments must give four
  // lines with this key, in which station 012 has become 12.
  for (const auto& l : lines) keyed += l.rfind("# STNNBR 12 CASTNO 1 SAMPNO 03 BTLNBR 03: ", 0) == 0;
  EXPECT_EQ(keyed, 4);
}

// The first bottle has both sources, and the mark's 101.234 wins over the depth of 100.0, written
// with one decimal. The third has neither: it gets no bottle line, but one note that names its
// station and row.
TEST(ExchangeCast, PressureFromTheMarkElseFromTheDepthAndBottlesWithoutEitherAreLeftOut) {
  SavedStation s = Station({Row("01", "01", {"401"}), Row("02", "02", {"402"}), Row("03", "03", {"403"})});
  s.rows[2][2] = "1000.0";
  s.rows[3][2] = "";  // no depth
  s.markerPressure[1] = 101.234;
  std::vector<std::string> notes;
  ExchangeCast cast = Built(s, &notes);
  ASSERT_EQ(cast.bottles.size(), 2u);
  EXPECT_EQ(cast.bottles[0].ctdprs, "101.2");
  EXPECT_EQ(cast.bottles[1].ctdprs, "1009.5");  // 1000 m at 32.46 N: gsw.p_from_z gives 1009.50
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].find("station 012 row 3"), std::string::npos) << notes[0];
}

// Cells 5, 6 and 7 of a cast row are depth, temperature and salinity. Bottle 2 has "0" and an
// empty text there, and both count as no value, so the log's own 9.50 and 33.800 are used. Bottle
// 3 lies beyond the cast rows and has blank cells, which leaves -999.
TEST(ExchangeCast, CtdValuesFromTheCastLogElseTheMarkerCells) {
  SavedStation s = Station({Row("01", "01", {"401"}), Row("02", "02", {"402"}), Row("03", "03", {"403"})});
  s.castRows = {{" 0"}, {"1", "", "", "", "100.0", "9.5123", "33.8111"}, {"2", "", "", "", "100.0", "0", ""}};
  s.rows[3][3] = "";
  s.rows[3][4] = "";
  ExchangeCast cast = Built(s);
  EXPECT_EQ(cast.bottles[0].ctdtmp, "9.5123");
  EXPECT_EQ(cast.bottles[0].ctdsal, "33.8111");
  EXPECT_EQ(cast.bottles[1].ctdtmp, "9.50");
  EXPECT_EQ(cast.bottles[1].ctdsal, "33.800");
  EXPECT_EQ(cast.bottles[2].ctdtmp, "-999");
  EXPECT_EQ(cast.bottles[2].ctdsal, "-999");
}

// The first 01 is kept and the second is dropped as a duplicate; "3 a" is dropped for its blank.
// These two account for the two notes.
TEST(ExchangeCast, SampleNumbersUniqueAndPlainElseTheBottleIsLeftOut) {
  std::vector<std::string> notes;
  ExchangeCast cast = Built(Station({Row("01", "01"), Row("02", "01"), Row("03", "3 a"), Row("04", "")}), &notes);
  ASSERT_EQ(cast.bottles.size(), 1u);  // row 4 has no sample number: no bottle line, no note
  EXPECT_EQ(notes.size(), 2u);
}

// Local time plus eight hours, rounded to the minute: 23:55:40 becomes 07:56 on the next day,
// while 16:00:29 rounds down to 0000. South and west become negative, and 32 50.10N gives 32.8350,
// since 50.10 / 60 is 0.835.
TEST(ExchangeCast, TimeInUtcAndPositionFromTheHeaderElseTheCastLogElseRefused) {
  struct Case {
    const char* date;
    const char* time;
    const char* lat;
    const char* lon;
    std::vector<std::string> event;
    const char* utcDate;
    const char* utcTime;
    const char* wantLat;
    const char* wantLon;
  };
  // The event's time is UTC already, so 22:50:10 comes out as 2250 without the eight hours added.
  std::vector<std::string> event(18);
  event[8] = "32.46230";
  event[9] = "-118.61940";
  event[14] = "05-Jul-2007";
  event[15] = "22:50:10";
  const Case cases[] = {
      {"05-Jul-2007", "14:50:10", "32.4623", "-118.6194", {}, "20070705", "2250", "32.4623", "-118.6194"},
      {"06-Jul-2007", "23:55:40", "32 50.10N", "117 30.20W", {}, "20070707", "0756", "32.8350", "-117.5033"},
      {"06-Jul-2007", "16:00:29", "32 27.74 S", "118 37.16 E", {}, "20070707", "0000", "-32.4623", "118.6193"},
      {"", "", "", "", event, "20070705", "2250", "32.4623", "-118.6194"},
  };
  for (const Case& c : cases) {
    SavedStation s = Station({Row("01", "01", {"401"})});
    s.header[5] = c.date;
    s.header[6] = c.time;
    s.header[7] = c.lat;
    s.header[8] = c.lon;
    s.castEvent = c.event;
    ExchangeCast cast = Built(s);
    EXPECT_EQ(cast.date, c.utcDate) << c.date << " " << c.time;
    EXPECT_EQ(cast.time, c.utcTime) << c.date << " " << c.time;
    EXPECT_EQ(cast.latitude, c.wantLat) << c.lat;
    EXPECT_EQ(cast.longitude, c.wantLon) << c.lon;
  }
  // Blanks the date in the first round and the latitude in the second. With no cast event to fall
  // back on, a single missing cell is enough to refuse the whole cast, and the reason goes into
  // refusal.
  for (int gap = 0; gap < 2; ++gap) {
    SavedStation s = Station({Row("01", "01", {"401"})});
    s.header[gap == 0 ? 5 : 7] = "";
    std::vector<std::string> notes;
    std::string refusal;
    EXPECT_FALSE(BuildExchangeCast(s, notes, refusal));
    EXPECT_EQ(refusal, gap == 0 ? "it has no cast time" : "it has no position");
  }
}

// A letter after the number gives the cast, A or none being 1, B 2 and C 3, and leading zeros go.
// The number is handled as text, so 21 digits do not overflow. Without a leading number the
// letters stay in the name: "a b,c" gives abc and still cast 3. If nothing usable is left, the
// station is 0.
TEST(ExchangeCast, StationAndCastNumbers) {
  struct Case {
    const char* orderOcc;
    const char* stnnbr;
    int castno;
  } cases[] = {{"012", "12", 1},  {"012A", "12", 1}, {"012B", "12", 2}, {"012C", "12", 3}, {"100", "100", 1},
               {"000", "0", 1},    {"012345678901234567890", "12345678901234567890", 1},
               {"a b,c", "abc", 3}, {"-,", "0", 1}};
  for (const Case& c : cases) {
    std::string stnnbr;
    int castno = 0;
    StationKey(c.orderOcc, stnnbr, castno);
    EXPECT_EQ(stnnbr, c.stnnbr) << c.orderOcc;
    EXPECT_EQ(castno, c.castno) << c.orderOcc;
  }
}

// The result keeps the order of the words in the title, and case does not matter, as "nh4" shows.
// "Phyto" finds nothing here, so the PHYTOP flag in the box test above does not come from this
// lookup.
TEST(ExchangeCast, TitlesOfExtraColumnsNameParametersByTheirWords) {
  struct Case {
    const char* title;
    std::vector<const char*> params;
  } cases[] = {
      {"HPLC", {"HPLC"}},       {"POC, PON", {"POC", "PON"}}, {"POC; PON", {"POC", "PON"}}, {"13C", {"DELC13"}},
      {"pH", {"PH_TOT"}},       {"Phyto", {}},                {"Bact", {}},                 {"Isot", {}},
      {"nh4 / TA", {"NH4", "ALKALI"}}, {"", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::size_t> want;
    for (const char* p : c.params) want.push_back(P(p));
    EXPECT_EQ(ParametersOfTitle(c.title), want) << c.title;
  }
}

// Plain numbers keep their decimals, so 33.400 stays as it is; a bare point gains or loses what it
// needs, and a plus sign goes. An exponent is written out with four decimals.
TEST(ExchangeCast, NumbersAndPositionsInTheFormatsForms) {
  struct Num {
    const char* in;
    const char* out;
  } nums[] = {{"5.9662", "5.9662"}, {" .5", "0.5"}, {"-.25", "-0.25"}, {"+3", "3"}, {"12.", "12"},
              {"1.5E2", "150.0000"}, {"33.400", "33.400"}};
  for (const Num& n : nums) EXPECT_EQ(ExchangeNumber(n.in).value_or("none"), n.out) << n.in;
  for (const char* bad : {"", "abc", "1,5", "--1"}) EXPECT_FALSE(ExchangeNumber(bad)) << bad;
  // The limit is 90 for latitudes and 180 for longitudes. The value -0.00001 rounds to zero and
  // must then lose its minus sign.
  struct Pos {
    const char* in;
    double limit;
    const char* out;
  } pos[] = {{"32.4623", 90, "32.4623"}, {"-118.61940", 180, "-118.6194"}, {"117 30.20W", 180, "-117.5033"},
             {"32 27.74 N", 90, "32.4623"}, {"0 30.00S", 90, "-0.5000"}, {"-0.00001", 90, "0.0000"}};
  for (const Pos& p : pos) EXPECT_EQ(DecimalPosition(p.in, p.limit).value_or("none"), p.out) << p.in;
  // 91.0 is beyond the limit, and 32 75.00N is refused because its minutes reach past 60, though
  // the sum would still be below 90.
  for (const char* bad : {"", "N", "91.0", "32 75.00N", "abc"}) EXPECT_FALSE(DecimalPosition(bad, 90)) << bad;
}

}  // namespace
}  // namespace vont
