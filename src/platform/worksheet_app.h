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
// on the default printer and stored (Excel 97 format) under the output path. Host paths,
// except programPath, the program's own name of the output (for messages).
struct WorksheetJob {
  std::string masterHostPath;
  std::string outputHostPath;  // empty: the worksheet cannot be stored (its folder cannot be written)
  std::string programPath;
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

struct FinishedWorksheet {
  WorksheetJob job;
  WorksheetResult result;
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
// program chl_worksheet.py (run directly with the system's Python, never through a shell).
// With a printer check, the sheet is not sent to the printing system: it is rendered for
// printing into a temporary file and counts as printed when the check says the printer works
// (the headless runner's printer).
class LibreOfficeCalc final : public SpreadsheetApp {
 public:
  explicit LibreOfficeCalc(std::string bridgeScript, std::function<bool()> printerCheck = {})
      : m_bridge(std::move(bridgeScript)), m_printerCheck(std::move(printerCheck)) {}
  WorksheetResult Fill(const WorksheetJob& job) override;

 private:
  std::string m_bridge;
  std::function<bool()> m_printerCheck;
};

// Runs the fills one after the other on a worker thread, so that the window stays responsive
// while the office starts and a second save never starts a second copy that fights the first.
// Finished fills wait in the queue until the front-end takes them on its own thread.
class WorksheetQueue {
 public:
  explicit WorksheetQueue(std::shared_ptr<SpreadsheetApp> app) : m_app(std::move(app)) {}
  ~WorksheetQueue();  // finishes the fills already submitted
  WorksheetQueue(const WorksheetQueue&) = delete;
  WorksheetQueue& operator=(const WorksheetQueue&) = delete;

  // The application of the fills submitted from now on.
  void UseApp(std::shared_ptr<SpreadsheetApp> app);
  void Submit(WorksheetJob job);
  // Waits until every submitted fill has finished.
  void Drain();
  bool Busy() const;
  // The fills finished since the last call, in the order they were submitted.
  std::vector<FinishedWorksheet> TakeFinished();

 private:
  struct Pending {
    WorksheetJob job;
    std::shared_ptr<SpreadsheetApp> app;
  };
  void Work();
  mutable std::mutex m_mutex;
  std::condition_variable m_changed;
  std::shared_ptr<SpreadsheetApp> m_app;
  std::deque<Pending> m_jobs;
  std::vector<FinishedWorksheet> m_finished;
  bool m_running = false;  // a fill is in progress
  bool m_stop = false;
  std::thread m_worker;
};

}  // namespace vont
