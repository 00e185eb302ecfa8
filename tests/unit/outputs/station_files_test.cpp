// Every file of the fixture stations, byte for byte against the expected files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "outputs/station_writers.h"
#include "outputs_support.h"
#include "stations.h"

namespace vont::testing {
namespace {

namespace fs = std::filesystem;

// Puts fixture stations on the screen, runs the station writers on them and checks what they leave
// on disk. A test fills the header first, then the bottle rows, queues the answers to the
// questions it expects, and only then calls the writers, which get the screen and program state
// through cx(). WriteAll runs the writers of a save one after another, and CompareWith holds the
// result against a stored folder tree. The comma test calls the csv writer alone and looks at
// single fields instead.
class StationFiles : public OutputsTest {
 protected:
  void SetUp() override {
    OutputsTest::SetUp();
  }
  // The writers of a full save, in their order (the printout aside).
  void WriteAll() {
    // WriteStationCsvFiles can switch the cast type to PRODO when a question is answered with Yes,
    // so WriteStaCstEntry and WriteChlFile run with the changed type on screen.
    WriteSaltFile(cx());
    WriteO2BoxFile(cx());
    WriteStationCsvFiles(cx());
    WriteStaCstEntry(cx());
    WriteChlFile(cx());
  }
  // Compares every file under expected/NAME with the written one; VONT_UPDATE_EXPECTED=1
  // stores the written files there instead (to be read and checked by a person).
  void CompareWith(const std::string& name, const std::vector<std::string>& written) {
    fs::path dir = fs::path(VONT_FIXTURES) / "out_expected" / name;
    // The value is not looked at: setting the variable to 0 or to nothing also starts the update.
    if (std::getenv("VONT_UPDATE_EXPECTED")) {
      // Clearing the folder first drops expected files that are no longer in the list; copy_file
      // would also fail on a file that is already there.
      fs::remove_all(dir);
      for (const std::string& p : written) {
        // The base is the parent of drive C's host path, the same one the comparison below uses,
        // so a copied file is looked for where it came from.
        fs::path rel = fs::relative(Host(p), Host("C:\\").parent_path());
        fs::create_directories((dir / rel).parent_path());
        fs::copy_file(Host(p), dir / rel);
      }
    }
    std::size_t compared = 0;
    // The walk goes over the expected files, and EXPECT lets it continue after a difference, so
    // one run reports each file that differs.
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      if (!e.is_regular_file()) continue;
      fs::path rel = fs::relative(e.path(), dir);
      fs::path got = Host("C:\\").parent_path() / rel;
      EXPECT_TRUE(fs::exists(got)) << rel;
      EXPECT_EQ(ReadHost(got), ReadHost(e.path())) << rel;
      ++compared;
    }
    // Outside an update the list serves by its size alone: an expected file that was deleted or
    // added by mistake makes the counts differ.
    EXPECT_EQ(compared, written.size());
  }
};

// Five writers give six files, as WriteStationCsvFiles makes both the station csv and the cast
// table. WriteChlFile also rewrites C:\VONT\VONT.cfg, which is not compared here.
const std::vector<std::string> kStation5Files = {
    "Q:\\CODES\\0701\\salt\\salt005", "Q:\\CODES\\0701\\O2\\00502.box", "Q:\\CODES\\0701\\csv\\0701005.csv",
    "Q:\\CODES\\0701\\csv\\0701casts.csv", "Q:\\CODES\\0701\\stacst\\stacst", "Q:\\CODES\\0701\\Chl\\CHL005"};

TEST_F(StationFiles, RosStation) {
  Header("005", "93.3", "26.7", "ROS");
  FillRosStation(*this, grid(), [&](int r, const Bottle& b) { Fill(r, b); });
  WriteAll();
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(prompter.asked.empty()) << prompter.asked.front().text;
  CompareWith("ros_005", kStation5Files);
  // The cell starts as "Sample Logs Saved", set by FillRosStation, and the salt, box and chl
  // writers append to it in turn. The csv writer reports in the status panel instead.
  EXPECT_EQ(grid().Text(25, 17), "Sample Logs Saved+Salt File+.Box+Chl File+Form");
  EXPECT_EQ(cx().main().statusPanels[0], "Casts & Sta.csvs saved");
}

TEST_F(StationFiles, ProdoStationGetsASecondCastEntry) {
  Header("006", "81.6", "50.0", "ROS");
  for (int r = 1; r <= 12; ++r) {
    // Depths fall from 110 at row 1 to 0 at row 12.
    Bottle b{.niskin = std::to_string(r), .sample = std::to_string(r), .depth = std::to_string(120 - 10 * r),
             .mrkT = "10.5", .mrkS = "33.4", .flask = std::to_string(200 + r), .o2t = "10.1",
             .logT = Format(10 + r * 0.05, "0.000"), .logS = "33.456", .logChl = "0.5"};
    if (r >= 3 && r <= 5) b.prodo = "P" + std::to_string(r);
    if (r == 4) b.chl = "1";
    Fill(r, b);
  }
  // One answer is enough for three marked rows: after Yes at row 3 the type is PRODO, so rows 4
  // and 5 raise no question.
  prompter.Queue({Answer::Yes});  // the cast type becomes PRODO at row 3
  WriteAll();
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text, "Cast type is not set as Prodo! Should I change it? Y/N");
  EXPECT_EQ(prompter.asked[0].title, "Cast Type is not set as Prodo!");
  EXPECT_EQ(prompter.asked[0].icon, Icon::Critical);
  EXPECT_EQ(cx().main().CastType().text, "PRODO");
  auto casts = Lines("Q:\\CODES\\0701\\csv\\0701casts.csv");
  ASSERT_EQ(casts.size(), 3u);  // header, row 1's ROS entry, the PRODO entry of row 3
  CompareWith("prodo_006", {"Q:\\CODES\\0701\\salt\\salt006", "Q:\\CODES\\0701\\O2\\00602.box",
                            "Q:\\CODES\\0701\\csv\\0701006.csv", "Q:\\CODES\\0701\\csv\\0701casts.csv",
                            "Q:\\CODES\\0701\\stacst\\stacst", "Q:\\CODES\\0701\\Chl\\CHL006"});
}

