#pragma once
#include <string>

#include "form/context.h"
#include "form/events.h"

namespace vont {

// Marks the DIC bottles of the log on screen.
void AssignDicSamples(Context& cx);

// The DIC scheme of a station ("10DIC", "12DIC", ...; "" when the station has none).
std::string DicScheme(int line, int sta);
// Whether a mark of the scheme at that station is a duplicate where the rules leave it open.
bool DicDuplicateRule(const std::string& scheme, int line, int sta);
// What marking a bottle at whole-metre depth d does; lastMark is the depth of the last
// marked bottle (-1 before the first).
enum class DicMark { None, Single, Duplicate };
DicMark DicMarkFor(const std::string& scheme, int line, int sta, int d, int lastMark);
// The comment of a marked bottle: the mark ("DIC" or "DICx2") in place of an earlier mark,
// after the comment's other entries.
std::string WithDicMark(const std::string& comment, const std::string& mark);

// The double-click on the DIC cell of bottle row `row`: issues the next running DIC number,
// adds a second one, or takes the cell's numbers back.
void DicCellDoubleClick(Context& cx, int row);

// "DIC Check" runs AssignDicSamples; "Add pH Check" opens the pH check window.
void RegisterDicHandlers(HandlerTable& handlers);

}  // namespace vont
