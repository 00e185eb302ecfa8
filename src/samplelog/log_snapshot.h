#pragma once
#include <array>
#include <string>
#include <vector>

#include "form/context.h"
#include "state/string_table.h"

namespace vont {

// The header boxes that a pick changes together with cells of the grid: the O2 case (its
// flasks) and the cast type (its productivity sets), with the partner window's cast type.
struct HeaderPicks {
  std::string o2Case, castType, partnerCastType;
  bool operator==(const HeaderPicks&) const = default;
};

// The header boxes as they are now.
HeaderPicks TakeHeaderPicks(Context& cx);

// What the station's log holds on screen, as an edit can change it: the cell texts and
// colours of the main and the partner grid, the cast-log rows that move with the bottle rows,
// the flask or productivity set picked up and not put down yet, and what an undo puts back
// with them (the O2 case and cast type boxes and the case's flask list, the running numbers,
// the check marks of "Row Highlights" and "12Btl Sampling", the cells the handlers remember,
// the current cell).
struct LogSnapshot {
  std::vector<std::string> mainText, partnerText;
  std::vector<int> mainColor, partnerColor;  // the grids' own values (Grid::kDefaultColor: never painted)
  int mainCols = 0, partnerCols = 0;
  StringTable castLog;
  std::string picked;
  HeaderPicks header;
  std::array<std::string, 25> flaskList;  // the O2 case's flasks by bottle row, for the clicks that fill them

  struct Scalars {
    int pickedRow = 0, pickedCol = 0;
    int saltSampleNo = 0;
    std::string dicNumber;  // configuration value 19, the last DIC number issued
    bool highlights = false, btl12 = false;
    // Put back with a step, but no change of the log on their own.
    int savedRow = 0, savedCol = 0;
    int castRowCount = 0, lastBottle = 0;
    int row = 0, col = 0, selRow = 0, selCol = 0;  // the main grid's current cell and selection end

    bool operator==(const Scalars&) const = default;
  };
  Scalars more;

  bool operator==(const LogSnapshot&) const = default;
  // The same log for the save: texts, cast log, what is picked up and the colours as shown,
  // the banding grey of Row Highlights counting as white (it is how the rows are shown, not
  // what they hold).
  bool SameContent(const LogSnapshot& o) const;
  // The same log for an undo: the content, the colours as set, the header picks and the flask
  // list, the running numbers and the check marks; the cursor and the remembered cells alone
  // make no difference.
  bool SameLog(const LogSnapshot& o) const;
};

// The log as it is now; a window that is not loaded gives empty cells (it is not loaded on
// the way).
LogSnapshot TakeLogSnapshot(Context& cx);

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
  // What one side holds besides the cells.
  struct Side {
    std::string picked;
    HeaderPicks header;
    std::array<std::string, 25> flasks;
    LogSnapshot::Scalars more;
  };
  std::vector<Cell> cells;
  Side before, after;

  // Whether the log itself changed (the cursor and the handlers' remembered cells alone do not).
  bool ChangesLog() const;
  // Whether what the save writes changed (as LogSnapshot::SameContent tells it).
  bool ChangesContent() const;
  // Folds a later change of the same log into this one (typing that goes on in one cell).
  void Extend(const LogChange& later);
};

LogChange DiffLogs(const LogSnapshot& before, const LogSnapshot& after);

// Puts one side of a change back on screen: the cells, the scalars the change moved and the
// current cell. The running DIC number is left to the caller, which decides whether its
// numbers go back.
void ApplyLogSide(Context& cx, const LogChange& change, bool before);

}  // namespace vont
