// Existence questions, backups, network prompts and fallbacks, regeneration and the menus.
#include <gtest/gtest.h>

#include "outputs/station_csv_file.h"
#include "outputs/station_writers.h"
#include "outputs_support.h"
#include "state/text.h"
#include "stations.h"

namespace vont::testing {
namespace {

constexpr const char* kSalt = "Q:\\CODES\\0701\\salt\\salt005";
constexpr const char* kNetworkTitle = "Fix network path then retry";

class Failures : public OutputsTest {
 protected:
  void SetUp() override {
    OutputsTest::SetUp();
    Header("005", "93.3", "26.7", "ROS");
    FillRosStation(*this, grid(), [&](int r, const Bottle& b) { Fill(r, b); });
  }
  // Matches the whole title and adds each comparison as 0 or 1, so questions with another title do
  // not count.
  int Count(const std::string& title) {
    int n = 0;
    for (const auto& b : prompter.asked) n += b.title == title;
    return n;
  }
};

TEST_F(Failures, OverwriteYesMovesTheOldFileToItsBackupName) {
  // The writers do not share one backup pattern. Salt adds the year first straight after the name,
  // so salt005 becomes salt0052015Jul16_1432; the O2 and chl files add 16Jul15_1432; the station
  // CSV goes to the bak folder with its extension replaced by .vont.
  struct Case {
    void (*writer)(Context&);
    const char* path;
    const char* backup;
  } cases[] = {
      {WriteSaltFile, kSalt, "Q:\\CODES\\0701\\salt\\salt0052015Jul16_1432"},
      {WriteO2BoxFile, "Q:\\CODES\\0701\\O2\\00502.box", "Q:\\CODES\\0701\\O2\\00502.box16Jul15_1432"},
      {WriteChlFile, "Q:\\CODES\\0701\\Chl\\CHL005", "Q:\\CODES\\0701\\Chl\\CHL00516Jul15_1432"},
      {WriteStationCsvFiles, "Q:\\CODES\\0701\\csv\\0701005.csv", "Q:\\CODES\\0701\\csv\\bak\\0701005-16-Jul-2015_1432.vont"},
  };
  for (const auto& c : cases) {
    // No file exists yet, so this first write asks nothing and needs no queued answer. The second
    // call below is the one that finds a file.
    c.writer(cx());
    std::string first = File(c.path);
    prompter.Queue({Answer::Yes});
    c.writer(cx());
    // An assertion rather than an expectation, because back() on an empty list of questions is
    // undefined.
    ASSERT_FALSE(prompter.asked.empty());
    EXPECT_EQ(prompter.asked.back().text, std::string(c.path) + " exists! Do you want to overwrite? Y/N/Cancel (No will append)");
    EXPECT_EQ(prompter.asked.back().title, "File(s) Exist!");
    EXPECT_EQ(prompter.asked.back().buttons, Buttons::YesNoCancel);
    // The data does not change between the two writes, so equal content in c.path alone would not
    // prove a replacement. The backup holding the first bytes shows that the old file was moved.
    EXPECT_EQ(File(c.backup), first) << c.path;
    EXPECT_EQ(File(c.path), first) << c.path;  // written anew, the same content
  }
  // Set by the Yes to the chl file, the third case, and still set after the station CSV was
  // replaced. The worksheet relies on it to give a station its vials back.
  EXPECT_TRUE(st().ChlFileReplaced);
}

TEST_F(Failures, TwoReplacementsInOneMinuteKeepBothOldFiles) {
  WriteSaltFile(cx());
  std::string first = File(kSalt);
  prompter.Queue({Answer::Yes});
  // Without this change both backups would hold the same bytes, and the checks below could not
  // tell which save went to which name. The first save must end up under the plain time stamp and
  // the second under the one with _2.
  grid().SetText(1, 7, "");  // the second save differs
  WriteSaltFile(cx());
  std::string second = File(kSalt);
  prompter.Queue({Answer::Yes});
  WriteSaltFile(cx());
  EXPECT_EQ(File(std::string(kSalt) + "2015Jul16_1432"), first);
  EXPECT_EQ(File(std::string(kSalt) + "2015Jul16_1432_2"), second);
  // The station CSV backup keeps its ".vont" at the end.
  WriteStationCsvFiles(cx());
  // The call before this one created the file, so the next two calls each use up one Yes. The
  // first replacement takes the plain backup name and the second the _2 name. AllAnswersUsed
  // proves that the third write asked as well.
  prompter.Queue({Answer::Yes, Answer::Yes});
  WriteStationCsvFiles(cx());
  WriteStationCsvFiles(cx());
  EXPECT_TRUE(program->files().FileExists("Q:\\CODES\\0701\\csv\\bak\\0701005-16-Jul-2015_1432_2.vont"));
  EXPECT_TRUE(prompter.AllAnswersUsed());
}

TEST_F(Failures, OverwriteNoAppendsAndCancelWritesNothing) {
  WriteSaltFile(cx());
  auto once = Lines(kSalt);
  prompter.Queue({Answer::No});
  WriteSaltFile(cx());
  auto twice = Lines(kSalt);
  // The size is asserted first because the iterator arithmetic below would run past the end of a
  // shorter list. An append to the salt file repeats every line, so the second half must equal the
  // first.
  ASSERT_EQ(twice.size(), 2 * once.size());
  EXPECT_EQ(std::vector<std::string>(twice.begin() + static_cast<long>(once.size()), twice.end()), once);
  prompter.Queue({Answer::Cancel});
  WriteSaltFile(cx());
  EXPECT_EQ(Lines(kSalt), twice);
  // The log text gains one "+Salt File" for each save that wrote: the first and the append. The
  // cancelled third save adds none.
  EXPECT_EQ(grid().Text(25, 17), "Sample Logs Saved+Salt File+Salt File");

  // Station CSV: No appends rows without a second header, Cancel writes neither file.
  WriteStationCsvFiles(cx());
  prompter.Queue({Answer::No});
  WriteStationCsvFiles(cx());
  auto rows = Lines("Q:\\CODES\\0701\\csv\\0701005.csv");
  // A station file is one header and 24 rows, so an append gives 1 + 2 x 24 = 49 lines. The casts
  // file has one row a save: 1 + 2 = 3. A repeated header would show as 50 or 4.
  EXPECT_EQ(rows.size(), 49u);
  EXPECT_EQ(Lines("Q:\\CODES\\0701\\csv\\0701casts.csv").size(), 3u);
  // A marker, so that any status text set by the cancelled save would be noticed.
  cx().main().statusPanels[0] = "before";
  prompter.Queue({Answer::Cancel});
  WriteStationCsvFiles(cx());
  EXPECT_EQ(Lines("Q:\\CODES\\0701\\csv\\0701005.csv").size(), 49u);
  EXPECT_EQ(Lines("Q:\\CODES\\0701\\csv\\0701casts.csv").size(), 3u);
  EXPECT_EQ(cx().main().statusPanels[0], "before");
}

TEST_F(Failures, RetryAfterTheNetworkIsBackWritesTheCruiseFile) {
  // Only the salt folder fails, and it does so before the first write, so the writer meets the
  // failure at once.
  program->files().FailWritesUnder("Q:\\CODES\\0701\\salt\\");
  prompter.Queue({Answer::Retry, Answer::Retry});
  // The first Retry fails again and asks again; heal before the second.
  int asked = 0;
  // The writer keeps retrying inside a single call, so the test can only step in while a question
  // is being asked. This wrapper changes the file system there and passes the question on, so the
  // fixture's prompter still records it and supplies the answer.
  class Healer : public Prompter {
   public:
    Healer(RecordingPrompter& inner, FileSystem& files, int& asked) : m_inner(inner), m_files(files), m_asked(asked) {}
    Answer Ask(const std::string& t, const std::string& ti, Buttons b, Icon i) override {
      // The write fails, question 1 gets Retry, the write fails again, and question 2 heals the
      // folder before its Retry is returned. The third try therefore succeeds and no third
      // question is asked.
      if (++m_asked == 2) m_files.HealWritesUnder("Q:\\CODES\\0701\\salt\\");
      return m_inner.Ask(t, ti, b, i);
    }
    std::string OpenFile(const std::string&, const std::string&, const std::string&) override { return {}; }

   private:
    RecordingPrompter& m_inner;
    FileSystem& m_files;
    int& m_asked;
  } healer(prompter, program->files(), asked);
  // Built by hand to put the wrapper in the prompter's place. Everything else is the fixture's
  // own, so the state, forms and files are the ones the checks look at.
  Context c{st(), program->forms(), program->files(), healer, clock, desktop, program->procs(), program->worksheets()};
  WriteSaltFile(c);
  ASSERT_EQ(prompter.asked.size(), 2u);
  EXPECT_EQ(prompter.asked[0].text, std::string("Unable to write to ") + kSalt +
                                        ". Fix network path (re-login) then select Retry; Cancel will write locally");
  EXPECT_EQ(prompter.asked[0].title, kNetworkTitle);
  EXPECT_EQ(prompter.asked[0].icon, Icon::Critical);
  EXPECT_EQ(prompter.asked[0].buttons, Buttons::RetryCancel);
  EXPECT_EQ(Lines(kSalt).size(), 15u);
}

TEST_F(Failures, CancelWritesEachFileLocally) {
  program->files().FailWritesUnder("Q:\\");
  // A local name must carry the cruise number because the program folder has no cruise folders:
  // salt005 becomes 0701salt005 and 00502.box becomes 070100502.box. Names that already begin with
  // it, such as 0701005.csv, stay as they are.
  struct Case {
    void (*writer)(Context&);
    std::vector<const char*> cruise;  // the files that failed, in order
    std::vector<const char*> local;
    const char* hint;
  } cases[] = {
      {WriteSaltFile, {kSalt}, {"C:\\VONT\\0701salt005"}, "(re-login)"},
      {WriteO2BoxFile, {"Q:\\CODES\\0701\\O2\\00502.box"}, {"C:\\VONT\\070100502.box"}, "(ie re-login)"},
      {WriteChlFile, {"Q:\\CODES\\0701\\Chl\\CHL005"}, {"C:\\VONT\\0701CHL005"}, "(re-login)"},
      {WriteStationCsvFiles,
       {"Q:\\CODES\\0701\\csv\\0701005.csv", "Q:\\CODES\\0701\\csv\\0701casts.csv"},
       {"C:\\VONT\\0701005.csv", "C:\\VONT\\0701casts.csv"},
       "(re-login)"},
      {WriteStaCstEntry, {"Q:\\CODES\\0701\\stacst\\stacst"}, {"C:\\VONT\\0701stacst"}, "(re-login)"},
  };
  for (const auto& c : cases) {
    // The recorder collects over all cases, while the indexes below count from the first question
    // of this case.
    prompter.asked.clear();
    // Each file fails and asks on its own. The station CSV writer has two files, so it needs two
    // Cancels, and the first does not settle the second.
    for (std::size_t i = 0; i < c.cruise.size(); ++i) prompter.Queue({Answer::Cancel});
    c.writer(cx());
    ASSERT_EQ(prompter.asked.size(), c.cruise.size()) << c.cruise[0];
    for (std::size_t i = 0; i < c.cruise.size(); ++i) {
      EXPECT_EQ(prompter.asked[i].title, kNetworkTitle);
      EXPECT_TRUE(Contains(prompter.asked[i].text, std::string("Unable to write to ") + c.cruise[i] + ". Fix network path " + c.hint));
      EXPECT_TRUE(program->files().FileExists(c.local[i])) << c.local[i];
      EXPECT_FALSE(program->files().FileExists(c.cruise[i])) << c.cruise[i];
    }
  }
  // The local files are complete ones: 25 lines are the header and 24 rows, and the casts file
  // gets its own header above its single row.
  EXPECT_EQ(Lines("C:\\VONT\\0701005.csv").size(), 25u);
  EXPECT_TRUE(Lines("C:\\VONT\\0701casts.csv").front().starts_with("Cruise,Ship, Line ,"));
  EXPECT_EQ(Lines("C:\\VONT\\0701casts.csv").size(), 2u);
  EXPECT_EQ(Lines("C:\\VONT\\0701stacst").size(), 3u);
}

// The network drops after the chl file was opened: Cancel moves to the program folder, where
// this station's file of an earlier local save is replaced (Yes), so the worksheet gives the
// station its own vials back rather than new ones.
TEST_F(Failures, AChlFileReplacedInTheProgramFolderAfterAFailedWriteTakesItsVialsBack) {
  // With the list missing, the chl writer shows a message that names it. That message comes after
  // the file was opened on the share, which makes it the moment for Dropper to act.
  std::filesystem::remove(Host("C:\\VONT\\chlfiltvol.txt"));
  program->files().WriteLines("C:\\VONT\\0701CHL005", {"an earlier local save"});
  st().Holdcfg[Cfg::LastChlVial] = "30";
  st().ChlVialStation = "005";  // the earlier save of this run gave station 5 vials 19 to 30
  // Twelve vials ending at 30 begin at 30 - 12 + 1 = 19. Count, last vial and station must agree
  // with LastChlVial for the vials to be recognised as this station's own.
  st().ChlVialCount = 12;
  st().ChlVialLast = 30;
  class Dropper : public Prompter {
   public:
    Dropper(RecordingPrompter& inner, FileSystem& files) : m_inner(inner), m_files(files) {}
    Answer Ask(const std::string& t, const std::string& ti, Buttons b, Icon i) override {
      // The volume list is read after the file was opened: the share goes away then.
      if (Contains(t, "chlfiltvol.txt")) m_files.FailWritesUnder("Q:\\CODES\\0701\\Chl\\");
      return m_inner.Ask(t, ti, b, i);
    }
    std::string OpenFile(const std::string&, const std::string&, const std::string&) override { return {}; }

   private:
    RecordingPrompter& m_inner;
    FileSystem& m_files;
  } dropper(prompter, program->files());
  // Three messages are recorded but only two need these answers: asked[0] is about the volume
  // list, asked[1] is the network prompt (Cancel) and asked[2] the question about the local file
  // (Yes).
  prompter.Queue({Answer::Cancel, Answer::Yes});
  Context c{st(), program->forms(), program->files(), dropper, clock, desktop, program->procs(), program->worksheets()};
  WriteChlFile(c);
  EXPECT_TRUE(prompter.AllAnswersUsed());
  EXPECT_EQ(prompter.asked[1].title, kNetworkTitle);
  EXPECT_EQ(prompter.asked[2].text, "C:\\VONT\\0701CHL005 exists! Do you want to overwrite? Y/N/Cancel (No will append)");
  EXPECT_EQ(Lines("C:\\VONT\\0701CHL005").size(), 17u);
  EXPECT_TRUE(st().ChlFileReplaced);
  // The leading space shows that the number was written anew, since the test had put in "30"
  // without one. Twelve new vials would have ended at 42.
  EXPECT_EQ(st().Holdcfg[Cfg::LastChlVial], " 30");  // vials 19 to 30 again
}

TEST_F(Failures, ALocalFallbackThatFailsTooIsReportedAndLeavesNothingHalfWritten) {
  WriteSaltFile(cx());
  std::string before = File(kSalt);
  program->files().FailWritesUnder("Q:\\");
  program->files().FailWritesUnder("C:\\");
  // The answers go to the overwrite question, the prompt for the share, and two prompts for the
  // local file, so three questions carry the network title. The closing "was not written" message
  // takes no answer from the queue.
  prompter.Queue({Answer::No, Answer::Cancel, Answer::Retry, Answer::Cancel});
  WriteSaltFile(cx());
  // No (append) -> network prompt -> Cancel to the local file -> fails -> Retry -> Cancel gives up.
  EXPECT_EQ(Count(kNetworkTitle), 3);
  EXPECT_EQ(prompter.asked.back().text, "C:\\VONT\\0701salt005 was not written.");
  // The append was chosen but never reached the disk, so the share keeps the first save byte for
  // byte, and the log text below still names the salt file only once.
  EXPECT_EQ(File(kSalt), before);
  EXPECT_FALSE(program->files().FileExists("C:\\VONT\\0701salt005"));
  EXPECT_EQ(grid().Text(25, 17), "Sample Logs Saved+Salt File");
}

TEST_F(Failures, AFailedAppendKeepsTheEarlierContent) {
  WriteO2BoxFile(cx());
  std::string before = File("Q:\\CODES\\0701\\O2\\00502.box");
  // The path is that of the file itself, so only this one fails and the rest of the O2 folder
  // stays writable.
  program->files().FailWritesUnder("Q:\\CODES\\0701\\O2\\00502.box");
  prompter.Queue({Answer::No, Answer::Cancel});
  WriteO2BoxFile(cx());
  EXPECT_EQ(File("Q:\\CODES\\0701\\O2\\00502.box"), before);
  EXPECT_EQ(Lines("C:\\VONT\\070100502.box").size(), 30u);
}

TEST_F(Failures, RegenerationWritesEveryLoggedStation) {
  // Thirty saved logs; the loader lays the station out, puts its number into the Proc# box and
  // counts the log as saved, as a load does.
  for (int n = 1; n <= 30; ++n)
    program->files().WriteLines("Q:\\CODES\\0701\\LOGS\\0701" + Format(n, "000") + "SLog.csv", {"x"});
  std::vector<int> loaded;
  // The logs hold only "x", so this loader lays out the station itself and never reads them. The
  // station number arrives as text in OrderOccStr, and stoi turns "007" into 7.
  cx().procs.OpenStationLog = [&](Context& c) {
    loaded.push_back(std::stoi(c.state.OrderOccStr));
    FillRosStation(*this, grid(), [&](int r, const Bottle& b) { Fill(r, b); });
    c.main().ProcBox().text = c.state.OrderOccStr;
    c.state.LogSaved = true;
    return true;
  };
  std::vector<std::pair<int, int>> progress;
  // Called with the position in the run, counted from 1, and the number of logs found. Returning
  // true lets the run go on.
  cx().procs.RegenerationProgress = [&](int n, int found) {
    progress.emplace_back(n, found);
    return true;
  };
  std::int64_t start = clock.NowLocalSeconds();
  // One Yes is enough for thirty stations, because none of them has a CSV file yet and so none
  // asks about overwriting.
  prompter.Queue({Answer::Yes});
  program->Dispatch(Event{EventKind::Click, "frmSampForm", "mnuRegen"});
  EXPECT_EQ(prompter.asked.front().text, "The will regenerate ALL the sta.csvs & casts.csv entries! You Sure? Y/N");
  EXPECT_EQ(prompter.asked.front().title, "Do you want to overwrite all the sta.csvs & casts.csv?");
  EXPECT_EQ(prompter.asked.front().icon, Icon::Critical);
  ASSERT_EQ(loaded.size(), 30u);
  EXPECT_EQ(progress.front(), std::make_pair(1, 30));
  EXPECT_EQ(progress.back(), std::make_pair(30, 30));
  EXPECT_EQ(clock.NowLocalSeconds() - start, 0);  // no pause between the stations
  for (int n = 1; n <= 30; ++n)
    EXPECT_TRUE(program->files().FileExists("Q:\\CODES\\0701\\csv\\0701" + Format(n, "000") + ".csv")) << n;
  EXPECT_EQ(Lines("Q:\\CODES\\0701\\csv\\0701casts.csv").size(), 31u);
  EXPECT_EQ(st().OrderOccStr, "100");

  // Again: each station asks its overwrite question; Cancel skips one, the rest append.
  loaded.clear();
  // The Yes confirms the whole run, the Cancel belongs to station 1, and the 29 answers of No to
  // stations 2 to 30, in that order.
  prompter.Queue({Answer::Yes, Answer::Cancel});
  for (int n = 2; n <= 30; ++n) prompter.Queue({Answer::No});
  cx().procs.RegenerationProgress = [](int n, int) { return n <= 30; };
  program->Dispatch(Event{EventKind::Click, "frmSampForm", "mnuRegen"});
  EXPECT_EQ(loaded.size(), 30u);
  // Station 1 was skipped and keeps its 25 lines, while station 2 gains 24 rows without a header:
  // 25 + 24 = 49. The casts file had 31 lines and gets one row from each of the 29 appending
  // stations, which makes 60.
  EXPECT_EQ(Lines("Q:\\CODES\\0701\\csv\\0701001.csv").size(), 25u);
  EXPECT_EQ(Lines("Q:\\CODES\\0701\\csv\\0701002.csv").size(), 49u);
  EXPECT_EQ(Lines("Q:\\CODES\\0701\\csv\\0701casts.csv").size(), 60u);
}

TEST_F(Failures, RegenerationStopsWhenTheProgressSaysSo) {
  // The gaps matter: the progress counts logs, not station numbers, so found is 3 although the
  // last station is 40.
  for (int n : {3, 9, 40})
    program->files().WriteLines("Q:\\CODES\\0701\\LOGS\\0701" + Format(n, "000") + "SLog.csv", {"x"});
  int loads = 0;
  cx().procs.OpenStationLog = [&](Context& c) {
    ++loads;
    c.main().ProcBox().text = c.state.OrderOccStr;
    c.state.LogSaved = true;
    return true;
  };
  // The progress is asked before a station is loaded. With n = 1 it returns true and station 3 is
  // written; with n = 2 it returns false, so station 9 is not even loaded and loads stays at 1.
  cx().procs.RegenerationProgress = [](int n, int found) {
    EXPECT_EQ(found, 3);
    return n < 2;  // stop is pressed during the first station
  };
  // Called directly with no answer queued, unlike the menu entry below, whose confirmation gets a
  // No.
  RegenerateStationCsvFiles(cx());
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(program->files().FileExists("Q:\\CODES\\0701\\csv\\0701003.csv"));
  EXPECT_FALSE(program->files().FileExists("Q:\\CODES\\0701\\csv\\0701009.csv"));
  // No stops the regeneration before it starts.
  prompter.Queue({Answer::No});
  program->Dispatch(Event{EventKind::Click, "frmSampForm", "mnuRegen"});
  EXPECT_EQ(loads, 1);
}

TEST_F(Failures, MenuEntriesRunTheirWriter) {
  struct Case {
    const char* menu;
    const char* file;
  } cases[] = {{"mnuSalt", kSalt},
               {"mnuSaveO2", "Q:\\CODES\\0701\\O2\\00502.box"},
               {"mnuCSV", "Q:\\CODES\\0701\\csv\\0701005.csv"},
               {"mnuSaveChl", "Q:\\CODES\\0701\\Chl\\CHL005"},
               {"mnustacst", "Q:\\CODES\\0701\\stacst\\stacst"}};
  // Every target is new in this test, so no entry has a reason to ask anything; the last check
  // holds the menus to that.
  for (const auto& c : cases) {
    program->Dispatch(Event{EventKind::Click, "frmSampForm", c.menu});
    EXPECT_TRUE(program->files().FileExists(c.file)) << c.menu;
  }
  // Comes before TakeFinished so that the count covers the worksheet work the clicks have started.
  program->worksheets().Drain();
  EXPECT_EQ(program->worksheets().TakeFinished().size(), 1u);  // the chl file's worksheet only
  EXPECT_TRUE(prompter.asked.empty());
}

}  // namespace
}  // namespace vont::testing
