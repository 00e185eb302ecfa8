#pragma once
// A program on a temporary drive root for the flask, DIC, header box and station list tests:
// questions are recorded and answered from a queue; OK-only messages need no answer.
#include <string>
#include <vector>

#include "samplelog/sample_log_grid.h"
#include "support/test_support.h"

namespace vont::emptyroot {

struct Harness : testing::CruiseProgram {
  Harness() {
    prompter.strictFiles = true;
    Make();
    ProgramState& st = program->state();
    st.ProgPath = "C:\\VONT\\";
    st.DataPath = "Q:\\CODES\\0701\\";
    st.ProjectName = "Vastrin";
    st.StudyCode = "0701";
    cx().main();  // the main window is loaded, as after start-up
  }

  // Writes a fixture file, its folder made first (the file layer makes no folders).
  void Write(const std::string& programPath, const std::vector<std::string>& lines) {
    ASSERT_TRUE(files().MakeFolder(programPath.substr(0, programPath.rfind('\\') + 1))) << programPath;
    ASSERT_TRUE(files().WriteLines(programPath, lines)) << programPath;
  }
  std::vector<std::string> Read(const std::string& programPath) {
    auto lines = files().ReadLines(programPath);
    return lines ? *lines : std::vector<std::string>{"<missing>"};
  }
  void Click(const std::string& form, const std::string& control) {
    program->Dispatch(Event{EventKind::Click, form, control});
  }
  // Bottle rows 1..n with sample numbers 01..n, as a filled log has them.
  void FillSamples(int n) {
    for (int r = 1; r <= n; ++r) grid().SetText(r, kSample, (r < 10 ? "0" : "") + std::to_string(r));
  }
};

}  // namespace vont::emptyroot
