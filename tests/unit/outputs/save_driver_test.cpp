#include "support/slog_cruise_test.h"
#include "outputs/save_driver.h"
#include "samplelog/sample_log_file.h"

namespace vont::test {
namespace {

class SaveDriver : public SlogCruiseTest {
 protected:
  std::string Status() { return main().statusPanels[0]; }
  const std::string kSaveQuestion = "Do you want to save the SampleLog & base files?";
  const std::string kRetryHint = "Fix network path (ie re-login) then select Retry; Cancel will write locally";
  std::string RetryText(const std::string& path) { return "Unable to write to " + path + ". " + kRetryHint; }
  // What the salt, O2 box and chl writers and the chl worksheet of a full save add to the saved
  // marker, in their order.
  const std::string kWriterMarks = "+Salt File+.Box+Chl File+Form";
  // The chl file reads the volume list, and the chl worksheet takes the volumes it read; without
  // the list the chl file says so.
  const std::string kNoVolumes = "Unable to find C:\\VONT\\chlfiltvol.txt file (chl sample volumes)! Using 138ml...";
  const std::string kWriterHint = "Fix network path (re-login) then select Retry; Cancel will write locally";
};

TEST_F(SaveDriver, WhetherASaveRequestWrites) {
  const std::string kNoStation = "Nothing was saved: the Proc# box does not name a station.";
  const std::string kDone = "All files saved/printed...", kNotSaved = "Sample log NOT saved...";
  struct Case {
    const char* what;
    std::string procBox;
    std::string orderOcc;
    bool logSaved;
    bool formOnly;
    std::vector<Answer> answers;
    bool asks;
    bool writes;
    std::string status;
  };
  const std::vector<Case> cases = {
      {"no station", "000", "000", false, false, {}, false, false, kNotSaved},
      {"empty Proc# box", "", "", false, false, {}, false, false, kNotSaved},
      {"a text in the Proc# box", "abc", "005", false, false, {}, false, false, kNotSaved},
      {"no station, the log saved", "-1", "005", true, false, {}, false, false, kNotSaved},
      {"no station, form only", "0", "005", false, true, {}, false, false, kNotSaved},
      // A number typed into the box without Enter names the station the save files the log under.
      {"typed without Enter", "005", "000", false, false, {Answer::No}, true, false, kDone},
      {"already saved", "005", "005", true, false, {}, false, false, kDone},
      // Yes is a full save: the station file writer then asks about row 3's Prodo sample.
      {"Yes", "005", "005", false, false, {Answer::Yes, Answer::No}, true, true, kDone},
      {"No", "005", "005", false, false, {Answer::No}, true, false, kDone},
      {"Cancel", "005", "005", false, false, {Answer::Cancel}, true, false, kDone},
      {"form only", "005", "005", false, true, {}, false, true, kDone},
      {"form only, already saved", "005", "005", true, true, {}, false, false, kDone},
  };
  for (const Case& c : cases) {
    files().Remove(kLog);
    FillStation();
    prompter.asked.clear();
    main().ProcBox().text = c.procBox;
    st().OrderOccStr = c.orderOcc;
    st().LogSaved = c.logSaved;
    st().FormOnlySave = c.formOnly;
    prompter.answers.assign(c.answers.begin(), c.answers.end());
    SaveAll(cx());
    EXPECT_EQ(!prompter.asked.empty() && prompter.asked[0].text == kSaveQuestion, c.asks) << c.what;
    if (c.asks) {
      EXPECT_EQ(prompter.asked[0].title, "Save Data?") << c.what;
      EXPECT_EQ(prompter.asked[0].buttons, Buttons::YesNoCancel) << c.what;
    }
    EXPECT_EQ(prompter.Saw(kNoStation), c.status == kNotSaved) << c.what;
    EXPECT_EQ(files().FileExists(kLog), c.writes) << c.what;
    EXPECT_FALSE(st().FormOnlySave) << c.what;
    EXPECT_EQ(Status(), c.status) << c.what;
  }
}

TEST_F(SaveDriver, MenuEntriesAndTheSavedMarks) {
  FillStation();
  st().LogSaved = true;
  grid().SetText(4, kO2T, "edited");
  SaveAll(cx());
  EXPECT_TRUE(prompter.asked.empty()) << "a saved log is not written again, also after a grid edit";
  EXPECT_FALSE(files().FileExists(kLog));

  // Save Data? Yes; the station file writer's question about row 3's Prodo sample: No.
  prompter.answers = {Answer::Yes, Answer::No};
  std::int64_t depthColour = grid().Color(1, kDepth);
  Click("mnuSave");
  ASSERT_TRUE(files().FileExists(kLog));
  EXPECT_TRUE(st().LogSaved);
  EXPECT_EQ(grid().Text(kInitialsRow, kComments), "Sample Logs Saved" + kWriterMarks);
  EXPECT_EQ(grid().Color(1, kNiskin), kLightCyan);
  EXPECT_EQ(grid().Color(kInitialsRow, kSample), kLightCyan);
  EXPECT_EQ(grid().Color(1, kDepth), depthColour) << "only the Niskin and Sample cells are marked";
  EXPECT_NE(depthColour, kLightCyan);
  EXPECT_EQ(grid().Row(), 1);
  EXPECT_EQ(grid().Col(), kFlask);
  EXPECT_EQ(st().Holdcfg[Cfg::NextStation], "006");
  EXPECT_EQ(Lines("C:\\VONT\\VONT.cfg")[4], "006");
  EXPECT_EQ(Lines("C:\\VONT\\VONT.cfg").size(), 23u);

  // Save Form Only on a saved log asks first; No writes nothing.
  prompter.asked.clear();
  prompter.answers = {Answer::No};
  Click("mnuSaveOnlyForm");
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text, "Do you want to save this form? Y/N");
  EXPECT_EQ(prompter.asked[0].title, "Save the form?");
  EXPECT_FALSE(st().FormOnlySave);

