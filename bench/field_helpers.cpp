// The text helpers that every reader and writer runs once per field of every line.
#include <benchmark/benchmark.h>

#include "state/field_helpers.h"
#include "state/number.h"
#include "state/string_table.h"

namespace {

// Times padding, splitting, number formatting, number reading and time conversion, each in a loop
// of its own on fixed input. The two splitting functions need a prompter, and this one answers at
// once, so no run waits for a person. Results go through DoNotOptimize, which keeps the compiler
// from dropping the work being timed.
class QuietPrompter : public vont::Prompter {
 public:
  vont::Answer Ask(const std::string&, const std::string&, vont::Buttons, vont::Icon) override {
    return vont::Answer::OK;
  }
  std::string OpenFile(const std::string&, const std::string&, const std::string&) override { return {}; }
};

// Blank-padded numbers, a run of empty fields and texts with semicolons, so the splitters meet
// more than plain values.
const std::string kLogLine =
    "01,01,  503.2,  5.12,34.231,123,  4.6,01,01,,,,,,,,,Deep bottle;LEAK,AB;CD,x,y,z,1,2,3,4,5";

void BM_PadField(benchmark::State& state) {
  for (auto _ : state) {
    // Both strings are made anew in each pass because PadField changes them in place; a string
    // kept from the pass before would already be padded. Making them is part of the time.
    std::string s = "PST";
    vont::PadField(s, 12, "R", "S");
    std::string n = "7";
    vont::PadField(n, 3, "L", "0");
    benchmark::DoNotOptimize(s);
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_PadField);

void BM_SplitCsvToRow(benchmark::State& state) {
  QuietPrompter p;
  vont::StringTable table(41, 36);
  for (auto _ : state) {
    table.ClearRow(1);
    vont::SplitCsvToRow(kLogLine, table, 1, p);
    benchmark::DoNotOptimize(table.Get(1, 3));
  }
}
BENCHMARK(BM_SplitCsvToRow);

void BM_SplitFields(benchmark::State& state) {
  QuietPrompter p;
  // Kept outside the loop, so that storage the vector already holds can serve the next pass.
  std::vector<std::string> fields;
  for (auto _ : state) {
    vont::SplitFields(kLogLine, fields, ',', 35, p);
    benchmark::DoNotOptimize(fields.data());
  }
}
BENCHMARK(BM_SplitFields);

void BM_Format(benchmark::State& state) {
  double v = 503.25;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vont::Format(v, "##0.0"));
    benchmark::DoNotOptimize(vont::Format(v / 100, "00.000"));
    benchmark::DoNotOptimize(vont::Format(v, "000"));
  }
}
BENCHMARK(BM_Format);

void BM_Val(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(vont::Val("  503.2 m"));
}
BENCHMARK(BM_Val);

void BM_PstToUtcStamp(benchmark::State& state) {
  // UTC is eight hours ahead of PST, so 16:59:40 on 5 July becomes 00:59:40 on 6 July and the date
  // has to change too.
  vont::DateTime t = vont::DateTime::FromCivil(2007, 7, 5, 16, 59, 40);
  std::string stamp;
  int minute = 0;
  for (auto _ : state) {
    vont::PstToUtcStamp(t, stamp, minute, "");
    benchmark::DoNotOptimize(stamp);
  }
}
BENCHMARK(BM_PstToUtcStamp);

}  // namespace
