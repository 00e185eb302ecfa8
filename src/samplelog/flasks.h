#pragma once
#include <string>

#include "form/context.h"

namespace vont {

// Reads the case's flask file into FlaskList and fills the Flask column, or opens the
// flask chooser for a continued case.
void LoadFlasks(Context& cx, int caseNumber);
// Reads the flask file of the O2 Case box into FlaskList without touching the grid.
void ReadFlaskList(Context& cx);

// The flask file of an O2 case number: cases 1..6 use O2Case01.txt..O2Case06.txt in the
// program folder, cases 7..12 the same six files again; "" for any other number.
std::string FlaskFilePath(const ProgramState& st, int caseNumber);
// Reads a flask file into FlaskList(1..): every line not empty without its blanks, as it
// stands, at most 24. Returns how many flasks were read; tooMany tells whether the file held more.
int ReadFlaskFile(Context& cx, const std::string& path, bool& tooMany);

// The double-click on the Flask cell of the initials row: asks, then writes the Flask
// column (FlaskList where a cell is empty) back into the case's flask file, keeping the
// file it replaces under a backup name.
void SaveFlaskFile(Context& cx);
// The backup name of a flask file saved at that time: path + "16Jul15" + "143205", with
// "a", "b", ... added while the name is taken; "" when every name is taken.
std::string FlaskBackupName(const FileSystem& files, const std::string& path, const DateTime& now);

}  // namespace vont
