#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vont {

// One fill of the chl worksheet: a copy of the master workbook with these cells set, printed
// on the default printer and stored (Excel 97 format) under the output path. Host paths.
struct WorksheetJob {
  std::string masterHostPath;
  std::string outputHostPath;
  std::vector<std::pair<std::string, std::string>> cells;  // "C3" -> text, in the order they are set
  std::string header;
  std::string footer;
  bool print = true;
};

struct WorksheetResult {
  bool appPresent = false;  // the spreadsheet application could be started
  bool opened = false;      // the master workbook was opened
  bool printed = false;
  bool stored = false;
  std::string error;        // the first step that failed, in words; empty when all went well
};

// The spreadsheet application that fills the worksheet. Fill runs to the end before it returns.
class SpreadsheetApp {
 public:
  virtual ~SpreadsheetApp() = default;
  virtual WorksheetResult Fill(const WorksheetJob& job) = 0;
};

// No spreadsheet application on this computer.
class MissingSpreadsheet final : public SpreadsheetApp {
 public:
  WorksheetResult Fill(const WorksheetJob&) override;
};

// LibreOffice Calc, headless and never shown, driven through its UNO interface by the bridge
// program tools/chl_worksheet.py (run directly with the office's Python, never through a shell).
class LibreOfficeCalc final : public SpreadsheetApp {
 public:
  explicit LibreOfficeCalc(std::string bridgeScript) : m_bridge(std::move(bridgeScript)) {}
  WorksheetResult Fill(const WorksheetJob& job) override;

 private:
  std::string m_bridge;
};

// Runs the fills one after the other on a worker thread, so that the window stays responsive
// while the office starts and a second save never starts a second copy that fights the first.
// Each finished fill is handed to the completion callback on the worker thread; the front-end
// moves it to its own thread.
class WorksheetQueue {
 public:
  using Done = std::function<void(const WorksheetJob&, const WorksheetResult&)>;
  explicit WorksheetQueue(SpreadsheetApp& app) : m_app(app) {}
  ~WorksheetQueue();
  WorksheetQueue(const WorksheetQueue&) = delete;
  WorksheetQueue& operator=(const WorksheetQueue&) = delete;

  void Submit(WorksheetJob job, Done done);
  // Waits until every submitted fill has finished.
  void Drain();
  bool Busy() const;

 private:
  void Work();
  SpreadsheetApp& m_app;
  mutable std::mutex m_mutex;
  std::condition_variable m_changed;
  std::deque<std::pair<WorksheetJob, Done>> m_jobs;
  bool m_running = false;  // a fill is in progress
  bool m_stop = false;
  std::thread m_worker;
};

}  // namespace vont
