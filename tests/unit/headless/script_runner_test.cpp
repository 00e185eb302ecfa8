// The headless runner as a script sees it: its grammar, its exit statuses and the transcript.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "headless/script.h"
#include "headless/script_runner.h"
#include "support/test_support.h"

namespace vont {
namespace {

using nlohmann::json;
using testing::TempDir;

// What one script run left behind. The status starts at -1, which no test expects, so a run that
// never set it cannot pass for a good one.
struct RunResult {
  int rc = -1;
  std::vector<json> events;
  std::string err;

  // Copies out the events of one kind in the order they were written. The events are const here,
  // so the lookup cannot add a missing key: each transcript line has to carry \"event\".
  std::vector<json> Of(const std::string& kind) const {
    std::vector<json> out;
    for (const json& e : events)
      if (e["event"] == kind) out.push_back(e);
    return out;
  }
};

class Runner : public ::testing::Test {
 protected:
  // RunScript takes no root folder, so the fixture hands it over through the environment. That is
  // shared by the whole process, hence TearDown removes it before the next test.
  void SetUp() override { setenv("VONT_ROOT", root.str().c_str(), 1); }
  void TearDown() override { unsetenv("VONT_ROOT"); }

  // Fills the root with a configured cruise. A test that skips this call starts without a
  // configuration file.
  void Cruise() { root.CopyFrom(std::string(VONT_FIXTURES) + "/foundation"); }

  // Runs a whole script in memory, then splits the output into one JSON event a line. Script
  // errors are not test failures here; callers judge them by the status and the error text.
  RunResult Run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    RunResult r;
    r.rc = RunScript(in, out, err);
    r.err = err.str();
    std::istringstream lines(out.str());
    std::string line;
    while (std::getline(lines, line)) {
      // The false turns off exceptions: a bad line comes back as a discarded value, so the check
      // below can name the line. Ill-formed UTF-8 is refused by the parser too.
      json j = json::parse(line, nullptr, false);  // every line one JSON object, in UTF-8
      EXPECT_FALSE(j.is_discarded()) << line;
      EXPECT_TRUE(j.is_object()) << line;
      r.events.push_back(j);
    }
    return r;
  }

  TempDir root;
};

// The key names of one object, as a set, so that a comparison fails on a surplus key as well as on
// a missing one.
std::set<std::string> Keys(const json& j) {
  std::set<std::string> k;
  for (auto it = j.begin(); it != j.end(); ++it) k.insert(it.key());
  return k;
}

TEST(ScriptLine, WordsQuotesAndEscapes) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  } cases[] = {
      {"start", {"start"}},
      {"  click   3\t5  ", {"click", "3", "5"}},
      {"text Text1(0) \"012\"", {"text", "Text1(0)", "012"}},
      {"text Text1(1) \"two words\"", {"text", "Text1(1)", "two words"}},
      {"text X \"\"", {"text", "X", ""}},
      {R"(type "a\"b\\c")", {"type", "a\"b\\c"}},
      {R"(type "\r\n\t")", {"type", "\r\n\t"}},
      {R"(choose "Q:\\CODES\\0701\\LOGS\\x.log")", {"choose", "Q:\\CODES\\0701\\LOGS\\x.log"}},
      {R"(choose Q:\CODES\0701)", {"choose", "Q:\\CODES\\0701"}},  // outside quotes a backslash is a backslash
      {"", {}},
  };
  // An empty line gives an empty word list, which is a success; no value at all means the quoting
  // is broken. ASSERT guards the dereference that follows.
  for (const auto& c : cases) {
    auto words = SplitScriptLine(c.line);
    ASSERT_TRUE(words.has_value()) << c.line;
    EXPECT_EQ(*words, c.words) << c.line;
  }
  EXPECT_FALSE(SplitScriptLine("text Text1(0) \"open").has_value());
  // The last quote is escaped and so belongs to the text, which leaves the string open.
  EXPECT_FALSE(SplitScriptLine(R"(text Text1(0) "ends in an escape\")").has_value());
}

TEST_F(Runner, BlankAndCommentLinesAreSkippedButCounted) {
  Cruise();
  RunResult r = Run("\n   \n# a comment\n   # another\r\n\t\nstart\r\ndump\n#\nbogus\n");
  EXPECT_EQ(r.rc, 2);
  EXPECT_EQ(r.err.rfind("line 9: ", 0), 0u) << r.err;
  EXPECT_NE(r.err.find("bogus"), std::string::npos) << r.err;
  EXPECT_EQ(r.Of("dump").size(), 1u);
}

