#include "outputs/chl_worksheet.h"

#include <algorithm>
#include <climits>

#include "outputs/chl_file.h"
#include "outputs/local_saves.h"
#include "outputs/output_file.h"
#include "state/date_time.h"
#include "state/number.h"
#include "state/text.h"

namespace vont {
namespace {

constexpr const char* kFooter = "VONTv1110.exe";
constexpr const char* kTitle = "Chl Worksheet";
constexpr int kLeadMinutes = 15;  // the samples are processed a quarter of an hour later

// The file beside the worksheet that keeps its values when the worksheet could not be made.
std::string ValuesPath(const std::string& formPath) {
  std::size_t dot = formPath.rfind('.');
  return (dot == std::string::npos ? formPath : formPath.substr(0, dot)) + ".csv";
}

std::string FileName(const std::string& path) {
  std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<std::string> ValuesLines(const WorksheetJob& job) {
  std::vector<std::string> lines{"Cell,Value"};
  for (const auto& [cell, text] : job.cells) lines.push_back(cell + "," + ReplaceAll(text, ",", ";"));
  lines.push_back("Header," + ReplaceAll(job.header, ",", ";"));
  lines.push_back("Footer," + ReplaceAll(job.footer, ",", ";"));
  return lines;
}

// The vial numbers of the sheet (column C from row 9), first and last; empty without samples.
std::string VialRange(const WorksheetJob& job) {
  std::string first, last;
  for (const auto& [cell, text] : job.cells) {
    if (cell.size() < 2 || cell[0] != 'C' || Val(cell.substr(1)) < 9) continue;
    if (first.empty()) first = Trim(text);
    last = Trim(text);
  }
  if (first.empty()) return {};
  return first == last ? "vial " + first : "vials " + first + " to " + last;
}

}  // namespace

std::string ChlFormPath(const ProgramState& st) {
  return st.DataPath + "Chl\\" + st.CruiseYYMM + "ChlForm" + st.OrderOccStr + ".xls";
}

void FillChlWorksheet(Context& cx) {
  ProgramState& st = cx.state;
  Grid& g = cx.grid();
  WorksheetJob job;
  auto set = [&job](const std::string& cell, std::string text) { job.cells.emplace_back(cell, std::move(text)); };

  set("C3", cx.main().ExpeditionBox().text);
  set("C4", cx.main().Line().text + " " + cx.main().Station().text);
  set("C5", cx.main().CastType().text);
  set("F3", Left(g.Text(25, 6), 3));
  DateTime later = NowLocal(cx).AddSeconds(kLeadMinutes * 60);
  set("G3", FormatDate(later, "MM/DD/YYYY"));
  set("H3", ShortTime(later));
  set("J3", cx.main().ProcBox().text);
  set("J5", st.Holdcfg[Cfg::Fluorometer]);

  // The first vial follows the last one recorded. A station written again takes back the vials
  // it had. Within a run the program knows whose the last vials are: only a station that took
  // the last ones, while the recorded last vial is still theirs, takes back as many as it took,
  // so that no vial of a station saved in between is listed twice. A run that has handed out no
  // vials yet knows only the configuration: the station takes back as many as it lists now.
  double first = Val(st.Holdcfg[Cfg::LastChlVial]);
  if (st.ChlFileReplaced) {
    if (st.ChlVialStation.empty())
      first -= st.ChlCount;
    else if (st.ChlVialStation == st.OrderOccStr && first == static_cast<double>(st.ChlVialLast))
      first -= st.ChlVialCount;
  }
  long long vial = std::clamp<long long>(CLng(first), 0, INT_MAX - 25);
  int k = 0;
  for (int r = 1; r <= 24; ++r) {
    const std::string& chl = g.Text(r, 9);
    if (chl.empty()) continue;
    ++vial;
    std::string row = std::to_string(9 + k);
    std::string& volume = st.ChlVolumes[static_cast<std::size_t>(r)];
    if (Val(volume) == 0) volume = "138";
    set("B" + row, chl);
    set("C" + row, Str(static_cast<double>(vial)));
    set("D" + row, volume);
    set("E" + row, "8");
    ++k;
  }
  st.ChlCount = static_cast<int>(vial);
  st.Holdcfg[Cfg::LastChlVial] = Str(static_cast<double>(vial));
  st.ChlVialStation = st.OrderOccStr;
  st.ChlVialCount = k;
  st.ChlVialLast = vial;

  std::string path = ChlFormPath(st);
  st.ChlFormPath = path;
  job.programPath = path;
  job.masterHostPath = cx.files.Resolve(kChlFormMaster);
  job.outputHostPath = cx.files.WritesFail(path) ? std::string() : cx.files.Resolve(path);
  job.header.clear();
  job.footer = kFooter;
  job.print = true;
  cx.worksheets.Submit(std::move(job));
  MarkSaved(cx, "+Form");
}

std::string ChlWorksheetStatusText(const FinishedWorksheet& done) {
  const WorksheetResult& r = done.result;
  bool printed = !done.job.print || r.printed;
  if (r.opened && printed && r.stored) return "Chl worksheet printed and stored as " + done.job.programPath;
  if (r.opened && r.stored) return "Chl worksheet stored as " + done.job.programPath + ", NOT printed";
  return r.opened ? "Chl worksheet NOT stored (see its message)" : "Chl worksheet NOT made (see its message)";
}

void ReportChlWorksheet(Context& cx, const FinishedWorksheet& done) {
  const WorksheetJob& job = done.job;
  const WorksheetResult& r = done.result;
  bool printed = !job.print || r.printed;
  // The save's own status text stays ("All files saved/printed..."); a front-end that lets the
  // fill end later shows ChlWorksheetStatusText instead. A fill that went well asks nothing.
  if (r.opened && printed && r.stored) return;
  std::string reason = r.error.empty() ? std::string() : " (" + r.error + ")";
  if (r.opened && r.stored) {
    cx.prompter.Message("Printing the chl worksheet failed" + reason + ". It is stored as " + job.programPath +
                            "; print it from there.",
                        kTitle, Icon::Warning);
    return;
  }
  std::string step;
  if (!r.appPresent)
    step = "The spreadsheet application could not be started";
  else if (!r.opened)
    step = std::string("The master workbook ") + kChlFormMaster + " could not be opened";
  else if (!printed)
    step = "Printing and storing the chl worksheet as " + job.programPath + " failed";
  else
    step = "Storing the chl worksheet as " + job.programPath + " failed";

  std::vector<std::string> lines = ValuesLines(job);
  std::string values = ValuesPath(job.programPath);
  if (cx.files.WriteLines(values, lines)) {
    ForgetLocalSave(cx, values);
  } else {
    const std::string share = values;
    values = cx.state.ProgPath + FileName(values);
    if (!cx.files.WriteLines(values, lines)) values.clear();
    else RememberLocalSave(cx, {LocalSave::Kind::Replace, values, share, "", "", ""});
  }
  std::string vials = VialRange(job);
  std::string where = values.empty() ? " The worksheet values could not be written to a file either."
                                     : " The worksheet values are in " + values + ".";
  std::string kept = vials.empty() ? std::string() : " The station keeps " + vials + ".";
  cx.prompter.Message(step + reason + "." + where + kept, kTitle, Icon::Warning);
}

}  // namespace vont
