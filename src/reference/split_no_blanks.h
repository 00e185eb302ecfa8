#pragma once
#include <string_view>
#include <vector>

namespace vont {

// Splits a comma line with every blank dropped: each "," raises count by one and starts the
// field fields[count] empty; any other character that is not a blank is appended to
// fields[count]. The callers clear fields and set count to 0 beforehand, so count ends as the
// index of the last field (the number of commas). A line shorter than 3 characters without
// its leading and trailing blanks changes nothing. The whole line up to its last non-blank
// character is read, also when it starts with blanks.
//
// fields.size() is the capacity: count still counts every comma, but nothing is written past
// the last entry. Returns false when the line has more fields than fields can hold.
bool SplitNoBlanks(std::string_view line, std::vector<std::string>& fields, int& count);

}  // namespace vont
