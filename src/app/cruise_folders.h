#pragma once
#include <string>
#include <vector>

#include "form/context.h"

namespace vont {

// The folders a cruise's files are written to below its data folder (as the writers spell
// them; names match without regard to case).
std::vector<std::string> CruiseWriteFolders(const std::string& dataPath);

// The folder of the configuration file, the program's own local folder.
std::string ConfigFolder();

// Makes the folders of a new cruise: the data folder and the folders the writers write to.
// False when one of them could not be made.
bool MakeNewCruiseFolders(Context& cx, const std::string& dataPath);

// Removes what killed runs of this workstation left (temp and lock files) in every folder the
// program writes to; other workstations' files stay.
void RemoveStrayWriteFiles(Context& cx);

}  // namespace vont
