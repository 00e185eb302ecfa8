#include "ctd/cast_log.h"
#include "ctd/station_loading.h"
#include "support/ctd_cruise_test.h"
#include "samplelog/sample_log_grid.h"
#include "state/number.h"
#include "state/text.h"

namespace vont::test {
namespace {

class CastLog : public CruiseTest {
 protected:
  Context* cx = nullptr;
  void SetUp() override {
    CruiseTest::SetUp();
    cx = &Ready();
  }
  void Station(int n) {
    cx->state.OrderOcc = n;
    cx->state.OrderOccStr = Format(n, "000");
  }
  std::string Log(const std::string& name) { return root.Read("q/codes/0701/LOGS/" + name); }
  static std::string Missing(const std::string& what) {
    return "Unable to find file Q:\\CODES\\0701\\CTD\\" + what +
           ". Use Create Log menu option to manually create a sample log.";
  }
};

TEST(CastLogPathFor, MainCastAndCastB) {
  EXPECT_EQ(CastLogPathFor("Q:\\CODES\\0701\\CTD\\0701012"), "Q:\\CODES\\0701\\LOGS\\0701012.Log");
  EXPECT_EQ(CastLogPathFor("Q:\\codes\\0701\\CTD\\0701012B"), "Q:\\CODES\\0701\\LOGS\\0701012.LOG");
  EXPECT_EQ(CastLogPathFor("Q:\\codes\\0701\\CTD\\0701012b"), "Q:\\CODES\\0701\\LOGS\\0701012.LOG");
  // A data folder whose own name ends in CTD keeps it: only the cast folder becomes LOGS.
  EXPECT_EQ(CastLogPathFor("Q:\\CTD\\0701\\CTD\\0701012"), "Q:\\CTD\\0701\\LOGS\\0701012.Log");
  EXPECT_EQ(CastLogPathFor("Q:\\CRUISE_CTD\\CTD\\0701012B"), "Q:\\CRUISE_CTD\\LOGS\\0701012.LOG");
}

TEST_F(CastLog, ImportWritesTheLogAndLoadsTheStation) {
  Station(2);
  LoadStation(*cx);  // no cast log: the dialog, cancelled, imports the cast
  ASSERT_EQ(prompter.dialogs.size(), 1u);
  EXPECT_EQ(prompter.dialogs[0],
            "Cannot find Q:\\CODES\\0701\\LOGS\\0701002.log! Search then Open or Cancel will load .hdr info.");
  std::string log = Log("0701002.Log");
  EXPECT_EQ(log.substr(0, log.find("\r\n")),
            "0701,,93.3,28.0,,,05-Jul-2007,10:41:40,32.75000,-117.50000,CTD,CTD AT DEPTH,,,05-Jul-2007,18:40:40,"
            "STATION TYPE: ROS,1");
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 8);  // event line, header row, six bottles
  const ProgramState& st = cx->state;
  EXPECT_TRUE(st.CastLogRead);
  EXPECT_EQ(st.CastRowCount, 6);
  EXPECT_EQ(st.CtdLogTable.Get(0, 0), "0");  // a field ended by a comma is stripped
  EXPECT_EQ(st.CtdLogTable.Get(0, 8), "93.3 28.0");
  EXPECT_EQ(st.CtdLogTable.Get(3, 0), "4");  // bottle 3 was not tripped
  EXPECT_EQ(st.EventFields[12], "CTDATDEPTH");
  EXPECT_EQ(cx->grid().Text(3, kNiskin), "04");
  EXPECT_EQ(cx->main().DateBox().text, "05-Jul-2007");
  EXPECT_EQ(cx->main().LongitudeBox().text, "-117.50000");
  EXPECT_TRUE(cx->main().SaveButton().enabled);
  EXPECT_EQ(st.CastLayouts, 1);

