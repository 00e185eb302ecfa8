/*
 * Checks how a cast is laid out on the sample log grid, the header boxes and the partner window.
 * Cast puts a cast straight into CtdLogTable, with the header in row 0 and bottles from row 1, so
 * no cast log has to be read first. FillLogFromMarkers then works from that table together with
 * the cast type, the menu setting, the running salt number and EventFields, and the tests compare
 * whole grid columns with the expected text.
 */
#include "ctd/station_loading.h"
#include "support/ctd_cruise_test.h"
#include "partner/partner_window.h"
#include "samplelog/sample_log_grid.h"

namespace vont::test {
namespace {

// Values are text, as in the cast log table, so a test can give a leading blank or an odd number
// of decimals.
struct Bottle {
  std::string mark, depth, temp, sal;
};

class FillLog : public CruiseTest {
 protected:
  Context* cx = nullptr;
  void SetUp() override {
    CruiseTest::SetUp();
    cx = &Ready();
    // The number and its three-digit text are separate fields and have to be set as a pair.
    cx->state.OrderOcc = 4;
    cx->state.OrderOccStr = "004";
  }
  void Cast(const std::string& castType, const std::vector<Bottle>& bottles) {
    StringTable& t = cx->state.CtdLogTable;
    // Without this, rows of a longer cast stored earlier would stay below the new ones.
    t.Clear();
    t.Set(0, 0, " 0");
    t.Set(0, 8, "93.3 26.7");
    t.Set(0, 11, castType);
    int r = 1;
    for (const auto& b : bottles) {
      t.Set(r, 0, b.mark);
      t.Set(r, 1, "Jul 05 2007 15:20:10");
      t.Set(r, 2, "32.83541");
      t.Set(r, 3, "-117.34093");
      t.Set(r, 4, b.depth);
      t.Set(r, 5, b.temp);
      t.Set(r, 6, b.sal);
      ++r;
    }
    // Counts bottles without the header row: after six bottles r is 7 and the count is 6.
    cx->state.CastRowCount = r - 1;
  }
  std::vector<std::string> Column(int c, int rows = 6) {
    std::vector<std::string> v;
    for (int r = 1; r <= rows; ++r) v.push_back(cx->grid().Text(r, c));
    return v;
  }
  // Mark 3 is missing, so bottle numbers and row numbers differ from the third row on. The second
  // and third bottles carry values that need rounding or a leading zero.
  const std::vector<Bottle> six = {{" 1", "500", "5.9", "34.2"}, {" 2", "200", "9.87654", "33.45678"},
                                   {" 4", "100", "5.5", "8.2"},  {" 5", "50", "13", "33.4"},
                                   {" 6", "10", "15.9", "33.3"}, {" 7", "2", "16.2", "33.29"}};
  using V = std::vector<std::string>;
};

TEST_F(FillLog, StandardCastOfSixBottles) {
  Cast(" ROS", six);
  // Row 10 lies below the six bottles, so only clearing the old layout can empty it.
  cx->grid().SetText(10, kSalt, "stale");
  FillLogFromMarkers(*cx);
  EXPECT_EQ(cx->main().CastType().text, "ROS");
  // Taken from the marks, so the third row shows 04, while the salt numbers below count rows and
  // show 03 there.
  EXPECT_EQ(Column(kNiskin), (V{"01", "02", "04", "05", "06", "07"}));
  EXPECT_EQ(Column(kSample), Column(kNiskin));
  EXPECT_EQ(Column(kDepth), (V{"500.0", "200.0", "100.0", "50.0", "10.0", "2.0"}));
  EXPECT_EQ(Column(kSalt), (V{"01", "02", "03", "04", "05", "06"}));
  EXPECT_EQ(Column(kNuts), Column(kSalt));
  // The 500 m bottle gets no number here, yet the next one is still 02, because the number follows
  // the row.
  EXPECT_EQ(Column(kChl), (V{"", "02", "03", "04", "05", "06"}));
  EXPECT_EQ(Column(kPhyto), (V{"", "", "", "", "05", ""}));
  // Two decimals for temperature and three for salinity: 9.87654 becomes 9.88 and 33.45678 becomes
  // 33.457. Salinity is also padded to two digits before the point, so 8.2 becomes 08.200.
  EXPECT_EQ(Column(kMrkT), (V{"5.90", "9.88", "5.50", "13.00", "15.90", "16.20"}));
  EXPECT_EQ(Column(kMrkS), (V{"34.200", "33.457", "08.200", "33.400", "33.300", "33.290"}));
  EXPECT_EQ(cx->grid().Text(10, kSalt), "");
  EXPECT_EQ(cx->grid().Text(kInitialsRow, kSample), "Init.");
  EXPECT_EQ(cx->state.LastBottle, 6);
  EXPECT_EQ(cx->grid().Row(), 1);
  EXPECT_EQ(cx->grid().Col(), kFlask);
  PartnerForm& parn = EnsurePartnerWindow(*cx);
  EXPECT_EQ(parn.CastType().text, "ROS");
  EXPECT_EQ(parn.grid()->Text(3, 0), "04");
  // Header boxes from the event record (not NAV, UseHdrInfo clear): no message
  EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(FillLog, TwelveBottleSamplingRunsTheSaltNumbers) {
  cx->main().Menu("mnuBtl12").checked = true;
  cx->state.SaltSampleNo = 23;
  Cast("ROS", six);
  FillLogFromMarkers(*cx);
  // Only the first and last bottles get salts, numbered from SaltSampleNo rather than by row: 23
  // and 24 are used, and 25 is left for the next cast.
  EXPECT_EQ(Column(kSalt), (V{"23", "", "", "", "", "24"}));
  EXPECT_EQ(Column(kNuts), (V{"", "", "", "", "", ""}));
  EXPECT_EQ(Column(kChl), (V{"", "02", "03", "04", "05", "06"}));
  EXPECT_EQ(Column(kPhyto), (V{"", "", "", "", "", ""}));
  EXPECT_EQ(cx->state.SaltSampleNo, 25);
  Cast("ROS", six);
  FillLogFromMarkers(*cx);
  // With 25 waiting, the numbering starts again at 01. This cast uses 01 and 02 and leaves 3.
  EXPECT_EQ(Column(kSalt)[0], "01");
  EXPECT_EQ(cx->state.SaltSampleNo, 3);
}

TEST_F(FillLog, CastTypes) {
  struct Case {
    std::string headerType, boxBefore, box;
    bool phyto;
  };
  // The header type is matched in either case and by a short form. When it names no known type,
  // the text already in the box decides whether a phyto bottle is marked, as the two CTD cases
  // show.
  const std::vector<Case> cases = {
      {"SCCOOS CAST", "", "SCCOOS", false}, {"sco", "", "SCCOOS", false}, {"Ros", "", "ROS", true},
      {"CTD", "PRODO", "PRODO", true},      // no type found: the box keeps its text
      {"CTD", "SCOOS", "SCOOS", false},
  };
  for (const auto& c : cases) {
    ClearGrid(*cx);
    cx->main().CastType().text = c.boxBefore;
    Cast(c.headerType, six);
    FillLogFromMarkers(*cx);
    EXPECT_EQ(cx->main().CastType().text, c.box) << c.headerType;
    EXPECT_EQ(cx->grid().Text(5, kPhyto), c.phyto ? "05" : "") << c.headerType;
  }
}

TEST_F(FillLog, AncillaryCast) {
  Cast("ANCILLARY", {{" 1", "300", "12", "33"}, {" 2", "150", "12", "33"}, {" 3", "60", "12", "33"},
                     {" 4", "20", "12", "33"}, {" 5", "5", "12", "33"}});
  FillLogFromMarkers(*cx);
  EXPECT_EQ(cx->main().CastType().text, "ANCILL");
  // Salts go to the first and last bottles as in twelve-bottle sampling, but keep their row
  // numbers, so the last is 05 and not 02.
  EXPECT_EQ(Column(kSalt, 5), (V{"01", "", "", "", "05"}));
  EXPECT_EQ(Column(kNuts, 5), (V{"01", "02", "03", "04", "05"}));
  EXPECT_EQ(Column(kChl, 5), Column(kNuts, 5));
  EXPECT_EQ(Column(kPhyto, 5), (V{"", "", "", "04", ""}));
  EXPECT_EQ(Column(kDepth, 5), (V{"300.0", "150.0", "60.0", "20.0", "5.0"}));
  // For this cast type the bottle numbers and marker temperatures are left blank, although the
  // table holds them.
  EXPECT_EQ(Column(kNiskin, 5), (V{"", "", "", "", ""}));
  EXPECT_EQ(Column(kMrkT, 5), (V{"", "", "", "", ""}));
}

TEST_F(FillLog, ProductivityCastMarksItsSets) {
  cx->state.OrderOccStr = "004B";  // a productivity cast names its file by the station number
  Cast("PRODUCTIVITY", six);
  FillLogFromMarkers(*cx);
  // The cast letter is dropped from the station text, which changes the program state and not just
  // the file name looked up.
  EXPECT_EQ(cx->state.OrderOccStr, "004");
  EXPECT_EQ(cx->main().CastType().text, "PRODO");
  EXPECT_EQ(Column(kProdo), (V{"", "", "1ABC", "", "", "2ABC"}));
  EXPECT_EQ(cx->grid().Color(3, kProdo), kLightGreen);
  EXPECT_EQ(Column(kComments), (V{"", "", "Prodo;", "", "", "Prodo;"}));
  // without its file: the type only
  cx->state.OrderOcc = 5;
  cx->state.OrderOccStr = "005";
  ClearGrid(*cx);
  Cast("PRODO", six);
  FillLogFromMarkers(*cx);
  EXPECT_EQ(cx->main().CastType().text, "PRODO");
  EXPECT_EQ(Column(kProdo), (V{"", "", "", "", "", ""}));
  EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(FillLog, MoreThanTwentyFourRows) {
  std::vector<Bottle> many;
  // Thirty bottles from 590 m up to 300 m, six more than the grid takes.
  for (int i = 1; i <= 30; ++i) many.push_back({std::to_string(i), std::to_string(600 - 10 * i), "5", "34"});
  Cast("ROS", many);
  FillLogFromMarkers(*cx);
  EXPECT_TRUE(prompter.Saw("More than 24 markers were imported, adjusting to 24, edit as necessary."));
  EXPECT_EQ(cx->grid().Text(24, kNiskin), "24");
  // The rows past 24 must not run on into the row kept for initials.
  EXPECT_EQ(cx->grid().Text(kInitialsRow, kNiskin), "");
  EXPECT_EQ(cx->state.LastBottle, 24);
}

TEST_F(FillLog, HeaderBoxes) {
  auto& E = cx->state.EventFields;
  // The first field decides the source of the boxes: a cruise number means the event record is
  // used, NAV means it is not.
  E[1] = "0701"; E[2] = "186.1"; E[3] = "93.3"; E[4] = "26.7"; E[7] = "05-Jul-2007"; E[8] = "07:20:10";
  E[9] = "32.8"; E[10] = "-117.3";
  Cast("ROS", six);
  FillLogFromMarkers(*cx);
  MainForm& m = cx->main();
  EXPECT_EQ(m.DateBox().text, "05-Jul-2007");
  EXPECT_EQ(m.EventBox().text, "186.1");
  EXPECT_EQ(EnsurePartnerWindow(*cx).Station().text, "26.7");
  EXPECT_TRUE(prompter.asked.empty());

  // A record made from navigation data: the boxes come from the cast log and the event
  // number is asked for.
  E[1] = "NAV";
  FillLogFromMarkers(*cx);
  // The table's date and time are one text, split here between two boxes. Positions are rounded to
  // three decimals, so -117.34093 becomes -117.341.
  EXPECT_EQ(m.DateBox().text, "Jul 05 2007");
  EXPECT_EQ(m.TimeBox().text, "15:20:10");
  EXPECT_EQ(m.LatitudeBox().text, "32.835");
  EXPECT_EQ(m.LongitudeBox().text, "-117.341");
  EXPECT_EQ(m.Line().text, "93.3");
  EXPECT_EQ(m.Station().text, "26.7");
  // The 186.1 still held in the record is not shown, since a record from navigation data has no
  // event number of its own to offer.
  EXPECT_EQ(m.EventBox().text, "");
  EXPECT_EQ(EnsurePartnerWindow(*cx).DateBox().text, "Jul 05 2007");
  EXPECT_TRUE(prompter.Saw("No CTDATDEPTH event found; make entries for all CTD events (using EventLog) and "
                           "enter the event# manually."));
  // The flagged vessel with a local date keeps the event record.
  prompter.asked.clear();
  // The first field still says NAV, so this flag alone brings back the date in field 7 and stops
  // the message.
  cx->state.ShipFlag = true;
  FillLogFromMarkers(*cx);
  EXPECT_EQ(m.DateBox().text, "05-Jul-2007");
  EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(FillLog, LineAndStationFromTheHeaderStationWithoutAnEventRecord) {
  // Without an event record the Line and Sta boxes come from the header's station text,
  // split at its first blank as the cast log's event line is.
  struct Case {
    std::string station, line, sta;
  };
  // Extra blanks after the first do not reach the station box, and a text with no blank, such as
  // 50, goes into both boxes.
  const std::vector<Case> cases = {
      {"93.3 26.7", "93.3", "26.7"},
      {"113.3 30.0", "113.3", "30.0"},
      {"80 60.0", "80", "60.0"},
      {"93.3  26.7", "93.3", "26.7"},
      {"50", "50", "50"},
  };
  cx->state.EventFields[1] = "NAV";
  for (const auto& c : cases) {
    Cast("ROS", six);
    cx->state.CtdLogTable.Set(0, 8, c.station);
    FillLogFromMarkers(*cx);
    // The casts give the list one element type, so the same checks run on the main and the partner
    // window.
    for (HeaderForm* f : {static_cast<HeaderForm*>(&cx->main()), static_cast<HeaderForm*>(&EnsurePartnerWindow(*cx))}) {
      EXPECT_EQ(f->Line().text, c.line) << c.station;
      EXPECT_EQ(f->Station().text, c.sta) << c.station;
    }
  }
}

TEST_F(FillLog, PartnerDepths) {
  Cast("ROS", six);
  // A bottle without a depth leaves its partner cell blank rather than showing 0.0, and it still
  // counts towards LastBottle.
  cx->state.CtdLogTable.Set(2, 4, "");
  FillPartnerDepths(*cx);
  Grid& pg = *cx->forms.Ensure(kPartnerWindow).grid();
  EXPECT_EQ(pg.Text(1, 1), "500.0");
  EXPECT_EQ(pg.Text(2, 1), "");
  EXPECT_EQ(pg.Text(6, 1), "2.0");
  EXPECT_EQ(cx->state.LastBottle, 6);
}

TEST_F(FillLog, AnEmptyCastLaysOutNothing) {
  Cast("ROS", {});
  // Cast leaves a count of 0 for an empty list, so -1 is set by hand. The heading in row 0 must
  // survive, which shows that the fill returns before it touches the grid.
  cx->state.CastRowCount = -1;
  cx->grid().SetText(0, kSalt, "Salt");
  FillLogFromMarkers(*cx);
  EXPECT_EQ(cx->grid().Text(0, kSalt), "Salt");
  EXPECT_EQ(cx->state.LastBottle, 0);
}

}  // namespace
}  // namespace vont::test
