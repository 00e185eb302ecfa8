/*
 * Pads and splits text fields, and makes time stamps and event numbers, keeping no state between
 * calls. Results go back through the caller's strings, vector or table, and surplus fields are
 * reported through the Prompter. Both stamp conversions run through ShiftStamp and differ only in
 * the sign of an 8-hour shift that is the same on every date.
 */
#include "state/field_helpers.h"

#include "state/number.h"
#include "state/text.h"

namespace vont {

void PadField(std::string& text, int width, const std::string& side, const std::string& fill) {
  // The size is cast to int so that a longer text gives a negative count (width 5, size 7: -2) and
  // returns below instead of wrapping to a huge one.
  int n = width - static_cast<int>(text.size());
  if (n <= 0) return;
  std::string s = Upper(side);
  bool left = s.empty() || s == "L";
  auto count = static_cast<std::size_t>(n);
  // A fill not listed for the side leaves the text as it is; on the left that includes an empty or
  // blank fill.
  if (left) {
    if (fill == "0") text.insert(0, count, '0');
    else if (fill == "S") text.insert(0, count, ' ');
  } else if (s == "R") {
    if (fill == "0") text.append(count, '0');
    else if (fill == "S" || fill.empty() || fill == " ") text.append(count, ' ');
  }
}

void PadField(std::string& text, int width, const std::string& side, int zeroFill) {
  // A non-zero number becomes its digits, which match no fill, so the text stays unpadded.
  PadField(text, width, side, zeroFill == 0 ? std::string("0") : std::to_string(zeroFill));
}

std::string Padded(std::string text, int width, const std::string& side, const std::string& fill) {
  PadField(text, width, side, fill);
  return text;
}

void SplitCsvToRow(const std::string& line, StringTable& table, int row, Prompter& prompter) {
  if (Trim(line).size() < 3) return;
  std::string body = RTrim(line);
  int i = 0;
  // The first field is appended to what the cell holds; cells are built in a local
  // text and put into the table as each field ends.
  std::string cell = table.Get(row, 0);
  for (char ch : body) {
    if (ch != ',') {
      cell += ch;
      continue;
    }
    table.Set(row, i, Trim(cell));
    // Tested after the store: the 33rd comma (i = 32) still fills column 32, then the rest of the
    // line is dropped.
    if (i > 31) {
      prompter.Message("Cannot have commas in the initials box");
      return;
    }
    ++i;
    cell.clear();
    table.Set(row, i, {});
  }
  // No comma ends the last field, so it is stored here; RTrim took its trailing blanks, while
  // leading ones stay.
  table.Set(row, i, cell);
}

void SplitFields(const std::string& text, std::vector<std::string>& fields, char separator, int maxFields,
                 Prompter& prompter) {
  if (maxFields < 0) maxFields = 0;
  // One element more than maxFields, so fields[0] exists even when maxFields is 0. Old contents go
  // even if the text is too short to split.
  fields.assign(static_cast<std::size_t>(maxFields) + 1, std::string());
  if (text.size() < 3) return;
  std::size_t j = 0;
  for (char ch : text) {
    if (ch != separator) {
      fields[j] += ch;
      continue;
    }
    fields[j] = Trim(fields[j]);
    ++j;
    // With maxFields 3, "a,b,c,d" stops at the third comma: a, b and c are kept and d is not read.
    if (j >= static_cast<std::size_t>(maxFields)) {
      prompter.Message("Too many fields for routine... Max allowed for this is " + Str(maxFields));
      return;
    }
    fields[j].clear();
  }
}

namespace {

void ShiftStamp(const DateTime& in, std::int64_t hours, std::string& stamp, int& minute, const std::string& seconds) {
  DateTime t = in.AddSeconds(hours * 3600 + static_cast<std::int64_t>(CLng(Val(seconds))));
  // A whole minute is added, so the carry reaches hour and date while the seconds stay: 10:59:45
  // becomes 11:00:45.
  if (t.Second() >= 30) t = t.AddSeconds(60);
  minute = t.Minute();
  stamp = FormatDate(t, "DD-MMM-YYYY HH:MM:SS");
}

}  // namespace

void PstToUtcStamp(const DateTime& localTime, std::string& stamp, int& minute, const std::string& seconds) {
  ShiftStamp(localTime, 8, stamp, minute, seconds);
}

void UtcToPstStamp(std::string& stamp, const DateTime& utcTime, int& minute, const std::string& seconds) {
  ShiftStamp(utcTime, -8, stamp, minute, seconds);
}

void MakeEventNumber(const DateTime& date, std::string& eventNumber, std::string& timeText, const Clock& clock) {
  std::string d = std::to_string(date.DayOfYear());
  // Day 7 becomes "007", which keeps the part before the point three digits wide.
  PadField(d, 3, "L", "0");
  DateTime now{clock.NowLocalSeconds()};
  timeText = ReplaceAll(FormatDate(now, "long time"), ":", "");
  eventNumber = d + "." + timeText;
}

}  // namespace vont
