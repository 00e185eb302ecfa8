/*
 * Plays a script against the whole program and writes a transcript of JSON lines. RunScript reads
 * a line at a time, splits it into words and hands them to a Runner, which turns commands into
 * calls on UserActions or settings of the clock, prompter, desktop or files. Windows shown or
 * hidden, desktop requests and finished worksheets come back through Emit as events. After each
 * command the background work is drained, so its events precede those of the next one. A failing
 * line ends the run.
 */
#include "headless/script_runner.h"

#include <algorithm>
#include <istream>
#include <map>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/dump.h"
#include "app/program.h"
#include "app/spreadsheet_setup.h"
#include "app/user_actions.h"
#include "headless/headless_desktop.h"
#include "headless/script.h"
#include "headless/scripted_prompter.h"
#include "platform/encoding.h"
#include "state/date_time.h"

namespace vont {
namespace {

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Target {
  std::string form;
  std::string control;
};

class Runner {
 public:
  explicit Runner(std::ostream& out)
      : m_out(out),
        m_prompter([this](const std::string& j) { Emit(j); }),
        m_desktop([this](const std::string& j) { Emit(j); }),
        m_program(FileSystem(DriveMap::FromEnvironment()), m_prompter, m_desktop, m_clock),
        m_actions(m_program) {
    // Registered before any command runs, so the windows that start shows are reported too.
    m_program.forms().OnVisibility([this](const Form& f, bool visible) {
      Emit(nlohmann::json{{"event", "window"}, {"name", f.Name()}, {"visible", visible}}.dump());
    });
    UseSpreadsheet(true);
  }

  void Run(const std::vector<std::string>& w);
  // Background work ends before the next command: the worksheet fills, each reported.
  void FinishBackgroundWork();

 private:
  void Emit(const std::string& line) { m_out << line << '\n' << std::flush; }
  // The installed spreadsheet application, its prints going to the script's printer; or none.
  void UseSpreadsheet(bool real) {
    // The callback reads the printer flag when it is called, so a later printer command counts
    // without a new spreadsheet.
    if (real) m_program.UseSpreadsheet(InstalledSpreadsheet([this] { return m_desktop.PrinterWorks(); }));
    else m_program.UseSpreadsheet(std::make_shared<MissingSpreadsheet>());
  }
  void Need(const std::vector<std::string>& w, std::size_t n) {
    // The number n counts the command word as well: Need(w, 3) asks for two arguments, and the
    // message says 2.
    if (w.size() != n) throw ScriptError("'" + w[0] + "' takes " + std::to_string(n - 1) + " argument(s)");
  }
  Target Resolve(const std::string& name);
  Control& ControlOf(const Target& t, ControlKind kind, const char* what);
  // A whole number, as the commands take for buttons and cells.
  int Number(const std::string& s) {
    // Six digits at most keep the value well within int, so stoi cannot overflow.
    static const std::regex kWhole("-?[0-9]{1,6}");
    if (!std::regex_match(s, kWhole)) throw ScriptError("'" + s + "' is not a whole number");
    return std::stoi(s);
  }
  void GridCell(const std::vector<std::string>& w, int& r, int& c) {
    Need(w, 3);
    r = Number(w[1]);
    c = Number(w[2]);
    Form& main = MainForm();
    if (!main.grid()->InRange(r, c)) throw ScriptError("cell " + w[1] + " " + w[2] + " is outside the grid");
  }
  Form& MainForm() {
    Form* f = m_program.forms().Get(kMainWindow);
    if (!f) throw ScriptError("the main window is not loaded (use start)");
    return *f;
  }