  prompter.asked.clear();
  prompter.answers = {Answer::Yes, Answer::Yes};  // save the form; overwrite
  Click("mnuSaveOnlyForm");
  ASSERT_EQ(prompter.asked.size(), 2u) << "the form only: no writer asks";
  EXPECT_EQ(prompter.asked[1].text, kLog + " exists!  Overwrite? Y/N");
  EXPECT_EQ(prompter.asked[1].title, "File Exists! Overwrite?");
  EXPECT_EQ(grid().Text(kInitialsRow, kComments), "Sample Logs Updated" + kWriterMarks);
  EXPECT_EQ(Split(Lines(kLog)[26])[17], "Sample Logs Saved" + kWriterMarks);

  // Ctrl+S is "&Save+Print Everything": the save question, then the writers' own questions.
  prompter.asked.clear();
  prompter.answers = {Answer::Yes, Answer::Yes, Answer::No, Answer::No, Answer::No, Answer::No, Answer::No};
  Key("Ctrl+S");
  const std::string exists = " exists! Do you want to overwrite? Y/N/Cancel (No will append)";
  std::vector<std::string> want = {kSaveQuestion,
                                   kLog + " exists!  Overwrite? Y/N",
                                   "Q:\\CODES\\0701\\salt\\salt005" + exists,
                                   "O:\\00502.box" + exists,
                                   "No mrk found...",
                                   "Q:\\CODES\\0701\\csv\\0701005.csv" + exists,
                                   "Cast type is not set as Prodo! Should I change it? Y/N",
                                   "Q:\\CODES\\0701\\Chl\\CHL005" + exists,
                                   kNoVolumes};  // once: the worksheet takes the volumes the chl file read
  EXPECT_EQ(prompter.Texts(), want);
}

TEST_F(SaveDriver, AFullSaveRunsEveryWriterInTurnWhateverOneOfThemDoes) {
  FillStation();
  // The salt file can be written nowhere; the station-cast summary only in the program folder.
  files().FailWritesUnder("Q:\\CODES\\0701\\salt\\");
  files().FailWritesUnder("C:\\VONT\\0701salt005");
  files().FailWritesUnder("Q:\\CODES\\0701\\stacst\\");
  // Save Data? Yes; salt: Cancel, Cancel; Prodo question: No; summary: Cancel.
  prompter.answers = {Answer::Yes, Answer::Cancel, Answer::Cancel, Answer::No, Answer::Cancel};
  Click(MainForm::kSaveButton);
  std::vector<std::string> want = {
      kSaveQuestion,
      "Unable to write to Q:\\CODES\\0701\\salt\\salt005. " + kWriterHint,
      "Unable to write to C:\\VONT\\0701salt005. " + kWriterHint,
      "C:\\VONT\\0701salt005 was not written.",
      "No mrk found...",
      "Cast type is not set as Prodo! Should I change it? Y/N",
      "Unable to write to Q:\\CODES\\0701\\stacst\\stacst. " + kWriterHint,
      kNoVolumes};
  EXPECT_EQ(prompter.Texts(), want);
  EXPECT_TRUE(prompter.answers.empty());
  EXPECT_FALSE(files().FileExists("Q:\\CODES\\0701\\salt\\salt005"));
  EXPECT_TRUE(files().FileExists("O:\\00502.box"));
  EXPECT_TRUE(files().FileExists("Q:\\CODES\\0701\\csv\\0701005.csv"));
  EXPECT_TRUE(files().FileExists("C:\\VONT\\0701stacst"));
  EXPECT_TRUE(files().FileExists("Q:\\CODES\\0701\\Chl\\CHL005"));
  EXPECT_EQ(grid().Text(kInitialsRow, kComments), "Sample Logs Saved+.Box+Chl File+Form");
  EXPECT_TRUE(st().LogSaved);
  EXPECT_EQ(Status(), "All files saved/printed...");
}

TEST_F(SaveDriver, OverwriteAnswersKeepTheEarlierFile) {
  FillStation();
  Write(kLog, {"the earlier log"});
  st().FormOnlySave = true;
  prompter.answers = {Answer::Yes};
  SaveAll(cx());
  EXPECT_EQ(Read(kLog + "23Dec25_1432.csv"), "the earlier log\r\n");
  ASSERT_EQ(Lines(kLog).size(), 27u);
  std::string firstSave = Read(kLog);

  // A second save in the same minute finds that name taken: the kept copies stay apart.
  st().LogSaved = false;
  st().FormOnlySave = true;
  prompter.answers = {Answer::Yes};
  SaveAll(cx());
  EXPECT_EQ(Read(kLog + "23Dec25_1432.csv"), "the earlier log\r\n");
  EXPECT_EQ(Read(kLog + "23Dec25_1432_2.csv"), firstSave);

  // No keeps the earlier file under the name without ".csv" and still writes the log on screen.
  SetClock(9, 5);
  grid().SetText(2, kO2T, "12.0");
  st().LogSaved = false;
  st().FormOnlySave = true;
  prompter.answers = {Answer::No};
  SaveAll(cx());
  EXPECT_TRUE(files().FileExists(kLog + "23Dec25_0905"));
  EXPECT_EQ(Split(Lines(kLog)[3])[6], "12.0");
  EXPECT_TRUE(st().LogSaved);
}

TEST_F(SaveDriver, CruiseBottleAndSampleIdFiles) {
  FillStation(20);
  grid().SetText(5, kComments, "LEAKY, OPEN");
  pgrid().SetText(5, 12, "pc");
  st().FormOnlySave = true;
  SaveAll(cx());
  std::vector<std::string> btl = Lines(kBtl);
  ASSERT_EQ(btl.size(), 21u);
  EXPECT_EQ(btl[0], kCruiseFileHeader);
  EXPECT_EQ(Split(btl[0]).size(), 28u);
  std::vector<std::string> f = Split(btl[5]);
  ASSERT_EQ(f.size(), 28u);
  EXPECT_EQ(f[0], "005");
  EXPECT_EQ(f[1], "186.152010");
  EXPECT_EQ(f[2], "200701");
  EXPECT_EQ(f[3], "05");
  EXPECT_EQ(f[4], "05");
  EXPECT_EQ(f[9], "11.5");
  EXPECT_EQ(f[16], "LEAKY; OPEN");
  EXPECT_EQ(f[27], "pc");
  std::vector<std::string> sampId = Lines(kSampId);
  ASSERT_EQ(sampId.size(), 2u);
  EXPECT_EQ(sampId[0], kCruiseFileHeader);
  EXPECT_EQ(Split(sampId[1])[4], "Init.");
  EXPECT_EQ(Split(sampId[1])[9], "AB");
  EXPECT_EQ(Split(sampId[1])[17], "GH");

  // Each save appends again; a gap at row 7 ends the bottle lines there.
  grid().SetText(7, kSample, "");
  st().LogSaved = false;
  st().FormOnlySave = true;
  prompter.answers = {Answer::Yes};
  SaveAll(cx());
  EXPECT_EQ(Lines(kBtl).size(), 21u + 6u);
  EXPECT_EQ(Lines(kSampId).size(), 3u);
  // A Sample cell holding a blank is not empty: the bottle lines go on past it, as the station
  // csv file's rows do.
  grid().SetText(7, kSample, " ");
  st().LogSaved = false;
  st().FormOnlySave = true;
  prompter.answers = {Answer::Yes};
  SaveAll(cx());
  EXPECT_EQ(Lines(kBtl).size(), 27u + 20u);

  // With the cast table there the files are appended to as well, all 24 bottles.
  Write("Q:\\CODES\\0701\\CSV\\0701casts.csv", {"casts"});
  FillStation(24);
  st().LogSaved = false;
  st().FormOnlySave = true;
  prompter.answers = {Answer::Yes};
  SaveAll(cx());
  EXPECT_EQ(Lines(kBtl).size(), 47u + 24u);
  EXPECT_EQ(Lines(kBtl)[0], kCruiseFileHeader);
}

TEST_F(SaveDriver, NetworkFailuresFallBackToTheProgramFolder) {
  FillStation();
  files().FailWritesUnder("Q:\\");
  // Sample log: Cancel. BTL.csv: three Retries take the counter above 3. SampID.csv: Cancel.
  prompter.answers = {Answer::Cancel, Answer::Retry, Answer::Retry, Answer::Retry, Answer::Cancel};
  st().FormOnlySave = true;
  SaveAll(cx());
  // The hint of the sample log file belongs to it alone: the cruise files' Retries show none.
  std::vector<std::string> want = {RetryText(kLog), RetryText(kBtl), RetryText(kBtl), RetryText(kBtl),
                                   RetryText(kSampId), "Be sure the SampID.csv can write to the C:\\VONT\\ dir."};
  EXPECT_EQ(prompter.Texts(), want);
  EXPECT_EQ(prompter.asked[0].title, "Fix network path then retry");
  EXPECT_EQ(prompter.asked[0].icon, Icon::Critical);
  EXPECT_EQ(prompter.asked[0].buttons, Buttons::RetryCancel);
  EXPECT_EQ(Lines("C:\\VONT\\0701005SLog.csv").size(), 27u);
  EXPECT_EQ(Lines("C:\\VONT\\0701005BTL.csv").size(), 21u);
  EXPECT_EQ(Lines("C:\\VONT\\0701005SampID.csv").size(), 2u);
  EXPECT_FALSE(files().FileExists(kLog));
  EXPECT_FALSE(files().FileExists(kBtl));
  EXPECT_TRUE(st().LogSaved);
}

TEST_F(SaveDriver, AFailingShareNeverCostsTheStationItsLog) {
  FillStation();
  Write(kLog, {"the earlier log"});
  files().FailWritesUnder("Q:\\CODES\\0701\\LOGS\\");
  // Overwrite Yes, Retry (fails again: the hint), overwrite Yes again, Cancel: written locally.
  prompter.answers = {Answer::Yes, Answer::Retry, Answer::Yes, Answer::Cancel};
  st().FormOnlySave = true;
  SaveAll(cx());
  std::vector<std::string> texts = prompter.Texts();
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[1], RetryText(kLog));
  EXPECT_EQ(texts[2], kLog + " exists!  Overwrite? Y/N");
  EXPECT_EQ(texts[4], "Be sure the mrk, hdr, & nav files are in the Q:\\CODES\\0701\\ dir.");
  EXPECT_EQ(Read(kLog), "the earlier log\r\n");
  EXPECT_EQ(Lines("C:\\VONT\\0701005SLog.csv").size(), 27u);
  EXPECT_EQ(Lines(kBtl).size(), 21u) << "the cruise files are on a folder that works";

