#pragma once
#include <string>

namespace vont {

// The file URL of an absolute host path, percent-encoded as a browser and QUrl::fromLocalFile
// give it ("/srv/a b/#1/é.htm" is "file:///srv/a%20b/%231/%C3%A9.htm"): the path's bytes (UTF-8
// on the host) are kept where a URL path allows them and written %XX everywhere else, so a
// folder with blanks, "#", "?" or letters beyond ASCII still names the file.
std::string FileUrl(const std::string& hostPath);

}  // namespace vont