TEST_F(Runner, AByteOrderMarkBeforeTheFirstCommandIsNotPartOfIt) {
  Cruise();
  // The escape \\xBF ends before the s, which is no hex digit. A command starting with a letter
  // from a to f would be drawn into the escape, so the string would have to be split there.
  RunResult r = Run("\xEF\xBB\xBFstart\ndump\n");
  EXPECT_EQ(r.rc, 0) << r.err;
  EXPECT_EQ(r.Of("dump").size(), 1u);
}

TEST_F(Runner, ScriptErrorsStopWithStatusTwoAndTheLine) {
  Cruise();
  struct Case {
    std::string script;  // the faulty command is on the last line
    const char* reason;
  } cases[] = {
      {"frobnicate", "frobnicate"},
      {"button 1", "not loaded"},  // before start
      {"clock 2015-07-16", "argument"},
      {"clock 2015-13-16 14:32:05", "date"},
      {"answer", "answer"},
      {"answer Maybe", "Maybe"},
      {"answer yes", "yes"},
      {"choose", "argument"},
      {"choose a b", "argument"},
      {"printer maybe", "printer"},
      {"spreadsheet maybe", "spreadsheet"},
      {"start now", "argument"},
      {"fail", "argument"},
      {"heal", "argument"},
      {"dump all", "argument"},
      {"start\nbutton 9", "Command1(9)"},
      {"start\nbutton x", "number"},
      {"start\nbutton 1.5", "1.5"},
      {"start\nmenu mnuNothing", "mnuNothing"},
      {"start\nmenu Text1(0)", "Text1(0)"},
      {"start\nmenu frmNothing.mnuSave", "frmNothing"},
      {"start\nkey Foo", "Foo"},
      {"start\ntext Command1(1) \"x\"", "box"},
      {"start\ntext Text1(42) \"x\"", "Text1(42)"},
      {"start\ntext frmNothing.Text1(0) \"x\"", "frmNothing"},
      {"start\ntext Text1(0) \"unclosed", "quote"},
      {"start\nenter Text1(42)", "Text1(42)"},
      {"start\nleave", "argument"},
      {"start\nenter Command1(1)", "box"},
      {"start\nleave frmInitials.Check1(0)", "box"},
      {"start\npick Combo1(0) \"99.9\"", "99.9"},
      {"start\npick Text1(0) \"93.3\"", "combo"},
      {"start\nclick 26 0", "outside"},
      {"start\nclick 1 18", "outside"},
      {"start\ndblclick -1 0", "outside"},
      {"start\nselect 1", "argument"},
      {"start\nclick 1 2.5", "2.5"},
      {"start\ntype", "argument"},
      {"start\ntype \"1\\r\"", "printable"},  // Enter is press Enter
      {"start\ntype \"\\t\"", "printable"},
      {"start\npress Tab", "press"},
      {"start\nbackground now", "argument"},
      {"start\noption Text1(0)", "option"},
      {"start\ncheck Text1(0) on", "check box"},
      {"start\ncheck frmInitials.Check1(0) maybe", "on|off"},
      {"start\npush Text1(0)", "command button"},
      {"start\npush frmBottleOpt.Command1(0)", "frmBottleOpt"},  // defined, not loaded
      {"start\ndblclick frmCheckLog.List1 \"Row 01: x\"", "frmCheckLog"},  // not opened yet
      {"start\nmenu mnuCheckLog\ndblclick frmCheckLog.List1 \"Row 01: x\"", "not a line"},
      {"start\ndblclick frmSampForm.Text1(0) \"x\"", "list box"},
  };
  // A dump is added after the faulty command as a probe: if the run went on past the error, the
  // dump would appear in the transcript.
  for (const auto& c : cases) {
    RunResult r = Run(c.script + "\ndump\n");
    std::size_t line = std::size_t(std::count(c.script.begin(), c.script.end(), '\n')) + 1;
    EXPECT_EQ(r.rc, 2) << c.script;
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // message begins with the line number.
    EXPECT_EQ(r.err.rfind("line " + std::to_string(line) + ": ", 0), 0u) << c.script << " -> " << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.script << " -> " << r.err;
    EXPECT_TRUE(r.Of("dump").empty()) << c.script << ": the run stops at the error";
  }
}

