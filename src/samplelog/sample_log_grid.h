#pragma once
#include <string>
#include <vector>

#include "form/context.h"

namespace vont {

// Grid columns by name.
enum Col : int {
  kNiskin = 0, kSample = 1, kDepth = 2, kMrkT = 3, kMrkS = 4, kFlask = 5, kO2T = 6, kSalt = 7,
  kNuts = 8, kChl = 9, kPhyto = 10, kProdo = 11, kDIC = 12, kComments = 17
};
constexpr int kGridRows = 26;
constexpr int kGridCols = 18;
constexpr int kInitialsRow = 25;

// The grid set-up of the main window's load: titles from the column-label list,
// columns 0 and 1 of the bottle rows empty, "Init." in row 25 column 1.
void SetUpSampleLogGrid(Context& cx);
// Clears the log between stations (main grid columns 1..17, partner grid columns 0..12); a
// set picked up and not put down is dropped and the O2 draw times start anew.
void ClearGrid(Context& cx);
// A flask or productivity set picked up and not put down is dropped, with a message naming it,
// before another log takes the grid (it would be put down on that log).
void DropPickedSet(Context& cx);
// The O2 draw times start anew: the next O2 box file carries the draws of the log that comes.
void ForgetO2DrawTimes(ProgramState& st);
// What the log on screen leaves behind that is no cell goes before another log takes its place:
// DropPickedSet, then ForgetO2DrawTimes.
void LeaveLogOnScreen(Context& cx);
// The bottles in use: the last row whose Depth or Sample cell holds something. With the depths
// of every bottle present it is the number of rows with a depth; a log made by hand without
// depths, or with a line whose depth is not known, still has all its bottles counted.
int LastBottleRow(const Grid& g);
// Colours the productivity cells and, on even rows, the banding (only while "Row Highlights" is checked).
void HighlightPass(Context& cx);
bool RowHighlightsOn(Context& cx);

// The productivity file of the station: DataPath + "Prodo\PRD" + OrderOccStr.
std::string ProdoFilePath(const ProgramState& st);
// The sets of a productivity file: after two heading lines, each group of three lines is one
// set (numbered from 1) whose third line starts with its bottle row. Only sets of a bottle row
// (1 to 24) are listed; a last group of fewer lines is left out.
struct ProdoSet {
  int set;
  int row;
};
std::vector<ProdoSet> ProdoSets(const std::vector<std::string>& lines);

}  // namespace vont
