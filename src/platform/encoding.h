#pragma once
#include <string>

namespace vont {

// Texts inside the program are Windows-1252 bytes, as the files hold them.
// These convert at the edges (widgets, JSON, scripts).
std::string Cp1252ToUtf8(const std::string& bytes);
// Characters with no Windows-1252 form become "?".
std::string Utf8ToCp1252(const std::string& utf8);

// Upper-casing as the Windows-1252 code page does it (é becomes É, ÿ becomes Ÿ).
char UpperCp1252(char c);
std::string UpperCp1252(const std::string& text);

}  // namespace vont