  // Built again: the overwrite question; No appends the rows without an event line.
  prompter.answers = {Answer::No};
  ASSERT_TRUE(BuildCastLog(*cx, "Q:\\CODES\\0701\\CTD\\0701002"));
  EXPECT_EQ(prompter.asked.back().text, "Q:\\CODES\\0701\\LOGS\\0701002.Log exists! Overwrite? Y/N");
  EXPECT_EQ(prompter.asked.back().title, "File already exists?  Overwrite it? Y/N");
  EXPECT_EQ(prompter.asked.back().icon, Icon::Critical);
  std::string appended = Log("0701002.Log");
  EXPECT_EQ(appended, log + log.substr(log.find("\r\n") + 2));
  prompter.answers = {Answer::Yes};
  ASSERT_TRUE(BuildCastLog(*cx, "Q:\\CODES\\0701\\CTD\\0701002"));
  EXPECT_EQ(Log("0701002.Log"), log.substr(log.find("\r\n") + 2));
}

TEST_F(CastLog, CastBFilesAndCastBLog) {
  Station(3);
  prompter.files = {""};
  LoadStation(*cx);
  EXPECT_EQ(cx->state.CastRowCount, 3);
  EXPECT_EQ(cx->state.CtdLogTable.Get(0, 9), "2");  // the cast number
  std::string log = Log("0701003.Log");
  ASSERT_FALSE(log.empty());
  // A base that ends in the cast letter writes into the station's main log.
  prompter.answers = {Answer::No};
  ASSERT_TRUE(BuildCastLog(*cx, "Q:\\CODES\\0701\\CTD\\0701003B"));
  EXPECT_EQ(prompter.asked.back().text, "Q:\\CODES\\0701\\LOGS\\0701003.LOG exists! Overwrite? Y/N");
  EXPECT_GT(Log("0701003.Log").size(), log.size());
}

TEST_F(CastLog, ImportOfACastBLogDoesNotLoopOnItsDialog) {
  // Proc# 012B: the dialog for 0701012B.log is cancelled, the import writes 0701012.LOG and
  // reads it at once: no dialog asks for the cast-B log again, and the import is not started again.
  root.Write("q/codes/0701/CTD/0701012B.MRK", root.Read("q/codes/0701/CTD/0701002.MRK"));
  root.Write("q/codes/0701/CTD/0701012B.HDR", root.Read("q/codes/0701/CTD/0701002.HDR"));
  cx->state.OrderOccStr = "012B";
  LoadStation(*cx);
  EXPECT_EQ(prompter.dialogs.size(), 1u);
  EXPECT_FALSE(Log("0701012.LOG").empty());
  EXPECT_TRUE(cx->state.CastLogRead) << "the log built is read";
  EXPECT_EQ(cx->state.CastImportDepth, 0);
}

TEST_F(CastLog, PickingALogByHandSetsTheStation) {
  Station(12);
  root.Write("q/codes/0701/LOGS/0701012B.log", "0701,,93.3,30.0,,,05-Jul-2007,07:20:10\r\n 0,x,y\r\n 1,a,b,c,500\r\n");
  prompter.files = {"Q:\\CODES\\0701\\LOGS\\nothere.log", "Q:\\CODES\\0701\\LOGS\\0701012B.log"};
  cx->state.ManualLog = true;
  LoadStation(*cx);
  EXPECT_EQ(prompter.dialogs.size(), 2u);
  EXPECT_EQ(cx->state.OrderOccStr, "012B");
  EXPECT_EQ(cx->main().ProcBox().text, "012B");
  EXPECT_FALSE(cx->state.ManualLog);
  EXPECT_EQ(cx->state.CastRowCount, 1);
  EXPECT_EQ(cx->state.CtdLogTable.Get(1, 4), "500");
  EXPECT_EQ(cx->state.EventFields[4], "30.0");
}

TEST_F(CastLog, MissingMarkerOrHeaderFile) {
  cx->grid().SetText(1, kSalt, "kept");
  Station(10);
  ImportCtdCast(*cx);
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{Missing("0701010.MRK")});
  EXPECT_TRUE(cx->state.ManualLog);
  EXPECT_FALSE(cx->state.CastLogRead);
  Station(9);  // a marker file but no header
  prompter.asked.clear();
  ImportCtdCast(*cx);
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{Missing("0701009.HDR")});
  EXPECT_EQ(cx->grid().Text(1, kSalt), "kept");
  // The next station with its files loads although the last import failed.
  Station(7);
  prompter.asked.clear();
  ImportCtdCast(*cx);
  EXPECT_FALSE(cx->state.ManualLog);
  EXPECT_EQ(cx->state.CastRowCount, 3);
  // no navigation file: the event line has no time or position, the longitude field is "-"
  std::string log = Log("0701007.Log");
  EXPECT_EQ(log.substr(0, log.find("\r\n")), "0701,,80.0,60.0,,,,,,-,CTD,CTD AT DEPTH,,,,,STATION TYPE: ROS,1");
}

