/*
 * Scans a line once from left to right, collecting words that are either quoted or bare. Escapes
 * count only inside quotes; in a bare word, quotes and backslashes are plain characters.
 */
#include "headless/script.h"

namespace vont {

std::optional<std::vector<std::string>> SplitScriptLine(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size()) break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i];
        if (c == '"') {
          closed = true;
          ++i;
          break;
        }
        if (c == '\\' && i + 1 < line.size()) {
          char e = line[i + 1];
          switch (e) {
            case 'n': word += '\n'; break;
            case 'r': word += '\r'; break;
            case 't': word += '\t'; break;
            case '"': word += '"'; break;
            case '\\': word += '\\'; break;
            // An unknown escape keeps its backslash, so \d stays two characters.
            default: word += '\\'; word += e; break;
          }
          i += 2;
          continue;
        }
        word += c;
        ++i;
      }
      if (!closed) return std::nullopt;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    }
    // An empty pair of quotes gets here too and yields an empty word, which is how a script passes
    // empty text.
    words.push_back(word);
  }
  return words;
}

}  // namespace vont
