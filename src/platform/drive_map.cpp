#include "platform/drive_map.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

namespace vont {
namespace {

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return (v && *v) ? std::string(v) : fallback;
}

std::string Home() { return EnvOr("HOME", "/tmp"); }

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

std::string DriveMap::UserMapFile() {
  return EnvOr("XDG_CONFIG_HOME", Home() + "/.config") + "/vont/drives.cfg";
}

DriveMap DriveMap::WithRoot(const std::string& root) {
  DriveMap map;
  map.m_root = root;
  return map;
}

DriveMap DriveMap::FromEnvironment() {
  if (const char* root = std::getenv("VONT_ROOT"); root && *root) return WithRoot(root);
  DriveMap map;
  map.m_defaultBase = EnvOr("XDG_DATA_HOME", Home() + "/.local/share") + "/vont/drives";
  if (std::getenv("VONT_NO_USER_MAP")) return map;
  std::ifstream in(UserMapFile());
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto eq = line.find('=');
    if (eq == std::string::npos || line.empty() || line[0] == '#') continue;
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

std::string DriveMap::HostFolder(char letter) const {
  char l = Lower(letter);
  if (auto it = m_letters.find(l); it != m_letters.end()) return it->second;
  if (!m_root.empty()) return m_root + "/" + std::string(1, l);
  return m_defaultBase + "/" + std::string(1, l);
}

}  // namespace vont