  // Nowhere to write: the save says so and the log stays unsaved.
  files().FailWritesUnder("C:\\VONT\\");
  prompter.asked.clear();
  st().LogSaved = false;
  st().FormOnlySave = true;
  prompter.answers = {Answer::Yes, Answer::Cancel, Answer::Yes, Answer::Cancel};
  SaveAll(cx());
  EXPECT_EQ(prompter.Texts().back(),
            "The sample log was not saved: unable to write to C:\\VONT\\0701005SLog.csv.");
  EXPECT_FALSE(st().LogSaved);
  EXPECT_EQ(Status(), "Sample log NOT saved...");
  EXPECT_EQ(Read(kLog), "the earlier log\r\n");
  EXPECT_EQ(Lines(kBtl).size(), 21u);
  EXPECT_EQ(st().Holdcfg[Cfg::NextStation], "006") << "unchanged since the first save";
}

// A save that was asked for but could be written nowhere keeps the station on screen: NEXT,
// Back and Exit stop there instead of throwing the log away. Answering No to the save question
// still moves on.
TEST_F(SaveDriver, AFailedSaveKeepsTheStationOnScreen) {
  FillStation();
  files().FailWritesUnder("Q:\\");
  files().FailWritesUnder("C:\\VONT\\");
  const std::string gaveUp = "The sample log was not saved: unable to write to C:\\VONT\\0701005SLog.csv.";
  struct Move {
    const char* what;
    const char* control;
    std::vector<Answer> answers;  // up to the save question's Yes
  };
  main().LoadButton().caption = "NEXT";
  for (const Move& m : {Move{"NEXT", MainForm::kLoadButton, {Answer::Yes}},
                        Move{"Back", MainForm::kBackButton, {Answer::Yes, Answer::Yes}},
                        Move{"Exit", "mnuExit", {Answer::Yes, Answer::Yes}}}) {
    prompter.asked.clear();
    prompter.answers.assign(m.answers.begin(), m.answers.end());
    prompter.answers.push_back(Answer::Cancel);  // the network: write locally
    prompter.answers.push_back(Answer::Cancel);  // the program folder fails too
    Click(m.control);
    EXPECT_TRUE(prompter.answers.empty()) << m.what;
    EXPECT_EQ(prompter.Texts().back(), gaveUp) << m.what;
    EXPECT_EQ(main().ProcBox().text, "005") << m.what;
    EXPECT_EQ(st().OrderOccStr, "005") << m.what;
    EXPECT_EQ(grid().Text(1, kO2T), "11.5") << m.what;
    EXPECT_FALSE(st().LogSaved) << m.what;
    EXPECT_FALSE(Ended()) << m.what;
  }
  // No: the user lets the log go.
  prompter.answers = {Answer::Yes, Answer::No};
  Click("mnuExit");
  EXPECT_TRUE(Ended());
}

