#pragma once
#include <string>
#include <vector>

#include "form/grid.h"

namespace vont {

// One thing that looks wrong in the log on screen, for the Check Log window: its text begins
// with the row ("Row 05: flask 105 is also in row 09"); row and col name the cell a
// double-click goes to (-1 for a finding about a file of the cruise).
struct Finding {
  int row = -1, col = -1;
  std::string text;
};

// What looks wrong within the station: an O2 flask in two rows; a flask without its draw
// temperature or a draw temperature without a flask (once a first temperature is keyed);
// sample numbers repeated in a column, or falling where the bottle numbers rise; samples on
// a bottle whose scheme draws none (mistrip, skip, O2 test, extra); a DIC number twice; a
// bottle row without a Niskin number between rows that have one. In the order of the rows.
std::vector<Finding> CheckStation(const Grid& g);

// The DIC numbers of a DIC cell ("231/232" holds two).
std::vector<std::string> DicNumbersOf(const std::string& cell);

// "Row 05: " for bottle row 5.
std::string RowPrefix(int row);

}  // namespace vont