TEST_F(StationFiles, StationWithoutNavigationOrMarkerFile) {
  Header("007", "82.0", "60.0", "ROS");
  for (int r = 1; r <= 3; ++r)
    Fill(r, {.niskin = std::to_string(r), .sample = std::to_string(r), .depth = std::to_string(100 * r),
             .mrkT = "7.25", .mrkS = "34.1", .o2t = "7.5", .salt = "1", .chl = "1"});
  WriteAll();
  // The whole list is compared, so a second message from another writer would fail the test as
  // well.
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"No mrk found..."});
  CompareWith("nonav_007", {"Q:\\CODES\\0701\\salt\\salt007", "Q:\\CODES\\0701\\O2\\00702.box",
                            "Q:\\CODES\\0701\\csv\\0701007.csv", "Q:\\CODES\\0701\\csv\\0701casts.csv",
                            "Q:\\CODES\\0701\\stacst\\stacst", "Q:\\CODES\\0701\\Chl\\CHL007"});
}

TEST_F(StationFiles, StationWithBottleComments) {
  Header("008", "90.0", "53.0", "ROS");
  // Row 2 pairs MISTRIP with an empty O2 temperature, which the box writer passes over without a
  // question; the other rows have 11.2.
  const char* comments[6] = {"LEAK at top", "MISTRIP", "EXTRAS", "SKIP", "PARN, DIC dup", ";TEST bottle"};
  for (int r = 1; r <= 6; ++r)
    Fill(r, {.niskin = std::to_string(r), .sample = std::to_string(r), .depth = std::to_string(50 * r),
             .mrkT = "11.0", .mrkS = "33.3", .flask = std::to_string(300 + r), .o2t = r == 2 ? "" : "11.2",
             .salt = "1", .comment = comments[r - 1]});
  WriteAll();
  EXPECT_TRUE(prompter.asked.empty());
  EXPECT_TRUE(st().NavPositionUsed);
  CompareWith("comments_008", {"Q:\\CODES\\0701\\salt\\salt008", "Q:\\CODES\\0701\\O2\\00802.box",
                               "Q:\\CODES\\0701\\csv\\0701008.csv", "Q:\\CODES\\0701\\csv\\0701casts.csv",
                               "Q:\\CODES\\0701\\stacst\\stacst", "Q:\\CODES\\0701\\Chl\\CHL008"});
}

TEST_F(StationFiles, CommasInBoxesAndCellsNeverShiftTheDatabaseColumns) {
  // A comma typed into a header box or a cell would add a field to every line of the station
  // csv file and the cast table; it is written as ";" like the commas of the comments.
  Header("005", "93.3", "26.7", "ROS");
  main().EventBox().text = "1,04";
  main().LegBox().text = "1,2";
  main().TimeBox().text = "04,48";
  for (int r = 1; r <= 2; ++r)
    Fill(r, {.niskin = std::to_string(r) + ",", .sample = std::to_string(r), .depth = "10,5", .mrkT = "9.1",
             .mrkS = "33.1", .flask = "3,4", .o2t = "9.2", .dic = "D1,D2", .comment = "A, B"});
  WriteStationCsvFiles(cx());
  // Commas are counted, not fields: 88 commas make the 89 fields of a station csv line, 62 the 63
  // of a cast entry.
  auto count = [](const std::string& l) { return std::count(l.begin(), l.end(), ','); };
  auto rows = Lines("Q:\\CODES\\0701\\csv\\0701005.csv");
  ASSERT_EQ(rows.size(), 3u);
  for (const std::string& l : rows) EXPECT_EQ(count(l), 88) << l;
  // The Niskin cell "1," comes out as "01;", so the comma is replaced and the number is still
  // padded to two digits.
  EXPECT_NE(rows[1].find(", 01; , 001 ,  10;5 ,"), std::string::npos) << rows[1];
  EXPECT_NE(rows[1].find(",  3;4 ,"), std::string::npos) << rows[1];
  EXPECT_NE(rows[1].find(",D1;D2     ,"), std::string::npos) << rows[1];
  EXPECT_NE(rows[1].find(",  1;04 , 01-Jan-2007 ,    04;48 ,"), std::string::npos) << rows[1];
  auto casts = Lines("Q:\\CODES\\0701\\csv\\0701casts.csv");
  // The header and one entry: row 2 adds none.
  ASSERT_EQ(casts.size(), 2u);
  for (const std::string& l : casts) EXPECT_EQ(count(l), 62) << l;
  EXPECT_NE(casts[1].find(",1;2 ,  005  ,  1;04 ,"), std::string::npos) << casts[1];
}

}  // namespace
}  // namespace vont::testing
