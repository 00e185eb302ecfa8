#pragma once
#include <string>
#include <vector>

#include "form/context.h"

namespace vont {

// What an editing step can change about the log on screen, taken whole before and after a
// handler so that no handler needs an inverse of its own: the main and partner grids' cells
// and colours, the cast log rows that move with the bottle rows, the picked-up flask or set,
// the running numbers and the check marks of "Row Highlights" and "12Btl Sampling".
struct LogSnapshot {
  struct Scalars {
    // Changes here make a step.
    std::string pickedText;
    int pickedRow = 0, pickedCol = 0;
    int saltSampleNo = 0;
    std::string dicNumber;  // configuration value 19, the last DIC number issued
    bool highlights = false, btl12 = false;
    // Restored with a step, but no step on their own.
    int savedRow = 0, savedCol = 0;
    int castRowCount = 0, lastBottle = 0;
    int row = 0, col = 0, selRow = 0, selCol = 0;  // the main grid's current cell
  };
  std::vector<std::string> mainText, partnerText, castLog;
  std::vector<int> mainColor, partnerColor;
  int mainCols = 0, partnerCols = 0, castCols = 0;
  Scalars scalars;
};

LogSnapshot CaptureLog(Context& cx);

// The difference between two snapshots: each changed cell with its text and colour on both
// sides, and the scalars of both.
struct LogChange {
  enum class Table : unsigned char { Main, Partner, CastLog };
  struct Cell {
    Table table;
    int r, c;
    std::string before, after;
    int colorBefore, colorAfter;  // the cast log has no colours (0)
  };
  std::vector<Cell> cells;
  LogSnapshot::Scalars before, after;

  // Whether the log itself changed (the cursor and the handlers' remembered cells alone do not).
  bool ChangesLog() const;
  // Folds a later change of the same log into this one (typing that goes on in one cell).
  void Extend(const LogChange& later);
};

LogChange DiffLogs(const LogSnapshot& before, const LogSnapshot& after);

// Puts one side of a change back on screen: the cells, the scalars and the current cell.
// The running DIC number is left to the caller, which decides whether its numbers go back.
void ApplyLogSide(Context& cx, const LogChange& change, bool before);

}  // namespace vont