TEST_F(CastLog, CastHeaderRowFirstTakesTheEventLog) {
  Station(8);
  root.Write("q/codes/0701/events/0701events.csv",
            "0701,187.100500,90.0,60.0,RR,1,06-Jul-2007,02:20:10,32.66670,-118.16670,CTD,CTD AT DEPTH\r\n");
  cx->state.EventPath = "Q:\\CODES\\0701\\events\\";
  LoadStation(*cx);
  const ProgramState& st = cx->state;
  EXPECT_FALSE(st.UseHdrInfo);  // cleared once the first line was taken as row 0
  EXPECT_EQ(st.CastRowCount, 2);
  EXPECT_EQ(st.CtdLogTable.Get(0, 8), "90.0 60.0");
  EXPECT_EQ(st.CtdLogTable.Get(2, 4), "10.000");
  EXPECT_EQ(st.EventFields[2], "187.100500");
}

// A marker or header file that is there but empty, binary or of lines longer than any real
// one is told of and builds no cast log: the station has no cast behind it (ManualLog), as when
// the file is missing. More lines than the cast log takes are told of, and the first ones serve.
TEST_F(CastLog, BadInputFiles) {
  struct Case {
    const char* what;
    std::string marker, header;
    std::vector<std::string> messages;
    int rows;  // bottle rows of the cast log; -1 for none written
  };
  std::string mrk = root.Read("q/codes/0701/CTD/0701002.MRK");
  std::string hdr = root.Read("q/codes/0701/CTD/0701002.HDR");
  std::string longMrk = mrk;
  const std::string data = root.ReadLines("q/codes/0701/CTD/0701002.MRK")[3];
  for (int i = 0; i < 40; ++i) longMrk += "mark number 3, scan 1 is Jul 05 2007 15:20:10\r\n" + data + "\r\n";
  std::string longHdr;
  for (int i = 0; i < 160; ++i) longHdr += "* filler line " + std::to_string(i) + "\r\n";
  longHdr += hdr;
  std::string binary("\0\x01\xff\xfe\r\n\x80\x81mark number 1,\0 is \r\n\0\0", 30);
  const std::string M = "The marker file Q:\\CODES\\0701\\CTD\\0701020.MRK ";
  const std::string H = "The header file Q:\\CODES\\0701\\CTD\\0701020.HDR ";
  const std::vector<Case> cases = {
      {"empty files", "", "", {M + "is empty.", H + "is empty."}, -1},
      {"binary files", binary, binary,
       {M + "holds binary data, not text; it was not read.", H + "holds binary data, not text; it was not read."}, -1},
      {"100 000-character lines", std::string(100000, 'm') + "\r\n" + std::string(100000, 'x'),
       std::string(100000, '*') + "\r\n** Cast Type: " + std::string(100000, 'R'),
       {M + "has a line of more than 1024 characters (line 1); it was not read.",
        H + "has a line of more than 1024 characters (line 1); it was not read."},
       -1},
      // The 61st line is a mark whose data line is past the cap.
      {"a marker file of more than 61 lines", longMrk, hdr,
       {M + "has more than 61 lines; only the first 61 were read; has a mark without its data line (mark 3); it was "
            "left out."},
       7},
      {"a header of more than 151 lines", mrk, longHdr, {H + "has more than 151 lines; only the first 151 were read."},
       6},
  };
  Station(20);
  for (const auto& c : cases) {
    root.Write("q/codes/0701/CTD/0701020.MRK", c.marker);
    root.Write("q/codes/0701/CTD/0701020.HDR", c.header);
    std::filesystem::remove(root / "q/codes/0701/LOGS/0701020.Log");
    prompter.asked.clear();
    cx->state.CtdFaultsTold.clear();
    EXPECT_EQ(BuildCastLog(*cx, "Q:\\CODES\\0701\\CTD\\0701020"), c.rows >= 0) << c.what;
    EXPECT_EQ(cx->state.ManualLog, c.rows < 0) << c.what;
    EXPECT_EQ(prompter.Texts(), c.messages) << c.what;
    if (c.rows < 0) continue;
    std::string log = Log("0701020.Log");
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), c.rows + 2) << c.what;  // event line and header row
  }
}