// Without a configuration there is no data folder: a save asked for writes nothing and says so,
// and the station stays unsaved on screen.
TEST_F(SaveDriver, WithoutADataFolderASaveIsNotReportedAsDone) {
  FillStation();
  st().DataPath.clear();
  for (bool formOnly : {false, true}) {
    prompter.asked.clear();
    st().LogSaved = false;
    st().FormOnlySave = formOnly;
    prompter.answers = {Answer::Yes};
    EXPECT_FALSE(SaveAll(cx())) << formOnly;
    EXPECT_EQ(prompter.Texts().back(),
              "The sample log was not saved: no data folder is set in C:\\VONT\\VONT.cfg.")
        << formOnly;
    EXPECT_EQ(Status(), "Sample log NOT saved...") << formOnly;
    EXPECT_FALSE(st().LogSaved) << formOnly;
    EXPECT_FALSE(st().FormOnlySave) << formOnly;
    EXPECT_FALSE(files().FileExists(kLog)) << formOnly;
  }
}

TEST_F(SaveDriver, SaveConfigFileNeedsTheConfigurationFile) {
  main().ProcBox().text = "011";
  SaveConfigFile(cx());
  EXPECT_EQ(st().Holdcfg[Cfg::NextStation], "012");
  EXPECT_EQ(Lines("C:\\VONT\\VONT.cfg")[4], "012");
  files().Remove("C:\\VONT\\VONT.cfg");
  main().ProcBox().text = "020";
  SaveConfigFile(cx());
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Unable to find cfg file C:\\VONT\\VONT.cfg"});
  EXPECT_EQ(st().Holdcfg[Cfg::NextStation], "012");
  EXPECT_FALSE(files().FileExists("C:\\VONT\\VONT.cfg"));
}