TEST_F(Runner, AQuestionWithoutAFittingAnswerStopsWithStatusThree) {
  Cruise();
  struct Case {
    std::string script;
    const char* reason;
    json answer;  // the answer the transcript shows
  } cases[] = {
      {"start\nmenu mnuExit", "Quit? Y/N", nullptr},
      {"start\nanswer Retry\nmenu mnuExit", "Retry", "Retry"},  // a queued answer that is no button of it
      {"start\nanswer OK\nmenu mnuExit", "OK", "OK"},
      {"start\nmenu mnuload", "Load Sample Log", nullptr},  // a file dialog without a queued choice
  };
  for (const auto& c : cases) {
    // Status 3 keeps an unanswered question apart from a mistake in the script, which gives 2. The
    // added dump again shows whether the run stopped.
    RunResult r = Run(c.script + "\ndump\n");
    std::size_t line = std::size_t(std::count(c.script.begin(), c.script.end(), '\n')) + 1;
    EXPECT_EQ(r.rc, 3) << c.script;
    EXPECT_EQ(r.err.rfind("line " + std::to_string(line) + ": ", 0), 0u) << c.script << " -> " << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.script << " -> " << r.err;
    // Taking the last element of an empty list is undefined, so this has to stop the test before
    // the next line.
    ASSERT_FALSE(r.events.empty());
    // The question is written to the transcript even though it ends the run. Its answer is null
    // when nothing was queued, or else the queued word that did not fit, such as Retry for a Y/N
    // question.
    EXPECT_EQ(r.events.back()["answer"], c.answer) << c.script;
    EXPECT_TRUE(r.Of("dump").empty()) << c.script;
  }
}

TEST_F(Runner, AnOkOnlyBoxTakesNothingFromTheQueue) {
  // Without a configuration file the start-up shows one OK box; the queued No is left for Exit.
  RunResult r = Run("answer No\nstart\nmenu mnuExit\ndump\n");
  // Had the OK box used up the No, Exit would have found an empty queue and the run would have
  // ended with status 3.
  EXPECT_EQ(r.rc, 0) << r.err;
  auto msgs = r.Of("msg");
  ASSERT_EQ(msgs.size(), 2u);
  // Whole objects are compared, so an extra field fails as well; the order of the keys does not
  // matter.
  EXPECT_EQ(msgs[0], (json{{"event", "msg"}, {"title", "VONT"}, {"text", "Unable to find C:\\VONT\\VONT.cfg"},
                           {"buttons", "OK"}, {"icon", "none"}, {"answer", "OK"}}));
  EXPECT_EQ(msgs[1]["text"], "Quit? Y/N");
  EXPECT_EQ(msgs[1]["answer"], "No");
  EXPECT_EQ(r.Of("dump").size(), 1u);
}

TEST_F(Runner, TranscriptEventsHaveExactlyTheirKeys) {
  Cruise();
  RunResult r = Run(
      "start\n"
      "choose cancel\n"
      "menu mnuload\n"
      "answer No\n"
      "menu mnuExit\n"
      "key F1\n"
      "menu mnuAbout\n"
      "push frmAboutDIC.cmdSysInfo\n"
      "dump\n");
  ASSERT_EQ(r.rc, 0) << r.err;
  // The full key set of each event kind. A new field or kind in the transcript has to be entered
  // here, or the test fails.
  const std::map<std::string, std::set<std::string>> keys = {
      {"window", {"event", "name", "visible"}},
      {"msg", {"event", "title", "text", "buttons", "icon", "answer"}},
      {"open", {"event", "title", "folder", "pattern", "answer"}},
      {"help", {"event", "url"}},
      {"sysinfo", {"event"}},
      {"dump", {"event", "windows", "state"}},
  };
  std::set<std::string> seen;
  for (const json& e : r.events) {
    std::string kind = e["event"];
    seen.insert(kind);
    // Stops here for an unknown kind, because at() in the next line would throw for it.
    ASSERT_TRUE(keys.count(kind)) << e.dump();
    EXPECT_EQ(Keys(e), keys.at(kind)) << e.dump();
    if (kind == "msg") {
      EXPECT_TRUE(std::set<std::string>({"OK", "YesNo", "YesNoCancel", "RetryCancel"}).count(e["buttons"]));
      EXPECT_TRUE(std::set<std::string>({"none", "information", "question", "warning", "critical"}).count(e["icon"]));
    }
  }
  // Each kind seen was found in the table, so equal sizes mean that the script brought out all of
  // them. A new kind in the table needs a command in the script that produces it.
  EXPECT_EQ(seen.size(), keys.size());
  // In the order things happened.
  auto open = r.Of("open");
  ASSERT_EQ(open.size(), 1u);
  // A cancelled file dialog is recorded with an empty answer, unlike the null of a dialog for
  // which nothing was queued.
  EXPECT_EQ(open[0], (json{{"event", "open"}, {"title", "Load Sample Log"}, {"folder", "Q:\\CODES\\0701\\"},
                           {"pattern", "*.log"}, {"answer", ""}}));
  std::vector<std::string> order;
  for (const json& e : r.events) order.push_back(e["event"]);
  // The script's commands can be followed one by one: start shows a window, mnuload asks for a
  // file, mnuExit asks its question, F1 opens help, mnuAbout shows a window and its button gives
  // sysinfo.
  EXPECT_EQ(order, (std::vector<std::string>{"window", "open", "msg", "help", "window", "sysinfo", "dump"}));
}