TEST_F(CastLog, CommasInTheOperatorsAnswersStayInTheirFields) {
  // The operator types the header answers; a comma there must not open a field of the cast log.
  std::string hdr = root.Read("q/codes/0701/CTD/0701002.HDR");
  hdr = ReplaceAll(hdr, "** Operator: JD", "** Operator: Smith, J");
  hdr = ReplaceAll(hdr, "** Cast Type: ROS", "** Cast Type: ROS, deep");
  root.Write("q/codes/0701/CTD/0701021.MRK", root.Read("q/codes/0701/CTD/0701002.MRK"));
  root.Write("q/codes/0701/CTD/0701021.HDR", hdr);
  Station(21);
  cx->main().CastType().text = "";
  LoadStation(*cx);  // the dialog, cancelled, imports the cast
  std::string log = Log("0701021.Log");
  EXPECT_EQ(log.substr(0, log.find("\r\n")),
            "0701,,93.3,28.0,,,,,,-,CTD,CTD AT DEPTH,,,,,STATION TYPE: ROS; deep,1");
  const ProgramState& st = cx->state;
  EXPECT_EQ(st.CtdLogTable.Get(0, 10), "Smith; J");
  EXPECT_EQ(st.CtdLogTable.Get(0, 11), "ROS; deep");
  EXPECT_EQ(st.EventFields[17], "STATIONTYPE:ROS;deep");
  EXPECT_EQ(st.EventFields[18], "1");
  EXPECT_EQ(cx->main().CastType().text, "ROS");
}

TEST_F(CastLog, AppendingToALogWhoseLastLineHasNoLineEnd) {
  // A cast log edited by hand may end without CR LF; the appended rows still start a line.
  const std::string old = "0701,,93.3,28.0\r\n 0,h\r\n 1,a,b,c,500";
  root.Write("q/codes/0701/LOGS/0701002.Log", old);
  Station(2);
  prompter.answers = {Answer::No};
  ASSERT_TRUE(BuildCastLog(*cx, "Q:\\CODES\\0701\\CTD\\0701002"));
  std::string log = Log("0701002.Log");
  EXPECT_EQ(log.substr(0, old.size() + 6), old + "\r\n 0,J");
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 10);  // 3 old lines, header row, six bottles
}

TEST_F(CastLog, CastLogLargerThanTheTable) {
  std::string log = "0701,,93.3,26.7\r\n";
  for (int i = 0; i < 50; ++i) {
    log += " " + std::to_string(i);
    for (int k = 0; k < 40; ++k) log += ",v" + std::to_string(k);
    log += "\r\n";
  }
  root.Write("q/codes/0701/LOGS/0701030.log", log);
  Station(30);
  LoadStation(*cx);
  EXPECT_EQ(cx->state.CastRowCount, 40);
  EXPECT_EQ(cx->state.CtdLogTable.Get(40, 24), "v23");
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{
                                  "The cast log Q:\\CODES\\0701\\LOGS\\0701030.log holds more than 41 lines or more "
                                  "than 25 fields in a line; only those were read."});
  prompter.files = {""};
  prompter.asked.clear();
  FillLogFromMarkers(*cx);
  EXPECT_TRUE(prompter.Saw("More than 24 markers were imported, adjusting to 24, edit as necessary."));
}

TEST_F(CastLog, BackupCastLog) {
  root.Write("q/codes/0701/LOGS/backup.log", "0701,186.1,93.3,26.7\r\n 0,h\r\n 1,a,,,500\r\n");
  cx->state.CtdLogTable.Set(5, 0, "old");
  LoadBackupCastLog(*cx, "Q:\\CODES\\0701\\LOGS\\backup.log");
  EXPECT_EQ(cx->state.EventFields[2], "186.1");
  EXPECT_EQ(cx->state.CtdLogTable.Get(0, 1), "h");
  EXPECT_EQ(cx->state.CtdLogTable.Get(1, 4), "500");
  EXPECT_EQ(cx->state.CtdLogTable.Get(5, 0), "") << "no row of the cast shown before stays";
  EXPECT_EQ(cx->state.CastRowCount, 1);
  EXPECT_TRUE(cx->state.CastLogRead);
  LoadBackupCastLog(*cx, "Q:\\CODES\\0701\\LOGS\\none.log");  // silently nothing
  EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(CastLog, FailedWriteIsReportedAndNothingLoaded) {
  Station(2);
  cx->files.FailWritesUnder("Q:\\CODES\\0701\\LOGS\\");
  prompter.files = {"", ""};
  LoadStation(*cx);
  EXPECT_TRUE(prompter.Saw("Unable to write to Q:\\CODES\\0701\\LOGS\\0701002.Log. The cast log was not written."));
  EXPECT_FALSE(cx->state.CastLogRead);
  EXPECT_EQ(prompter.dialogs.size(), 1u);
}

}  // namespace
}  // namespace vont::test
