/*
 * Builds a JSON picture of the loaded windows and of the state variables. DumpWindows walks the
 * loaded forms through their controls, menus, status panels and grid, while DumpState goes through
 * the state fields and lets the type of a field pick the StateValue overload. Captions and text
 * values pass through U. Lists start as json::array or json::object, so that empty ones come out
 * as [] or {} and not as null.
 */
#include "app/dump.h"

#include "platform/encoding.h"
#include "state/date_time.h"
#include "state/program_state_fields.h"

namespace vont {
namespace {

using nlohmann::json;

// The JSON library by default throws when it serialises a string that is not valid UTF-8, so a
// single accented Cp1252 letter passed on unconverted could make the whole dump fail.
std::string U(const std::string& s) { return Cp1252ToUtf8(s); }

// A flag as the old runtime held it: True is -1, False is 0.
int Flag(bool b) { return b ? -1 : 0; }

json Texts(const std::vector<std::string>& v) {
  json a = json::array();
  for (const auto& s : v) a.push_back(U(s));
  return a;
}

template <std::size_t N>
json Texts(const std::array<std::string, N>& v) {
  return Texts(std::vector<std::string>(v.begin(), v.end()));
}

json Table(const StringTable& t) {
  json rows = json::array();
  for (int r = 0; r < t.Rows(); ++r) rows.push_back(Texts(t.Row(r)));
  return rows;
}

// A state variable's value as the dump shows it.
json StateValue(const std::string& s) { return U(s); }
// Without this overload a bool would be promoted to int and show True as 1 instead of -1.
json StateValue(bool b) { return Flag(b); }
json StateValue(int n) { return n; }
json StateValue(const StringTable& t) { return Table(t); }
json StateValue(const ConfigValues& c) { return Texts(c.Slots()); }
// A time that is not set comes out as an empty text.
json StateValue(const std::optional<DateTime>& t) {
  return t ? FormatDate(*t, "DD-MMM-YYYY HH:MM:SS") : std::string();
}
template <std::size_t N>
json StateValue(const std::array<std::string, N>& v) {
  return Texts(v);
}

json ControlJson(const Control& c) {
  json j;
  switch (c.kind) {
    case ControlKind::TextBox: j["text"] = U(c.text); break;
    case ControlKind::ComboBox:
      j["text"] = U(c.text);
      j["items"] = Texts(c.items);
      break;
    case ControlKind::ListBox: j["items"] = Texts(c.items); break;
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
      j["caption"] = U(c.caption);
      j["value"] = c.value;
      break;
    default: j["caption"] = U(c.caption); break;
  }
  j["enabled"] = c.enabled;
  j["visible"] = c.visible;
  return j;
}

}  // namespace

json DumpGrid(const Grid& g) {
  json text = json::array(), color = json::array();
  for (int r = 0; r < g.Rows(); ++r) {
    json tr = json::array(), cr = json::array();
    for (int c = 0; c < g.Cols(); ++c) {
      tr.push_back(U(g.Text(r, c)));
      cr.push_back(g.ShownColor(r, c));
    }
    text.push_back(tr);
    color.push_back(cr);
  }
  return json{{"text", text},        {"color", color},        {"row", g.Row()},
              {"col", g.Col()},      {"selRow", g.SelRow()},  {"selCol", g.SelCol()},
              {"tooltip", U(g.ToolTip())}};
}

json DumpWindows(const Forms& forms, std::int64_t nowLocalSeconds) {
  json windows = json::object();
  for (const Form* f : forms.Loaded()) {
    json w;
    w["caption"] = U(f->caption);
    w["visible"] = f->visible();
    json controls = json::object();
    for (const Control& c : f->Controls()) controls[c.name] = ControlJson(c);
    w["controls"] = controls;
    json menus = json::object();
    for (const MenuEntry& m : f->Menus())
      menus[m.name] = json{{"caption", U(m.caption)}, {"checked", m.checked}, {"enabled", m.enabled},
                           {"visible", m.visible}};
    if (!f->Menus().empty()) w["menus"] = menus;
    if (!f->statusPanels.empty()) {
      // The clock texts go into a copy: the form's own panels stay empty, so the next dump fills
      // them with its own time.
      std::vector<std::string> panels = f->statusPanels;
      const char* clockPatterns[] = {"MM/DD/YYYY", "Short Time"};  // panels 2 and 3
      // Index 1 takes the date and index 2 the time; a form with fewer panels ends the loop early.
      for (std::size_t i = 1; i <= 2 && i < panels.size(); ++i)
        if (panels[i].empty()) panels[i] = FormatDate(DateTime{nowLocalSeconds}, clockPatterns[i - 1]);
      w["status"] = Texts(panels);
    }
    if (f->grid()) w["grid"] = DumpGrid(*f->grid());
    windows[f->Name()] = w;
  }
  return windows;
}

json DumpState(const ProgramState& st) {
  json s;
  ForEachStateField([&](const auto& field) {
    // In a generic lambda the discarded branch of if constexpr is not instantiated, so a field
    // that is not dumped may have a type without a StateValue overload.
    if constexpr (std::decay_t<decltype(field)>::dumped) s[field.name] = StateValue(st.*field.member);
  });
  return s;
}

}  // namespace vont
