#pragma once
// What every fuzz target shares: a cruise folder (a copy of the demo cruise, made once per
// process and put back after each input), a prompter that answers every box without a person
// and never blocks, and a whole program built on them for each input.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/program.h"
#include "app/startup.h"
#include "platform/clock.h"
#include "platform/desktop_services.h"
#include "platform/prompter.h"
#include "samplelog/sample_log_grid.h"
#include "state/configuration.h"

namespace vont::fuzz {

namespace fs = std::filesystem;

// Answers every box in turn (Yes, No, Cancel, Retry cycling from a start the input decides),
// and each file dialog either with the file under test or as cancelled ("a dialog would
// open"). After many boxes or dialogs for one input it only cancels, so that a loop that asks
// again and again ends as it would when a person gives up.
class CyclingPrompter : public Prompter {
 public:
  void Reset(std::uint32_t seed, std::string answerFile) {
    m_turn = seed;
    m_asks = 0;
    m_dialogs = 0;
    m_file = std::move(answerFile);
  }
  Answer Ask(const std::string&, const std::string&, Buttons buttons, Icon) override {
    ++m_asks;
    const bool giveUp = m_asks > kMaxAsks;
    const std::uint32_t t = m_turn++;
    switch (buttons) {
      case Buttons::OK: return Answer::OK;
      case Buttons::YesNo: return giveUp ? Answer::No : (t % 2 == 0 ? Answer::Yes : Answer::No);
      case Buttons::YesNoCancel:
        if (giveUp) return Answer::Cancel;
        return t % 3 == 0 ? Answer::Yes : (t % 3 == 1 ? Answer::No : Answer::Cancel);
      case Buttons::RetryCancel: return giveUp || t % 2 == 1 ? Answer::Cancel : Answer::Retry;
    }
    return Answer::Cancel;
  }
  std::string OpenFile(const std::string&, const std::string&, const std::string&) override {
    ++m_dialogs;
    if (m_dialogs > kMaxDialogs || m_file.empty()) return {};
    return (m_turn++ % 2 == 0) ? m_file : std::string();
  }
  int asks() const { return m_asks; }

 private:
  static constexpr int kMaxAsks = 200;
  static constexpr int kMaxDialogs = 8;
  std::uint32_t m_turn = 0;
  int m_asks = 0;
  int m_dialogs = 0;
  std::string m_file;
};

class QuietDesktop : public DesktopServices {
 public:
  bool PrintWindow(const std::string&, Orientation) override { return true; }
  bool OpenHelpPage(const std::string&) override { return true; }
  bool StartSystemInfo() override { return false; }
};

// The cruise folder of this process: root/ is where the program works, pristine/ the copy it
// is put back from. Only files that an input changed, added or removed are touched.
class Cruise {
 public:
  static Cruise& Get() {
    static Cruise cruise;
    return cruise;
  }

  const fs::path& root() const { return m_root; }

  // Writes bytes to a file below the root (a relative host path such as "c/vont/VONT.cfg").
  void Write(const std::string& rel, const std::string& bytes) const {
    fs::path p = m_root / rel;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  void Remove(const std::string& rel) const {
    std::error_code ec;
    fs::remove(m_root / rel, ec);
  }

  // Puts the root back as the pristine copy left it.
  void Restore() const {
    std::error_code ec;
    std::vector<fs::path> extra;
    for (auto it = fs::recursive_directory_iterator(m_root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      const fs::path rel = fs::relative(it->path(), m_root, ec);
      auto known = m_files.find(rel.string());
      if (it->is_directory(ec)) {
        if (!m_dirs.count(rel.string())) extra.push_back(it->path());
        continue;
      }
      if (known == m_files.end()) {
        extra.push_back(it->path());
      } else if (it->file_size(ec) != known->second.size || it->last_write_time(ec) != known->second.time) {
        CopyBack(rel);
      }
    }
    for (const fs::path& p : extra) fs::remove_all(p, ec);
    for (const auto& [rel, stamp] : m_files)
      if (!fs::exists(m_root / rel, ec)) CopyBack(rel);
  }

 private:
  struct Stamp {
    std::uintmax_t size;
    fs::file_time_type time;
  };

  Cruise() {
    const fs::path base = fs::temp_directory_path() / ("vont-fuzz-" + std::to_string(::getpid()));
    m_root = base / "root";
    m_pristine = base / "pristine";
    std::error_code ec;
    fs::remove_all(base, ec);
    fs::create_directories(m_pristine);
    fs::copy(VONT_DEMO, m_pristine, fs::copy_options::recursive);
    fs::copy(m_pristine, m_root, fs::copy_options::recursive);
    for (auto& e : fs::recursive_directory_iterator(m_root)) {
      const std::string rel = fs::relative(e.path(), m_root).string();
      if (e.is_directory()) m_dirs.insert(rel);
      else m_files[rel] = Stamp{e.file_size(), e.last_write_time()};
    }
  }
  ~Cruise() {
    std::error_code ec;
    fs::remove_all(m_root.parent_path(), ec);
  }

  void CopyBack(const fs::path& rel) const {
    std::error_code ec;
    fs::create_directories((m_root / rel).parent_path(), ec);
    fs::copy_file(m_pristine / rel, m_root / rel, fs::copy_options::overwrite_existing, ec);
    fs::last_write_time(m_root / rel, m_files.at(rel.string()).time, ec);
  }

  fs::path m_root, m_pristine;
  std::map<std::string, Stamp> m_files;
  std::set<std::string> m_dirs;
};

// One input's run: the cruise put back, the input written where the target wants it, a fresh
// program on the cruise with a prompter whose answers start where the input says.
class Run {
 public:
  // The input as a text; the answers' start is taken from its bytes.
  Run(const std::uint8_t* data, std::size_t size, const std::string& answerFile = {})
      : bytes(reinterpret_cast<const char*>(data), size) {
    Cruise::Get().Restore();
    std::uint32_t seed = static_cast<std::uint32_t>(size);
    for (std::size_t i = 0; i < size && i < 64; ++i) seed = seed * 31u + data[i];
    prompter.Reset(seed, answerFile);
    clock.Fix(1184000000);  // a fixed time: pauses cost nothing and results repeat
  }

  Program& Make() {
    program = std::make_unique<Program>(FileSystem(DriveMap::WithRoot(Cruise::Get().root().string())), prompter,
                                         desktop, clock);
    return *program;
  }
  // The program with the configuration read, the grid set up and the header boxes filled,
  // as the start-up leaves it before a station is shown.
  Context& Ready() {
    Make();
    Context& cx = program->cx();
    LoadConfiguration(cx.state, cx.files, cx.prompter);
    SetUpSampleLogGrid(cx);
    FillHeaderBoxes(cx);
    return cx;
  }

  std::string bytes;
  CyclingPrompter prompter;
  QuietDesktop desktop;
  Clock clock;
  std::unique_ptr<Program> program;
};

// The same bytes cut in two at the first "\n--\n" (both halves used by the targets that read
// two files); without it both files get the whole input.
inline std::pair<std::string, std::string> SplitInput(const std::string& bytes) {
  const std::size_t at = bytes.find("\n--\n");
  if (at == std::string::npos) return {bytes, bytes};
  return {bytes.substr(0, at), bytes.substr(at + 4)};
}

}  // namespace vont::fuzz