TEST_F(SaveDriver, FileMenuLoadEntries) {
  FillStation();
  st().FormOnlySave = true;
  SaveAll(cx());
  grid().SetText(1, kO2T, "");

  prompter.files = {""};
  Click("mnuload");
  EXPECT_EQ(st().LoadMode, "");
  prompter.files = {kLog};
  Click("mnuload");
  EXPECT_EQ(prompter.fileDialogs.back().folder, "Q:\\CODES\\0701\\");
  EXPECT_EQ(prompter.fileDialogs.back().pattern, "*.log");
  EXPECT_EQ(st().LoadMode, "SLOG");
  EXPECT_EQ(st().SlogFile, kLog);
  EXPECT_EQ(grid().Text(1, kO2T), "11.5");
  EXPECT_TRUE(prompter.asked.empty());

  prompter.files = {"Q:\\CODES\\0701\\LOGS\\gone.log"};
  Click("mnuload");
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Log file Q:\\CODES\\0701\\LOGS\\gone.log not found!"});

  prompter.files = {""};
  Click("mnuLoadBackup");
  EXPECT_EQ(prompter.fileDialogs.back().folder, "Q:\\CODES\\0701\\LOGS\\");
  EXPECT_EQ(prompter.fileDialogs.back().pattern, "*.log");
  EXPECT_EQ(st().LoadMode, "SLOG") << "no name chosen: nothing happens";

  prompter.files = {"Q:\\CODES\\0701\\LOGS\\0701013.LOG"};
  Click("mnuLoadBackup");
  EXPECT_EQ(prompter.Texts().back(), "Cant find Q:\\CODES\\0701\\LOGS\\0701013.LOG");
  EXPECT_EQ(st().OrderOccStr, "005") << "a name of no file leaves the station as it is";

  // Backup logs holding only their event record.
  Write("Q:\\CODES\\0701\\LOGS\\0701012.LOG", {"0701NH,,93.3,26.7"});
  Write("Q:\\CODES\\0701\\LOGS\\x.log", {"0701NH,,93.3,26.7"});
  prompter.files = {"Q:\\CODES\\0701\\LOGS\\0701012.LOG", "Q:\\CODES\\0701\\LOGS\\x.log"};
  Click("mnuLoadBackup");
  EXPECT_EQ(st().LoadMode, "LOG");
  EXPECT_EQ(st().OrderOccStr, "012");
  EXPECT_EQ(main().ProcBox().text, "012");
  EXPECT_EQ(main().caption, "Vastrin 0701NH: Sta 93.3 26.7 Sample Log");
  EXPECT_EQ(partner().caption, "Vastrin 0701NH: Sta 93.3 26.7 PARN Sample Log");
  Click("mnuLoadBackup");
  EXPECT_EQ(st().OrderOccStr, "012") << "a name without a station number keeps the one on screen";
}

}  // namespace
}  // namespace vont::test
