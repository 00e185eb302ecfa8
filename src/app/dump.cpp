#include "app/dump.h"

#include "platform/encoding.h"
#include "state/date_time.h"

namespace vont {
namespace {

using nlohmann::json;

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
      std::vector<std::string> panels = f->statusPanels;
      const char* clockPatterns[] = {"MM/DD/YYYY", "Short Time"};  // panels 2 and 3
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
  s["Holdcfg"] = Texts(st.Holdcfg.Slots());
  s["ProjectName"] = U(st.ProjectName);
  s["StudyCode"] = U(st.StudyCode);
  s["CruiseYYMM"] = U(st.CruiseYYMM);
  s["ShipName"] = U(st.ShipName);
  s["ShipFlag"] = Flag(st.ShipFlag);
  s["Leg"] = U(st.Leg);
  s["OrderOcc"] = st.OrderOcc;
  s["OrderOccStr"] = U(st.OrderOccStr);
  s["DataPath"] = U(st.DataPath);
  s["LogsPath"] = U(st.LogsPath);
  s["ProgPath"] = U(st.ProgPath);
  s["EventPath"] = U(st.EventPath);
  s["O2BoxPath"] = U(st.O2BoxPath);
  s["DefaultO2Case"] = st.DefaultO2Case;
  s["SlogFile"] = U(st.SlogFile);
  s["LogSaved"] = Flag(st.LogSaved);
  s["FormOnlySave"] = Flag(st.FormOnlySave);
  s["UseHdrInfo"] = Flag(st.UseHdrInfo);
  s["CastLogRead"] = Flag(st.CastLogRead);
  s["ManualLog"] = Flag(st.ManualLog);
  s["CtdLogTable"] = Table(st.CtdLogTable);
  s["CastRowCount"] = st.CastRowCount;
  s["EventFields"] = Texts(st.EventFields);
  s["LastBottle"] = st.LastBottle;
  s["SaltSampleNo"] = st.SaltSampleNo;
  s["CastTimeUtc"] = st.CastTimeUtc ? FormatDate(*st.CastTimeUtc, "DD-MMM-YYYY HH:MM:SS") : std::string();
  s["CastTimeLocal"] = U(st.CastTimeLocal);
  s["FlaskList"] = Texts(st.FlaskList);
  s["LoadMode"] = U(st.LoadMode);
  s["InsuranceTable"] = Table(st.InsuranceTable);
  s["StationTable"] = Table(st.StationTable);
  s["NormalOrder"] = Flag(st.NormalOrder);
  s["PickedText"] = U(st.PickedText);
  s["SavedRow"] = st.SavedRow;
  s["SavedCol"] = st.SavedCol;
  s["O2DrawStartTime"] = U(st.O2DrawStartTime);
  s["O2DrawEndTime"] = U(st.O2DrawEndTime);
  s["StudyEdited"] = Flag(st.StudyEdited);
  s["bcnt"] = st.bcnt;
  s["holdCheck"] = st.PhHoldCheck;
  s["LogText"] = Table(st.LogText);
  s["MainCopy"] = Table(st.MainCopy);
  s["PartnerCopy"] = Table(st.PartnerCopy);
  s["CastTable"] = Table(st.CastTable);
  s["NavPositionUsed"] = Flag(st.NavPositionUsed);
  s["ChlCount"] = st.ChlCount;
  s["ChlFileReplaced"] = Flag(st.ChlFileReplaced);
  s["ChlFormPath"] = U(st.ChlFormPath);
  s["ChlVolumes"] = Texts(st.ChlVolumes);
  s["SlogsCopyPath"] = U(st.SlogsCopyPath);
  return s;
}

}  // namespace vont
