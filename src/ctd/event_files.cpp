/*
 * Fills EventFields, the event record of a cast, and sets UseHdrInfo, which tells later steps
 * whether the cast header has to stand in for an event. The record is used from slot 1 on.
 * SplitEventLine looks for the event log under EventPath, which FindAtDepthSource sets during an
 * import.
 */
#include "ctd/event_files.h"

#include <algorithm>

#include "ctd/hdr_file.h"
#include "ctd/station_loading.h"
#include "reference/split_no_blanks.h"
#include "state/text.h"

namespace vont {

// With count 4, the text 1, "x,y" z, a line end and 5 give "1", "x,y", "5" and an empty value:
// what follows a closing quote is skipped.
std::vector<std::string> ReadInputValues(const std::string& bytes, std::size_t count) {
  std::vector<std::string> values;
  std::size_t i = 0, n = bytes.size();
  auto isEnd = [&](char c) { return c == '\r' || c == '\n'; };
  while (values.size() < count && i < n) {
    while (i < n && (bytes[i] == ' ' || bytes[i] == '\t')) ++i;
    std::string v;
    if (i < n && bytes[i] == '"') {
      ++i;
      while (i < n && bytes[i] != '"') v += bytes[i++];
      if (i < n) ++i;  // the closing quote
      while (i < n && bytes[i] != ',' && !isEnd(bytes[i])) ++i;  // anything up to the separator
    } else {
      while (i < n && bytes[i] != ',' && !isEnd(bytes[i])) v += bytes[i++];
      v = Trim(v);
    }
    values.push_back(v);
    if (i < n && bytes[i] == ',') {
      ++i;
    } else if (i < n && isEnd(bytes[i])) {
      // CR LF is taken as one separator; otherwise the LF would add an empty value.
      if (bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
      ++i;
    }
  }
  values.resize(count);
  return values;
}

void ReadAtDepthFile(Context& cx, const std::string& path) {
  ProgramState& st = cx.state;
  auto bytes = cx.files.FileExists(path) ? cx.files.ReadBytes(path) : std::nullopt;
  if (!bytes) {
    st.UseHdrInfo = true;
    return;
  }
  std::vector<std::string> v = ReadInputValues(*bytes, 15);
  // Value 0 goes to slot 1; a short file empties the rest of slots 1 to 15.
  for (std::size_t k = 0; k < 15; ++k) st.EventFields[k + 1] = v[k];
  st.UseHdrInfo = false;
}

void FindAtDepthSource(Context& cx) {
  ProgramState& st = cx.state;
  st.EventPath = st.DataPath + "events\\";
  if (cx.files.FileExists(st.DataPath + "events\\" + st.CruiseYYMM + "CTDATDEPTH.csv")) {
    st.UseHdrInfo = false;
    return;
  }
  std::string nav = st.DataPath + "CTD\\" + st.CruiseYYMM + st.OrderOccStr + ".nav";
  if (cx.files.FileExists(nav)) ReadNavFile(cx, nav);
}

void SplitEventLine(Context& cx, std::string& line) {
  ProgramState& st = cx.state;
  st.UseHdrInfo = false;
  if (!line.empty() && line[0] == ' ') {
    // Set before the search, so it holds even when no event is found; ReadCastLog then puts the
    // line into row 0.
    st.UseHdrInfo = true;
    std::string eventLog = st.EventPath + st.CruiseYYMM + "events.csv";
    auto lines = cx.files.FileExists(eventLog) ? cx.files.ReadLines(eventLog) : std::nullopt;
    const std::string* found = nullptr;
    if (lines)
      for (const std::string& l : *lines)
        if (Contains(l, "CTD")) found = &l;
    if (!found) return;
    line = *found;
  }
  // The fields go into EventFields(1) to (20) with every blank dropped.
  std::vector<std::string> fields(st.EventFields.begin() + 1, st.EventFields.end());
  int count = 0;
  bool fits = SplitNoBlanks(line, fields, count);
  std::copy(fields.begin(), fields.end(), st.EventFields.begin() + 1);
  if (!fits) cx.prompter.Message("More that 20 events fields!  Too Many...");
}

}  // namespace vont