  // Members are built in this order: the callbacks write to m_out, the program is given the
  // prompter, desktop and clock, and the actions are given the program, so each stands after what
  // it needs.
  std::ostream& m_out;
  ScriptedPrompter m_prompter;
  HeadlessDesktop m_desktop;
  Clock m_clock;
  Program m_program;
  UserActions m_actions;
};

Target Runner::Resolve(const std::string& name) {
  Target t{kMainWindow, name};
  // Only a dot ahead of any parenthesis parts window from control. frmCheckLog.List1 gives
  // frmCheckLog and List1; Command1(2) has no dot and stays with the main window.
  std::size_t paren = name.find('(');
  std::size_t dot = name.find('.');
  if (dot != std::string::npos && (paren == std::string::npos || dot < paren)) {
    t.form = name.substr(0, dot);
    t.control = name.substr(dot + 1);
  }
  Form* f = m_program.forms().Get(t.form);
  if (!f) throw ScriptError("window " + t.form + " is not loaded");
  if (f->Find(t.control)) return t;
  throw ScriptError("unknown control " + name);
}

Control& Runner::ControlOf(const Target& t, ControlKind kind, const char* what) {
  Control* c = m_program.forms().Get(t.form)->Find(t.control);
  if (!c || c->kind != kind) throw ScriptError(t.form + "." + t.control + " is not " + what);
  return *c;
}

bool ParseAnswer(const std::string& s, Answer& a) {
  static const std::map<std::string, Answer> kNames = {{"Yes", Answer::Yes}, {"No", Answer::No},
      {"Cancel", Answer::Cancel}, {"Retry", Answer::Retry}, {"OK", Answer::OK}};
  auto it = kNames.find(s);
  if (it == kNames.end()) return false;
  a = it->second;
  return true;
}

void Runner::Run(const std::vector<std::string>& w) {
  const std::string& cmd = w[0];
  if (cmd == "clock") {
    Need(w, 3);
    // Date and time arrive as two words and are joined by one blank for the parser; both in one
    // pair of quotes would fail the count.
    auto t = ParseDateTime(w[1] + " " + w[2]);
    if (!t) throw ScriptError("bad date-time " + w[1] + " " + w[2]);
    m_clock.Fix(t->seconds);
  } else if (cmd == "answer") {
    if (w.size() < 2) throw ScriptError("'answer' needs at least one answer");
    for (std::size_t i = 1; i < w.size(); ++i) {
      Answer a;
      if (!ParseAnswer(w[i], a)) throw ScriptError("unknown answer " + w[i]);
      m_prompter.QueueAnswer(a);
    }
  } else if (cmd == "choose") {
    Need(w, 2);
    // The word cancel becomes an empty path. Anything else is UTF-8 from the script and is turned
    // into Windows-1252 before the program gets it, as typed text and paths are below.
    m_prompter.QueueFile(w[1] == "cancel" ? std::string() : Utf8ToCp1252(w[1]));
  } else if (cmd == "printer") {
    Need(w, 2);
    if (w[1] != "ok" && w[1] != "fail") throw ScriptError("printer ok|fail");
    m_desktop.SetPrinterWorks(w[1] == "ok");
  } else if (cmd == "spreadsheet") {
    Need(w, 2);
    if (w[1] != "real" && w[1] != "missing") throw ScriptError("spreadsheet real|missing");
    UseSpreadsheet(w[1] == "real");
  } else if (cmd == "start") {
    Need(w, 1);
    m_program.Start();
  } else if (cmd == "button") {
    Need(w, 2);
    Target t = Resolve("Command1(" + std::to_string(Number(w[1])) + ")");
    m_actions.Push(t.form, t.control);
  } else if (cmd == "menu") {
    Need(w, 2);
    // A menu of the main window, or of another window by its name: frmStaList.mnuCloseForm(0).
    std::string form = "frmSampForm", menu = w[1];
    // A name with no parenthesis is split too, because find then returns npos, which is greater
    // than any dot position.
    if (std::size_t dot = menu.find('.'); dot != std::string::npos && menu.find('(') > dot) {
      form = menu.substr(0, dot);
      menu = menu.substr(dot + 1);
    }
    Form* f = form == "frmSampForm" ? &MainForm() : m_program.forms().Get(form);
    if (!f) throw ScriptError("window " + form + " is not loaded");
    if (!f->FindMenu(menu)) throw ScriptError("unknown menu " + w[1]);
    // A person reaches an entry through the menus above it, each opened by a click of its own
    // (opening "DIC Check" marks the DIC bottles before "Add pH Check"). A menu that is hidden
    // or disabled cannot be opened, and nothing under it can be clicked.
    std::vector<std::string> path{menu};
    // Climbs from the entry to its outermost menu. It stops at an entry with no parent or an
    // unknown one, and the limit of 16 ends a chain that loops back on itself.
    while (path.size() < 16 && !f->FindMenu(path.back())->parent.empty() &&
           f->FindMenu(f->FindMenu(path.back())->parent))
      path.push_back(f->FindMenu(path.back())->parent);
    bool reachable = true;
    // Starts at 1 because path[0] is the entry itself, for which only visibility is tested below.
    for (std::size_t i = 1; i < path.size(); ++i) {
      const MenuEntry* m = f->FindMenu(path[i]);
      reachable = reachable && m->enabled && m->visible;
    }
    // An entry that cannot be reached is no script error: nothing is clicked and the run goes on.
    if (!reachable || !f->FindMenu(menu)->visible) return;
    // Clicks from the outside in. With three entries in path, i takes 2 and then 1, and the wanted
    // entry, at 0, is clicked after the loop.
    for (std::size_t i = path.size(); i-- > 1;) m_actions.Menu(path[i], form);
    m_actions.Menu(menu, form);
  } else if (cmd == "key") {
    Need(w, 2);
    static const std::regex kKey("((Ctrl|Shift|Alt)\\+)*(F([1-9]|1[0-9]|2[0-4])|[A-Z0-9]|Enter|Escape|Delete|Tab)");
    if (!std::regex_match(w[1], kKey)) throw ScriptError("unknown key " + w[1]);
    MainForm();
    m_actions.Key(w[1]);
  } else if (cmd == "text" || cmd == "paste") {
    Need(w, 3);
    Target t = Resolve(w[1]);
    Control* c = m_program.forms().Get(t.form)->Find(t.control);
    if (c->kind != ControlKind::TextBox && c->kind != ControlKind::ComboBox)
      throw ScriptError(w[1] + " is not a box");
    if (cmd == "text") m_actions.TypeText(t.form, t.control, Utf8ToCp1252(w[2]));
    else m_actions.Paste(t.form, t.control, Utf8ToCp1252(w[2]));
  } else if (cmd == "enter" || cmd == "leave") {
    Need(w, 2);
    Target t = Resolve(w[1]);
    ControlKind kind = m_program.forms().Get(t.form)->Find(t.control)->kind;
    if (kind != ControlKind::TextBox && kind != ControlKind::ComboBox) throw ScriptError(w[1] + " is not a box");
    if (cmd == "enter") m_actions.PressEnter(t.form, t.control);
    else m_actions.Leave(t.form, t.control);
  } else if (cmd == "pick") {
    Need(w, 3);
    Target t = Resolve(w[1]);
    ControlOf(t, ControlKind::ComboBox, "a combo box");
    if (!m_actions.Pick(t.form, t.control, Utf8ToCp1252(w[2])))
      throw ScriptError("'" + w[2] + "' is not an item of " + w[1]);
  } else if (cmd == "dblclick" && w.size() == 3 && w[1].find('.') != std::string::npos) {
    // A line of a list box, by its text: dblclick frmCheckLog.List1 "Row 05: ..."
    Target t = Resolve(w[1]);
    const Control& list = ControlOf(t, ControlKind::ListBox, "a list box");
    const std::string item = Utf8ToCp1252(w[2]);
    // List lines are compared in Windows-1252, like the other text given to the program; of equal
    // lines the first is taken.
    auto it = std::find(list.items.begin(), list.items.end(), item);
    if (it == list.items.end()) throw ScriptError("'" + w[2] + "' is not a line of " + w[1]);
    m_actions.ListDblClick(t.form, t.control, int(it - list.items.begin()));
  } else if (cmd == "click" || cmd == "dblclick" || cmd == "select") {
    int r, c;
    GridCell(w, r, c);
    if (cmd == "click") m_actions.GridClick(r, c);
    else if (cmd == "dblclick") m_actions.GridDblClick(r, c);
    else m_actions.GridSelect(r, c);
  } else if (cmd == "type") {
    Need(w, 2);
    MainForm();
    // This sees the UTF-8 bytes before conversion. As unsigned char, the bytes of a non-ASCII
    // letter are 128 or more and pass; a signed char would make them negative and refuse them as
    // control characters.
    for (unsigned char ch : w[1])
      if (ch < 32 || ch == 127)
        throw ScriptError("'type' takes printable keys only (press Enter|Backspace for the others)");
    m_actions.GridType(Utf8ToCp1252(w[1]));
  } else if (cmd == "press") {
    Need(w, 2);
    MainForm();
    if (w[1] == "Enter") m_actions.GridKey(13);
    else if (w[1] == "Backspace") m_actions.GridKey(8);
    else throw ScriptError("press Enter|Backspace");
  } else if (cmd == "background") {
    Need(w, 1);
    MainForm();
    m_actions.Background();
  } else if (cmd == "option") {
    Need(w, 2);
    Target t = Resolve(w[1]);
    ControlOf(t, ControlKind::OptionButton, "an option button");
    m_actions.SelectOption(t.form, t.control);
  } else if (cmd == "check") {
    Need(w, 3);
    Target t = Resolve(w[1]);
    ControlOf(t, ControlKind::CheckBox, "a check box");
    if (w[2] != "on" && w[2] != "off") throw ScriptError("check CONTROL on|off");
    m_actions.SetCheck(t.form, t.control, w[2] == "on");
  } else if (cmd == "push") {
    Need(w, 2);
    Target t = Resolve(w[1]);
    ControlOf(t, ControlKind::CommandButton, "a command button");
    m_actions.Push(t.form, t.control);
  } else if (cmd == "fail" || cmd == "heal") {
    Need(w, 2);
    std::string path = Utf8ToCp1252(w[1]);
    if (cmd == "fail") m_program.files().FailWritesUnder(path);
    else m_program.files().HealWritesUnder(path);
  } else if (cmd == "dump") {
    Need(w, 1);
    Emit(nlohmann::json{{"event", "dump"},
                        {"windows", DumpWindows(m_program.forms(), m_clock.NowLocalSeconds())},
                        {"state", DumpState(m_program.state())}}
             .dump());
  } else {
    throw ScriptError("unknown command " + cmd);
  }
}

void Runner::FinishBackgroundWork() {
  // Waiting comes first so that the fills are complete when they are collected, and each is
  // reported after the command that started it.
  m_program.worksheets().Drain();
  m_program.CollectWorksheets([this](const FinishedWorksheet& f) {
    // The JSON library refuses to dump text that is not valid UTF-8, so program text is converted
    // back; the ordered type keeps the keys as inserted.
    nlohmann::ordered_json cells = nlohmann::ordered_json::object();
    for (const auto& [cell, text] : f.job.cells) cells[cell] = Cp1252ToUtf8(text);
    nlohmann::ordered_json e{{"event", "worksheet"}, {"path", Cp1252ToUtf8(f.job.programPath)}, {"cells", cells},
                             {"header", Cp1252ToUtf8(f.job.header)}, {"footer", Cp1252ToUtf8(f.job.footer)},
                             {"printed", f.result.printed}, {"stored", f.result.stored}};
    Emit(e.dump());
  });
}

}  // namespace

// One Runner lives for the whole script, so windows, queued answers, the clock and printer
// settings carry over from line to line. Returns 0 at the end, 1 for a program fault, 2 for a
// script mistake and 3 when NoAnswer is thrown.
int RunScript(std::istream& script, std::ostream& out, std::ostream& err) {
  Runner runner(out);
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    // Blank and comment lines are counted too, so the number in a message matches the script.
    ++number;
    // Removed before the comment test, which would otherwise not see a # opening the script.
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // a UTF-8 byte order mark
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    try {
      auto words = SplitScriptLine(line);
      if (!words) throw ScriptError("unclosed quote");
      runner.Run(*words);
      runner.FinishBackgroundWork();
    } catch (const ScriptError& e) {
      // ScriptError is also a std::exception, so its handler stands before the general one; behind
      // it, script mistakes would end as internal errors with code 1.
      err << "line " << number << ": " << e.what() << '\n';
      return 2;
    } catch (const NoAnswer& e) {
      err << "line " << number << ": " << e.what() << '\n';
      return 3;
    } catch (const std::exception& e) {  // a fault of the program itself: say where it happened
      err << "line " << number << ": internal error: " << e.what() << '\n';
      return 1;
    }
  }
  return 0;
}

}  // namespace vont