TEST_F(Runner, TextsGoInAsWindows1252AndComeOutAsUtf8) {
  Cruise();
  RunResult r = Run(
      "start\n"
      "text Text1(1) \"Café 5€ “x”\"\n"
      "menu mnuEditCfg\n"
      "text frmEditCfg.Text1(3) \"R/V Café\"\n"
      "answer No\n"
      "push frmEditCfg.Command1(0)\n"
      "dump\n");
  ASSERT_EQ(r.rc, 0) << r.err;
  auto dumps = r.Of("dump");
  ASSERT_EQ(dumps.size(), 1u);
  // The euro sign and the curly quotes lie in the range 0x80 to 0x9F of Windows-1252, where
  // Latin-1 has only control codes, so a Latin-1 conversion would fail here although it gets the é
  // right.
  EXPECT_EQ(dumps[0]["windows"]["frmSampForm"]["controls"]["Text1(1)"]["text"], "Café 5€ “x”");
  // The program wrote the name in its own code page.
  std::string cfg = root.Read("c/vont/VONT.cfg");
  // In the file é is the single byte E9; in UTF-8 it would be the two bytes C3 A9 and the search
  // would miss it.
  EXPECT_NE(cfg.find("\r\nR/V Caf\xE9\r\n"), std::string::npos) << cfg;
}

TEST_F(Runner, MenusOfOtherWindowsByTheirWindowName) {
  Cruise();
  RunResult r = Run("start\nmenu mnuDisplay\nmenu frmStaList.mnuCloseForm(0)\ndump\n");
  ASSERT_EQ(r.rc, 0) << r.err;
  auto windows = r.Of("window");
  ASSERT_GE(windows.size(), 3u);
  // Looks at the last two events only, since the start reports windows of its own. The size check
  // above keeps the subtraction from running below zero.
  EXPECT_EQ(windows[windows.size() - 2], (json{{"event", "window"}, {"name", "frmStaList"}, {"visible", true}}));
  EXPECT_EQ(windows.back(), (json{{"event", "window"}, {"name", "frmStaList"}, {"visible", false}}));
}

TEST_F(Runner, HiddenAndDisabledControlsTakeNoClick) {
  Cruise();  // five initials: boxes 5 on are hidden; Back is disabled at station 0
  RunResult r = Run(
      "start\n"
      "check frmInitials.Check1(0) on\n"
      "check frmInitials.Check1(5) on\n"
      "check frmInitials.Check1(25) on\n"
      "button 0\n"
      "dump\n");
  // Clicking a hidden or disabled control does nothing and is no script error, so the status stays
  // 0; a control that does not exist would stop the run with 2.
  ASSERT_EQ(r.rc, 0) << r.err;
  EXPECT_TRUE(r.Of("msg").empty());
  auto dumps = r.Of("dump");
  ASSERT_EQ(dumps.size(), 1u);
  const json& boxes = dumps[0]["windows"]["frmInitials"]["controls"];
  EXPECT_EQ(boxes["Check1(0)"]["value"], true);
  EXPECT_EQ(boxes["Check1(5)"]["value"], false);
  EXPECT_EQ(boxes["Check1(25)"]["value"], false);
}

