#pragma once
#include <optional>
#include <string>
#include <vector>

#include "form/context.h"

namespace vont {

// What this workstation knows of the station's sample log on the share, so that a save can
// tell whether another workstation saved the same station since this one put its log on
// screen.

// A short fingerprint of a file's lines (their count, their bytes and a hash of them): equal
// texts give equal fingerprints whatever their line ends. kNoFile stands for a file that is not there.
inline constexpr const char* kNoFile = "none";
std::string LinesFingerprint(const std::vector<std::string>& lines);
// The fingerprint of the file at path now; kNoFile when there is none, "" when it cannot be read.
std::string FileFingerprint(const FileSystem& files, const std::string& path);

// The sample log file the next save of the station on screen writes on the share
// (LogsPath + StudyCode + the Proc# box's station + "SLog.csv").
std::string StationSampleLogPath(Context& cx);

// Records the share's sample log of the station now on screen as this workstation sees it:
// 'shown' holds the lines just loaded when they came from that very file, else the file is read.
void NoteSharedLog(Context& cx, const std::optional<std::vector<std::string>>& shown = std::nullopt);
// After this workstation wrote the lines to path on the share.
void NoteSharedLogWritten(Context& cx, const std::string& path, const std::vector<std::string>& lines);
// True when the sample log at path is one this workstation has a record of and the file on disk
// is no longer what it saw (another workstation saved it, or created it, since).
bool SharedLogChanged(Context& cx, const std::string& path);
// The fingerprint recorded for path ("" when the record is of another file).
std::string SharedLogSeen(const ProgramState& st, const std::string& path);

}  // namespace vont
