// The list of files saved locally while the share failed, and the save's check for a sample log
// that another workstation saved meanwhile.
#include <chrono>
#include <ctime>
#include <fstream>

#include "support/slog_cruise_test.h"
#include "platform/file_lock.h"
#include "outputs/local_saves.h"
#include "outputs/save_driver.h"
#include "samplelog/sample_log_file.h"
#include "samplelog/shared_log.h"

namespace vont::test {
namespace {

// Covers the life of a locally saved file: a save that cannot reach the share writes to the
// program folder and adds an entry to the list, a later load consults that list to choose which
// log to show, and sending works through it. An entry is a tab-separated line with the action
// (replace or append), the local path, the share path and, last, a fingerprint of what the share
// held. The tests either write such lines themselves or let SaveAll produce them, then compare the
// list, the files, the questions and the menu caption. Station 4 must be on screen first, since
// its log is the one saved.
class LocalSaves : public SlogCruiseTest {
 protected:
  // Station 4, shown at the start from its log on the share.
  const std::string kLog4 = "Q:\\CODES\\0701\\LOGS\\0701004SLog.csv";
  const std::string kLocal4 = "C:\\VONT\\0701004SLog.csv";
  const std::string kList = "C:\\VONT\\LocalSaves.txt";

  // Reads the list through ReadLocalSaves at every call, so the result follows the file in the
  // program folder. The order of the entries is kept and is part of what the tests compare.
  std::vector<std::string> Listed() {
    std::vector<std::string> out;
    for (const LocalSave& s : ReadLocalSaves(cx())) out.push_back(s.local + " -> " + s.share);
    return out;
  }
  // A save of the form only, answering the questions it asks.
  void SaveForm(std::initializer_list<Answer> answers) {
    // Questions and answers are replaced, not added to, so that a test can save several times and
    // check each save by itself. LogSaved is cleared because the station would otherwise count as
    // saved already.
    prompter.asked.clear();
    prompter.answers = answers;
    st().LogSaved = false;
    st().FormOnlySave = true;
    SaveAll(cx());
    EXPECT_TRUE(prompter.AllAnswersUsed());
  }
};

TEST_F(LocalSaves, WhichLogAStationLoadShows) {
  const std::vector<std::string> shareLines = Lines(kLog4);
  // Taken before the loop changes the log. It is made from the lines, not the raw bytes, so other
  // line ends give the same fingerprint.
  const std::string seen = LinesFingerprint(shareLines);
  struct Case {
    const char* what;
    const char* entry;        // the list line, "" for no list; {local} and {share} and {seen} filled in
    bool localThere;
    const char* share;        // "same", "changed", "gone"
    bool showsLocal;
  };
  // The local log is shown only when a replace entry names this very log, the local file exists,
  // and the share either has no log or still holds the one with the recorded fingerprint. An empty
  // fingerprint proves nothing about a log that is there, so the share's log is shown then.
  const std::vector<Case> cases = {
      {"nothing waits", "", true, "same", false},
      {"the share still holds the log the local save was made over", "replace\t{local}\t{share}\t\t\t{seen}", true,
       "same", true},
      {"the share has no log", "replace\t{local}\t{share}\t\t\t", true, "gone", true},
      {"the share's log was saved since", "replace\t{local}\t{share}\t\t\t{seen}", true, "changed", false},
      {"what the share held is not known", "replace\t{local}\t{share}\t\t\t", true, "same", false},
      {"the local file is gone", "replace\t{local}\t{share}\t\t\t{seen}", false, "same", false},
      {"lines for a cruise file", "append\t{local}\t{share}\t\t\t{seen}", true, "same", false},
      {"another station's log", "replace\t{local}\tQ:\\CODES\\0701\\LOGS\\0701003SLog.csv\t\t\tnone", true, "same",
       false},
  };
  for (const Case& c : cases) {
    // Earlier cases leave a list, a local file or a changed log behind, so all three are put back
    // before each case.
    files().Remove(kList);
    files().Remove(kLocal4);
    Write(kLog4, shareLines);
    if (c.localThere) Write(kLocal4, {"local"});
    if (*c.entry) {
      std::string line = c.entry;
      // Replaces one occurrence of each placeholder, which is enough because no entry repeats one.
      // An entry without a given placeholder, such as the one for station 3, is left alone.
      for (auto [key, value] : {std::pair<std::string, std::string>{"{local}", kLocal4}, {"{share}", kLog4},
                                {"{seen}", seen}}) {
        auto at = line.find(key);
        if (at != std::string::npos) line.replace(at, key.size(), value);
      }
      Write(kList, {line});
    }
    // Done after the list is written, so the entry still carries the fingerprint of the original
    // lines while the share has moved on.
    if (std::string(c.share) == "changed") Write(kLog4, {"004,saved elsewhere"});
    if (std::string(c.share) == "gone") files().Remove(kLog4);
    EXPECT_EQ(SampleLogToShow(cx(), kLog4), c.showsLocal ? kLocal4 : kLog4) << c.what;
  }
}

TEST_F(LocalSaves, TheSaveAsksOnlyWhenTheLogOnTheShareChangedSinceItWasShown) {
  const std::vector<std::string> original = Lines(kLog4);
  const std::string overwrite = kLog4 + " exists!  Overwrite? Y/N";
  const std::string conflict = kLog4 + " was saved by another workstation since this one loaded or saved it!";
  struct Case {
    const char* what;
    // When false, the station was laid out while the share had no log. NoteSharedLog records that
    // absence, so a log that turns up later counts as another workstation's.
    bool shownFromLog;  // the station came from its log, else laid out while it had none
    const char* meanwhile;
    const char* asked;  // "overwrite", "conflict" or "none"
  };
  const std::vector<Case> cases = {
      {"nobody saved", true, "", "overwrite"},
      {"the same lines written again with other line ends", true, "same text", "overwrite"},
      {"another workstation saved", true, "changed", "conflict"},
      {"another workstation removed it", true, "removed", "none"},
      {"another workstation saved a station laid out here too", false, "changed", "conflict"},
  };
  for (const Case& c : cases) {
    Write(kLog4, original);
    if (c.shownFromLog) {
      ASSERT_TRUE(LoadSampleLog(cx(), kLog4)) << c.what;
    } else {
      files().Remove(kLog4);
      NoteSharedLog(cx());
    }
    std::string meanwhile = c.meanwhile;
    if (meanwhile == "same text") {
      std::string lf;
      for (const std::string& l : original) lf += l + "\n";
      WriteRaw(kLog4, lf);
    } else if (meanwhile == "changed") {
      Write(kLog4, {"004,saved elsewhere"});
    } else if (meanwhile == "removed") {
      files().Remove(kLog4);
    }
    std::string asked = c.asked;
    prompter.asked.clear();
    prompter.answers.clear();
    // One Yes serves either question. In the last two "changed" cases it is the conflict question
    // that gets it, and the save then goes ahead.
    if (asked != "none") prompter.answers = {Answer::Yes};
    st().LogSaved = false;
    st().FormOnlySave = true;
    SaveAll(cx());
    std::vector<std::string> texts = prompter.Texts();
    if (asked == "none") {
      EXPECT_TRUE(texts.empty()) << c.what;
    } else {
      ASSERT_EQ(texts.size(), 1u) << c.what;
      // The conflict text is compared only up to the length of its known beginning, since the
      // message goes on after that.
      if (asked == "overwrite") EXPECT_EQ(texts[0], overwrite) << c.what;
      else EXPECT_EQ(texts[0].substr(0, conflict.size()), conflict) << c.what;
    }
    EXPECT_NE(Lines(kLog4), std::vector<std::string>{"004,saved elsewhere"}) << c.what << ": this log is written";
  }
}

TEST_F(LocalSaves, ASaveThatReachesTheShareTakesItsOlderLocalLogOffTheList) {
  // The whole share fails, so the first save below gets a Yes for the existing log and then one
  // Cancel for each of the three files.
  files().FailWritesUnder("Q:\\");
  // The sample log, BTL.csv and SampID.csv go to the program folder.
  SaveForm({Answer::Yes, Answer::Cancel, Answer::Cancel, Answer::Cancel});
  // The order is that of the writes. The two CSV files are kept by station locally
  // (0701004BTL.csv) but belong to one file for the cruise on the share (0701BTL.csv).
  const std::vector<std::string> all = {kLocal4 + " -> " + kLog4,
                                        "C:\\VONT\\0701004BTL.csv -> Q:\\CODES\\0701\\CSV\\0701BTL.csv",
                                        "C:\\VONT\\0701004SampID.csv -> Q:\\CODES\\0701\\CSV\\0701SampID.csv"};
  EXPECT_EQ(Listed(), all);
  EXPECT_EQ(main().Menu("mnuSendLocal").caption, "Send Local Saves to Network (3)");
  EXPECT_TRUE(main().Menu("mnuSendLocal").enabled);
  // Saved locally once more: still one entry a file.
  SaveForm({Answer::Yes, Answer::Cancel, Answer::Yes, Answer::Cancel, Answer::Cancel});
  // The second save had one Yes more, straight after the first Cancel: by then the program folder
  // already held a log of station 4, and replacing it asks too.
  EXPECT_EQ(Listed(), all);

  // With the share back the log goes there: the local one is older now and would replace it if
  // sent; the cruise files' lines of the failed saves are still missing on the share.
  files().HealWritesUnder("Q:\\");
  SaveForm({Answer::Yes});
  EXPECT_EQ(Listed(), std::vector<std::string>(all.begin() + 1, all.end()));
  // Only the entry goes; the local file itself stays in the program folder.
  EXPECT_TRUE(files().FileExists(kLocal4));
  EXPECT_EQ(main().Menu("mnuSendLocal").caption, "Send Local Saves to Network (2)");
}

TEST_F(LocalSaves, SendingReportsWhatWentWhatStillFailsAndWhatIsGone) {
  Write("C:\\VONT\\0701salt004", {"salt"});
  Write("C:\\VONT\\0701004SampID.csv", {"Order_Occ,Event_Num", "004,1"});
  // One entry for each outcome: the salt file exists but its folder fails, the chl file was never
  // written locally, and the SampID lines can be sent. The last line cannot be read as an entry
  // and must not upset the others.
  Write(kList, {"replace\tC:\\VONT\\0701salt004\tQ:\\CODES\\0701\\salt\\salt004\t\t\t",
                "replace\tC:\\VONT\\0701CHL004\tQ:\\CODES\\0701\\Chl\\CHL004\t\t\t",
                "append\tC:\\VONT\\0701004SampID.csv\tQ:\\CODES\\0701\\CSV\\0701SampID.csv\t\t\t",
                "a line of another layout"});
  files().FailWritesUnder("Q:\\CODES\\0701\\salt\\");
  SendLocalSaves(cx());
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text,
            "Sent to the network:\n"
            "C:\\VONT\\0701004SampID.csv added to the end of Q:\\CODES\\0701\\CSV\\0701SampID.csv\n\n"
            "Still failing, kept in the program folder (fix network path (re-login) then send again):\n"
            "C:\\VONT\\0701salt004: unable to write to Q:\\CODES\\0701\\salt\\salt004\n\n"
            "No longer in the program folder, taken off the list:\n"
            "C:\\VONT\\0701CHL004");
  EXPECT_EQ(prompter.asked[0].title, "Send Local Saves to Network");
  EXPECT_EQ(prompter.asked[0].icon, Icon::Warning);
  // A cruise file the share did not have yet is written whole, its header line included.
  EXPECT_EQ(Lines(kSampId), (std::vector<std::string>{"Order_Occ,Event_Num", "004,1"}));
  // A file that was sent is removed locally, and its entry goes with it. Only the failing salt
  // file stays listed, so the caption counts 1.
  EXPECT_FALSE(files().FileExists("C:\\VONT\\0701004SampID.csv"));
  EXPECT_EQ(Listed(), std::vector<std::string>{"C:\\VONT\\0701salt004 -> Q:\\CODES\\0701\\salt\\salt004"});
  EXPECT_EQ(main().Menu("mnuSendLocal").caption, "Send Local Saves to Network (1)");
}

TEST_F(LocalSaves, LinesHeldUpByAnotherWorkstationsLockStayOnTheListAndTheMessageSaysWho) {
  using namespace std::chrono_literals;
  Write(kSampId, {"Order_Occ,Event_Num", "003,1"});
  Write("C:\\VONT\\0701004SampID.csv", {"Order_Occ,Event_Num", "004,1"});
  Write(kList, {"append\tC:\\VONT\\0701004SampID.csv\t" + kSampId + "\t\t\t"});
  {
    // The lock is written by hand beside the real file, so the path is resolved first to one that
    // ofstream can open. Its fields are the workstation, the process number and the time; the
    // message is built from the first two. The inner block closes the stream, so the line is on
    // disk before the send looks at it.
    std::ofstream lock(FileLock::LockPathFor(files().Resolve(kSampId)), std::ios::binary);
    lock << "ship-wks2 4242 " << std::time(nullptr) << "\r\n";
  }
  // The lock is never released in this test, so a short wait lets the send give up quickly.
  files().SetLockWait(20ms);
  SendLocalSaves(cx());
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text,
            "Still failing, kept in the program folder (fix network path (re-login) then send again):\n"
            "C:\\VONT\\0701004SampID.csv: unable to write to " + kSampId +
                " (it is being written by ship-wks2, process 4242)");
  // The lines were not added, not even in part, and the entry remains, so a later send can still
  // deliver them.
  EXPECT_EQ(Lines(kSampId), (std::vector<std::string>{"Order_Occ,Event_Num", "003,1"}));
  EXPECT_EQ(Listed(), std::vector<std::string>{"C:\\VONT\\0701004SampID.csv -> " + kSampId});
}

}  // namespace
}  // namespace vont::test