TEST_F(Runner, FailAndHealOneFile) {
  Cruise();
  std::string before = root.Read("c/vont/VONT.cfg");
  // The file to fail is given as vont.cfg and still covers VONT.cfg, since names match without
  // regard to case. The refused save does not end the run: the status is 0 and the file keeps its
  // old content.
  RunResult r = Run(
      "start\n"
      "fail C:\\VONT\\vont.cfg\n"
      "menu mnuEditCfg\n"
      "text frmEditCfg.Text1(4) \"II\"\n"
      "answer No\n"
      "push frmEditCfg.Command1(0)\n"
      "dump\n");
  ASSERT_EQ(r.rc, 0) << r.err;
  EXPECT_EQ(root.Read("c/vont/VONT.cfg"), before);
  // The failure is set on a folder, and healing it works with another case and without the final
  // backslash. The save then goes through, which the new leg in the file proves.
  r = Run(
      "start\n"
      "fail C:\\VONT\\\n"
      "heal c:\\vont\n"
      "menu mnuEditCfg\n"
      "text frmEditCfg.Text1(4) \"II\"\n"
      "answer No\n"
      "push frmEditCfg.Command1(0)\n");
  ASSERT_EQ(r.rc, 0) << r.err;
  EXPECT_NE(root.Read("c/vont/VONT.cfg").find("\r\nII\r\n"), std::string::npos);
}

TEST_F(Runner, DriveFoldersAreFoundWithoutRegardToCase) {
  Cruise();  // the cruise with its drive folders named C and Q instead of c and q
  std::filesystem::rename(root.Host("c"), root.Host("C"));
  std::filesystem::rename(root.Host("q"), root.Host("Q"));
  RunResult r = Run("start\ndump\n");
  ASSERT_EQ(r.rc, 0) << r.err;
  // The message after << is evaluated only when the check fails, so [0] is reached only if there
  // is a msg event to show.
  EXPECT_TRUE(r.Of("msg").empty()) << r.Of("msg")[0].dump();
  auto dumps = r.Of("dump");
  ASSERT_EQ(dumps.size(), 1u);
  // These values come from the cruise's configuration file, so they show that it was really read
  // through the renamed folder.
  EXPECT_EQ(dumps[0]["state"]["StudyCode"], "0701");
  EXPECT_EQ(dumps[0]["state"]["Holdcfg"][3], "R/V Roger Revelle");
}

TEST_F(Runner, ARelativeRootIsTakenFromTheFolderTheRunnerStartedIn) {
  Cruise();
  root.Write("c/vont/help2012/module_1.htm", "<html></html>");
  std::string relative = std::filesystem::relative(root.path(), std::filesystem::current_path()).string();
  // Makes sure that the test has a relative path at all; with an absolute one it would pass
  // without testing anything.
  ASSERT_NE(relative.front(), '/');
  setenv("VONT_ROOT", relative.c_str(), 1);
  RunResult r = Run("start\nkey F1\n");
  ASSERT_EQ(r.rc, 0) << r.err;
  auto helps = r.Of("help");
  ASSERT_EQ(helps.size(), 1u);
  // The root went in relative, but the help address has to hold the absolute path, because a file
  // URL has no current folder to start from.
  EXPECT_EQ(helps[0]["url"], "file://" + (root / "c/vont/help2012/module_1.htm"));
}

