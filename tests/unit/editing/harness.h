/*
 * Runs the whole program without a screen on a throwaway copy of a fixture cruise. The constructor
 * copies the files before it creates the program and its actions; a test then drives actions,
 * inspects forms, grid, state and files, and the destructor deletes the folder.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/user_actions.h"
#include "headless/headless_desktop.h"
#include "headless/scripted_prompter.h"

namespace vont::test {

// A whole program on a copy of a fixture cruise, its questions answered from a queue and
// every message kept.
struct Harness {
  explicit Harness(const std::string& fixture = "edit_basic") {
    // The object's address in the name keeps harnesses that are alive together apart.
    root = std::filesystem::temp_directory_path() /
           ("vont_edit_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "_" + fixture);
    // An earlier run may have left a folder of the same name, so it is emptied before the copy.
    std::filesystem::remove_all(root);
    std::filesystem::copy(std::string(VONT_FIXTURES) + "/" + fixture, root,
                          std::filesystem::copy_options::recursive);
    program = std::make_unique<Program>(FileSystem(DriveMap::WithRoot(root.string())), prompter, desktop, clock);
    actions = std::make_unique<UserActions>(*program);
  }
  ~Harness() { std::filesystem::remove_all(root); }

  std::string Read(const std::string& rel) const {
    std::ifstream in(root / rel, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Write(const std::string& rel, const std::string& bytes) const {
    std::ofstream(root / rel, std::ios::binary) << bytes;
  }
  Form& W(const std::string& name) { return *program->forms().Get(name); }
  Grid& G() { return *W("frmSampForm").grid(); }
  ProgramState& S() { return program->state(); }
  bool Said(const std::string& text) const {
    for (const auto& m : messages)
      if (m.find(text) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path root;
  std::vector<std::string> messages;
  // The callback holds this harness's address, so the object must stay where it was built.
  ScriptedPrompter prompter{[this](const std::string& j) { messages.push_back(j); }};
  HeadlessDesktop desktop{[](const std::string&) {}};
  Clock clock;
  // Declared after prompter, desktop and clock, so it is destroyed before them.
  std::unique_ptr<Program> program;
  std::unique_ptr<UserActions> actions;
};

}  // namespace vont::test
