#pragma once
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/prompter.h"
#include "state/date_time.h"
#include "state/string_table.h"

namespace vont {

// Pads text in place to width: side "L"/"R" (either case, empty is "L");
// fill "0" gives zeros, "S" blanks (on the right also an empty or blank fill gives blanks).
// Never cuts a longer text.
void PadField(std::string& text, int width, const std::string& side, const std::string& fill);
// The same with the number 0 as fill.
void PadField(std::string& text, int width, const std::string& side, int zeroFill);
// A padded copy of text, for building a line field by field.
std::string Padded(std::string text, int width, const std::string& side, const std::string& fill);

// Splits a comma line into row 'row' of table, field 0 first; the first field is appended
// to what the cell holds. A line shorter than 3 characters without blanks changes nothing.
void SplitCsvToRow(const std::string& line, StringTable& table, int row, Prompter& prompter);

// Splits text at separator into fields(0..maxFields); fields is resized to maxFields + 1.
void SplitFields(const std::string& text, std::vector<std::string>& fields, char separator, int maxFields,
                 Prompter& prompter);

// Local time (PST) to a UTC stamp "DD-MMM-YYYY HH:MM:SS", the minute rounded up from :30.
void PstToUtcStamp(const DateTime& localTime, std::string& stamp, int& minute, const std::string& seconds);
// UTC to a local (PST) stamp, the same rounding.
void UtcToPstStamp(std::string& stamp, const DateTime& utcTime, int& minute, const std::string& seconds);
// Event number "DDD.HHMMSS": day of year of date, time of the computer clock now.
void MakeEventNumber(const DateTime& date, std::string& eventNumber, std::string& timeText, const Clock& clock);

}  // namespace vont
