#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "state/configuration.h"
#include "state/date_time.h"
#include "state/number.h"
#include "support/station_header.h"
#include "support/test_support.h"

namespace vont::testing {

inline std::string ReadHost(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// One bottle row of the sample log grid, by its columns.
struct Bottle {
  std::string niskin{}, sample{}, depth{}, mrkT{}, mrkS{}, flask{}, o2t{}, salt{}, nuts{}, chl{}, phyto{},
      prodo{}, dic{}, comment{};
  std::string logT{}, logS{}, logChl{};  // CTD log fields 5, 6 and 14 of the row
};

// A program on a copy of the fixture cruise, with the state and windows a station needs.
class OutputsTest : public ::testing::Test, protected CruiseProgram {
 protected:
  void SetUp() override {
    root.CopyFixture("out_cruise");
    clock.Fix(DateTime::FromCivil(2015, 7, 16, 14, 32, 5).seconds);
    Make();
    ProgramState& st = program->state();
    st.ProjectName = "Vastrin";
    st.StudyCode = "0701";
    st.CruiseYYMM = "0701";
    st.DataPath = "Q:\\CODES\\0701\\";
    st.LogsPath = "Q:\\CODES\\0701\\LOGS\\";
    st.ProgPath = "C:\\VONT\\";
    st.O2BoxPath = "";
    // The configuration values as the fixture's configuration file holds them (the chl
    // writer rewrites that file with the next station number).
    std::vector<std::string> values = ReadConfigValues(program->files().ReadLines(kConfigPath).value());
    for (int i = 1; i <= kCfgValues; ++i) st.Holdcfg.Value(i) = values[std::size_t(i - 1)];
    program->cx().main();
  }
  void TearDown() override { program.reset(); }

  // The header boxes of a station of cruise 0701.
  void Header(const std::string& proc, const std::string& line, const std::string& sta,
              const std::string& castType) {
    st().OrderOcc = std::stoi(proc);
    st().OrderOccStr = Format(st().OrderOcc, "000");
    MainForm& m = main();
    PutHeader(m, {.proc = proc, .date = "01-Jan-2007", .time = "04:48:20", .event = "1.044820", .line = line,
                  .station = sta, .castType = castType});
    m.O2Case().text = "3";
    m.SaltCase().text = "07";
  }
  void Fill(int row, const Bottle& b) {
    const std::string cells[18] = {b.niskin, b.sample, b.depth, b.mrkT, b.mrkS, b.flask, b.o2t, b.salt, b.nuts,
                                   b.chl,    b.phyto,  b.prodo, b.dic,  "",     "",      "",      "",    b.comment};
    for (int c = 0; c < 18; ++c) grid().SetText(row, c, cells[c]);
    st().CtdLogTable.Set(row, 5, b.logT);
    st().CtdLogTable.Set(row, 6, b.logS);
    st().CtdLogTable.Set(row, 14, b.logChl);
  }
  std::filesystem::path Host(const std::string& programPath) {
    return program->files().Resolve(programPath);
  }
  std::string File(const std::string& programPath) {
    return program->files().FileExists(programPath) ? ReadHost(Host(programPath)) : std::string("<missing>");
  }
  std::vector<std::string> Lines(const std::string& programPath) {
    return program->files().ReadLines(programPath).value_or(std::vector<std::string>{});
  }
};

}  // namespace vont::testing
