/*
 * Turns drive letters into host folders. FromEnvironment picks the source: a non-empty VONT_ROOT
 * decides alone, otherwise the user's map file is read over a default base. HostFolder then tries
 * the mapped letters first, next the root and last the default base. Letters are stored and looked
 * up in lower case.
 */
#include "platform/drive_map.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vont {
namespace {

// A variable that is set but empty counts as unset.
std::string EnvOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return (v && *v) ? std::string(v) : fallback;
}

std::string Home() { return EnvOr("HOME", "/tmp"); }

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The folder of a letter under a base folder: base/x, or base/X when only that one is there.
std::string LetterFolder(const std::string& base, char letter) {
  // Expects a lower-case letter. When neither folder exists the lower-case path is still returned.
  std::string lower = base + "/" + std::string(1, letter);
  std::string upper = base + "/" + std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
  std::error_code ec;
  if (!std::filesystem::exists(lower, ec) && std::filesystem::is_directory(upper, ec)) return upper;
  return lower;
}

}  // namespace

std::string DriveMap::UserMapFile() {
  return EnvOr("XDG_CONFIG_HOME", Home() + "/.config") + "/vont/drives.cfg";
}

DriveMap DriveMap::WithRoot(const std::string& root) {
  DriveMap map;
  // A relative root is taken from the folder the program started in, once, so that every
  // host path handed on (to the browser, to the spreadsheet application) is absolute.
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(root, ec);
  map.m_root = ec ? root : absolute.lexically_normal().string();
  // An empty m_root means that there is no root, so a root of "/" keeps its slash.
  if (map.m_root.size() > 1 && map.m_root.back() == '/') map.m_root.pop_back();
  return map;
}

DriveMap DriveMap::FromEnvironment() {
  if (const char* root = std::getenv("VONT_ROOT"); root && *root) return WithRoot(root);
  DriveMap map;
  map.m_defaultBase = EnvOr("XDG_DATA_HOME", Home() + "/.local/share") + "/vont/drives";
  // The variable's mere presence counts, even with an empty value.
  if (std::getenv("VONT_NO_USER_MAP")) return map;
  std::ifstream in(UserMapFile());
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto eq = line.find('=');
    if (eq == std::string::npos || line.empty() || line[0] == '#') continue;
    // The line splits at its first equals sign, so the folder may contain others. "C: = /data/c"
    // gives the key "C:", then "C", and the folder "/data/c". If a letter appears twice, the later
    // line wins.
    std::string key = line.substr(0, eq);
    while (!key.empty() && std::isspace(static_cast<unsigned char>(key.back()))) key.pop_back();
    if (key.size() == 2 && key[1] == ':') key.pop_back();
    if (key.size() != 1 || !std::isalpha(static_cast<unsigned char>(key[0]))) continue;
    std::string dir = line.substr(eq + 1);
    while (!dir.empty() && std::isspace(static_cast<unsigned char>(dir.front()))) dir.erase(0, 1);
    while (!dir.empty() && std::isspace(static_cast<unsigned char>(dir.back()))) dir.pop_back();
    if (!dir.empty()) map.Map(key[0], dir);
  }
  return map;
}

void DriveMap::Map(char letter, const std::string& hostDir) { m_letters[Lower(letter)] = hostDir; }

bool DriveMap::IsDefaultFolder(char letter) const {
  return m_root.empty() && !m_letters.count(Lower(letter));
}

std::string DriveMap::HostFolder(char letter) const {
  char l = Lower(letter);
  if (auto it = m_letters.find(l); it != m_letters.end()) return it->second;
  return LetterFolder(m_root.empty() ? m_defaultBase : m_root, l);
}

}  // namespace vont
