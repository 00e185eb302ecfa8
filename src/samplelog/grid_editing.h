#pragma once
#include <string>

#include "form/context.h"
#include "form/events.h"
#include "samplelog/comment_editor.h"

namespace vont {

// The sample log grid's KeyPress, Click and DblClick handlers, the comment editor, the menu
// entries "Row Highlights" and "12Btl Sampling" and the click on the window background.
void DefineGridEditingWindows(Forms& forms);
void RegisterGridEditingHandlers(HandlerTable& handlers);
void RegisterCommentEditorHandlers(HandlerTable& handlers);

// One key typed into the grid: a character code 32 to 127, 8 Backspace or 13 Enter.
void GridKeyPress(Context& cx, int key);
// A click and a double-click on the grid; the clicked cell is already current.
void GridClick(Context& cx);
void GridDoubleClick(Context& cx);
// Whether a click on the cell puts down what is in the hand (a bottle row, Flask to the last
// sample column) rather than filling the cell.
bool ClickPutsDown(int row, int col, const std::string& picked);
void ToggleRowHighlights(Context& cx);
void ToggleBtl12(Context& cx);

// The partner window's grid, or nothing when that window is not loaded.
Grid* PartnerGrid(Context& cx);

}  // namespace vont
