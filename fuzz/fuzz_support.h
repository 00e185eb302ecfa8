#pragma once
// What every fuzz target shares: a cruise folder (a copy of the demo cruise, made once per
// process), a prompter that answers every box without a person and never blocks, and one
// program on them whose readers each input calls directly.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// The cruise folder of this process, a copy of the demo cruise in memory (/dev/shm) where the
// system has it, else under the temporary folder: on a disk file system (ext4) every input's
// rewrite of a file starts its write-back, which costs more than the reader.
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
  // Removes a file or a folder with all it holds below the root.
  void Remove(const std::string& rel) const {
    std::error_code ec;
    fs::remove_all(m_root / rel, ec);
  }

 private:
  Cruise() {
    std::error_code ec;
    const fs::path memory = "/dev/shm";
    const fs::path base = (fs::is_directory(memory, ec) ? memory : fs::temp_directory_path()) /
                          ("vont-fuzz-" + std::to_string(::getpid()));
    m_root = base / "root";
    fs::remove_all(base, ec);
    fs::create_directories(m_root);
    fs::copy(VONT_DEMO, m_root, fs::copy_options::recursive);
  }
  ~Cruise() {
    std::error_code ec;
    fs::remove_all(m_root.parent_path(), ec);
  }

  fs::path m_root;
};

// The readers called directly, as the fuzz targets call them: one program per process, made
// once on the cruise copy and set up as the start-up leaves it before a station is shown
// (configuration read, grid set up, header boxes filled). Each input resets the program state
// and the grid to that and writes only the files the target reads, so that a reader runs
// hundreds to thousands of inputs a second; the cruise is not put back as a whole (the targets
// remove the files their readers write where a later input must not find them). Writes are
// not synced: a fuzz run has no power cut to survive, and a sync costs more than a parse.
class Direct {
 public:
  static Direct& Get() {
    static Direct direct;
    return direct;
  }
  // The context for one input, the answers' start taken from its bytes.
  Context& Start(const std::uint8_t* data, std::size_t size, const std::string& answerFile = {}) {
    bytes.assign(reinterpret_cast<const char*>(data), size);
    std::uint32_t seed = static_cast<std::uint32_t>(size);
    for (std::size_t i = 0; i < size && i < 64; ++i) seed = seed * 31u + data[i];
    prompter.Reset(seed, answerFile);
    Context& cx = m_program->cx();
    cx.state = m_state;
    ClearGrid(cx);
    return cx;
  }
  void Write(const std::string& rel, const std::string& content) const { Cruise::Get().Write(rel, content); }
  void Remove(const std::string& rel) const { Cruise::Get().Remove(rel); }
  Program& program() { return *m_program; }

  std::string bytes;
  CyclingPrompter prompter;

 private:
  Direct() {
    clock.Fix(1184000000);
    m_program = std::make_unique<Program>(FileSystem(DriveMap::WithRoot(Cruise::Get().root().string())), prompter,
                                          desktop, clock);
    Context& cx = m_program->cx();
    cx.files.durability().sync = false;
    LoadConfiguration(cx.state, cx.files, cx.prompter);
    SetUpSampleLogGrid(cx);
    FillHeaderBoxes(cx);
    m_state = cx.state;
  }
  QuietDesktop desktop;
  Clock clock;
  std::unique_ptr<Program> m_program;
  ProgramState m_state;
};

// The same bytes cut in two at the first "\n--\n" (both halves used by the targets that read
// two files); without it both files get the whole input.
inline std::pair<std::string, std::string> SplitInput(const std::string& bytes) {
  const std::size_t at = bytes.find("\n--\n");
  if (at == std::string::npos) return {bytes, bytes};
  return {bytes.substr(0, at), bytes.substr(at + 4)};
}

// The same bytes cut in three at the first two "\n--\n"; without them every part gets the whole input.
inline std::array<std::string, 3> SplitInput3(const std::string& bytes) {
  auto [first, rest] = SplitInput(bytes);
  if (first.size() == bytes.size()) return {bytes, bytes, bytes};
  auto [second, third] = SplitInput(rest);
  return {first, second, third};
}

}  // namespace vont::fuzz
