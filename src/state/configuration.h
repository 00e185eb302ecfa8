#pragma once
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/prompter.h"
#include "state/program_state.h"

namespace vont {

inline const char* kConfigPath = "C:\\VONT\\VONT.cfg";

// Reads C:\VONT\VONT.cfg into Holdcfg and derives the program state from it.
// Returns false when the file is missing (reported; the caller ends start-up).
bool LoadConfiguration(ProgramState& st, FileSystem& files, Prompter& prompter);

// The 23 values of a configuration file: blanks stripped, empty lines skipped.
std::vector<std::string> ReadConfigValues(const std::vector<std::string>& lines);
// The 23 lines the configuration file is written with.
std::vector<std::string> ConfigFileLines(const ProgramState& st);

// A folder value stripped of blanks with a trailing "\".
std::string NormalisePath(const std::string& value);

// The counted lines of a list: those not empty without their blanks, as they stand.
std::vector<std::string> CountedLines(const std::vector<std::string>& lines);
// The values of a settings file: its counted lines, trimmed.
std::vector<std::string> TrimmedValues(const std::vector<std::string>& lines);

// Reads the counted lines (not empty without blanks) of a list file, as read, up to capacity
// (0: no limit). A missing file gives "Can't find ..." and leaves list unchanged; more lines
// than the capacity keeps the first ones and says so.
void LoadListFile(const std::string& path, std::vector<std::string>& list, FileSystem& files,
                  Prompter& prompter, std::size_t capacity = 0);
// The longest line a list file of the program folder holds (a caption, a path) is far shorter.
inline constexpr std::size_t kMaxListLineLength = 1024;
// The counted lines of a list file, nothing when it is missing. Lines longer than
// kMaxListLineLength are left out with one message naming the file, so that no such line
// reaches a box, a saved log or a cruise file.
std::vector<std::string> ReadListLines(const std::string& path, const FileSystem& files, Prompter& prompter);

}  // namespace vont
