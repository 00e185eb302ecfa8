#include "platform/file_url.h"

#include <cstring>

namespace vont {
namespace {

// What a URL path keeps as it is: the unreserved characters, the separators of path segments,
// the sub-delimiters a path segment may hold, and "[" "]" (as QUrl keeps them).
bool KeptInPath(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return c != 0 && std::strchr("-._~/!$&'()*+,;=:@[]", c) != nullptr;
}

}  // namespace

std::string FileUrl(const std::string& hostPath) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : hostPath) {
    if (KeptInPath(c)) {
      url += char(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 0xF];
    }
  }
  return url;
}

}  // namespace vont
