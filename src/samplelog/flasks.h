#pragma once
#include "form/context.h"

namespace vont {

// Reads the case's flask file into FlaskList and fills the Flask column, or opens the
// flask chooser for a continued case.
void LoadFlasks(Context& cx, int caseNumber);
// Reads the flask file of the O2 Case box into FlaskList without touching the grid.
void ReadFlaskList(Context& cx);
// Saves the flask numbers of the log as the O2 case's flask file.
void SaveFlaskFile(Context& cx);

}  // namespace vont