TEST_F(Runner, TheDumpHoldsEveryWindowAndStateVariableByName) {
  Cruise();
  // The clock is set before start so that the date and time in the status bar are fixed and can be
  // compared below.
  RunResult r = Run("clock 2015-07-16 14:32:05\nstart\ndump\n");
  ASSERT_EQ(r.rc, 0) << r.err;
  auto dumps = r.Of("dump");
  ASSERT_EQ(dumps.size(), 1u);
  const json& st = dumps[0]["state"];
  const char* names[] = {
      "Holdcfg", "OrderOcc", "OrderOccStr", "LogSaved", "FormOnlySave", "UseHdrInfo", "CastLogRead", "ManualLog",
      "LastBottle", "SaltSampleNo", "LoadMode", "SlogFile", "DataPath", "LogsPath", "ProgPath", "EventPath",
      "O2BoxPath", "DefaultO2Case", "EventFields", "CtdLogTable", "CastRowCount", "FlaskList", "CastTable",
      "InsuranceTable", "NormalOrder", "PickedText", "SavedRow", "SavedCol", "O2DrawStartTime", "O2DrawEndTime",
      "CastTimeLocal", "CastTimeUtc", "StudyEdited", "NavPositionUsed", "ChlCount", "ChlFileReplaced",
      "ProjectName", "StudyCode", "CruiseYYMM", "ShipName", "ShipFlag", "Leg", "LogText", "StationTable",
      "ChlVolumes", "SlogsCopyPath", "bcnt", "holdCheck", "MainCopy", "PartnerCopy", "ChlFormPath"};
  for (const char* n : names) EXPECT_TRUE(st.contains(n)) << n;
  // Together with the loop above this makes the two sets equal: each listed name is present, and
  // an equal count leaves no room for another. A new state variable must be added to the list.
  EXPECT_EQ(st.size(), std::size(names)) << st.dump().substr(0, 400);  // nothing that is not a variable
  ASSERT_EQ(st["Holdcfg"].size(), 26u);
  EXPECT_EQ(st["Holdcfg"][0], "");
  EXPECT_EQ(st["Holdcfg"][2], "0701");
  EXPECT_EQ(st["CruiseYYMM"], "0701");
  EXPECT_EQ(st["NormalOrder"], -1);  // flags as -1 and 0
  EXPECT_EQ(st["LogSaved"], 0);
  EXPECT_EQ(st["CastTimeUtc"], "");  // unset
  EXPECT_EQ(st["CtdLogTable"].size(), 41u);
  EXPECT_EQ(st["CtdLogTable"][0].size(), 25u);
  EXPECT_EQ(st["CastTable"].size(), 4u);
  EXPECT_EQ(st["InsuranceTable"].size(), 28u);
  EXPECT_EQ(st["EventFields"].size(), 21u);
  EXPECT_EQ(st["FlaskList"].size(), 25u);

  const json& w = dumps[0]["windows"];
  std::set<std::string> loaded = Keys(w);
  EXPECT_TRUE(loaded.count("frmSampForm"));
  EXPECT_TRUE(loaded.count("frmInitials"));
  // This window is defined but was never opened, so it must be missing from the dump and not
  // appear as hidden.
  EXPECT_FALSE(loaded.count("frmBottleOpt")) << "only loaded windows";
  const json& main = w["frmSampForm"];
  EXPECT_EQ(Keys(main), (std::set<std::string>{"caption", "visible", "controls", "menus", "status", "grid"}));
  // Panels 2 and 3 show the computer's date and time, as on the desktop.
  EXPECT_EQ(main["status"], (json{"Change sampling scheme as needed then select the O2 T 1st cell   ", "07/16/2015",
                                  "14:32", "F1 for Help  F2 to Save  F3 Recover ", "v12.05.35"}));
  // The keys depend on the kind of control: a text box has text, a combo box adds its items, a
  // button has a caption in place of text, and a check box has a caption and a value.
  EXPECT_EQ(Keys(main["controls"]["Text1(0)"]), (std::set<std::string>{"text", "enabled", "visible"}));
  EXPECT_EQ(Keys(main["controls"]["Combo1(0)"]), (std::set<std::string>{"text", "items", "enabled", "visible"}));
  EXPECT_EQ(Keys(main["controls"]["Command1(1)"]), (std::set<std::string>{"caption", "enabled", "visible"}));
  EXPECT_EQ(Keys(w["frmInitials"]["controls"]["Check1(0)"]),
            (std::set<std::string>{"caption", "value", "enabled", "visible"}));
  EXPECT_EQ(Keys(main["menus"]["mnuSave"]), (std::set<std::string>{"caption", "checked", "enabled", "visible"}));
  const json& g = main["grid"];
  EXPECT_EQ(Keys(g), (std::set<std::string>{"text", "color", "row", "col", "selRow", "selCol", "tooltip"}));
  // Text and colour are lists of rows, 26 rows of 18 cells, so a cell is read as [row][col].
  ASSERT_EQ(g["text"].size(), 26u);
  ASSERT_EQ(g["color"].size(), 26u);
  EXPECT_EQ(g["color"][0].size(), 18u);
  // 16777215 is 0xFFFFFF: the dump gives the colour a cell shows, not the grid's marker for an
  // unset one.
  EXPECT_EQ(g["color"][0][0], 16777215);  // never painted: white
  EXPECT_EQ(g["row"], 1);
  EXPECT_EQ(g["col"], 6);
}

}  // namespace
}  // namespace vont
