/*
 * Fills worksheets through an external bridge program and queues those fills on one worker thread.
 * Submit pairs a job with the current application, Work takes the pairs in order and calls Fill
 * without holding the lock, and TakeFinished hands over the results. m_mutex guards the job list,
 * the finished list, the application and both flags; m_changed wakes the worker and Drain.
 * LibreOfficeCalc::Fill exchanges one JSON request and one JSON answer with the bridge.
 */
#include "platform/worksheet_app.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/encoding.h"
#include "platform/process.h"

namespace vont {
namespace {

std::string OfficeBinary() {
  return FindProgram({"soffice", "libreoffice", "/usr/lib/libreoffice/program/soffice",
                      "/opt/libreoffice/program/soffice"});
}

// A fresh name for the rendered print of the headless printer.
std::string PrintFileName() {
  // The process id separates running programs and the counter separates prints within one; it is
  // atomic so that concurrent calls still get different numbers.
  static std::atomic<int> n{0};
  return (std::filesystem::temp_directory_path() /
          ("vont-worksheet-print-" + std::to_string(::getpid()) + "-" + std::to_string(++n) + ".pdf"))
      .string();
}

}  // namespace

WorksheetResult MissingSpreadsheet::Fill(const WorksheetJob&) {
  WorksheetResult r;
  r.error = "no spreadsheet application is installed";
  return r;
}

WorksheetResult LibreOfficeCalc::Fill(const WorksheetJob& job) {
  WorksheetResult r;
  std::error_code ec;
  if (m_bridge.empty() || !std::filesystem::is_regular_file(m_bridge, ec)) {
    r.error = "the worksheet bridge chl_worksheet.py was not found";
    return r;
  }
  // The bridge needs the Python that LibreOffice's UNO module belongs to.
  std::string python = FindProgram({"/usr/bin/python3", "python3"});
  if (python.empty()) {
    r.error = "Python 3, which drives LibreOffice Calc, is not installed";
    return r;
  }
  if (OfficeBinary().empty()) {
    r.error = "LibreOffice Calc is not installed";
    return r;
  }
  // A missing master is known before the office is started.
  if (!std::filesystem::is_regular_file(job.masterHostPath, ec)) {
    r.appPresent = true;
    r.error = "the file does not exist";
    return r;
  }
  nlohmann::json cells = nlohmann::json::object();
  // JSON text must be UTF-8: dump() throws on invalid bytes, so the Cp1252 text is converted
  // first.
  for (const auto& [name, text] : job.cells) cells[name] = Cp1252ToUtf8(text);
  bool print = job.print;
  bool printerFails = false;
  std::string printFile;
  // Without a check the job's own print wish goes out unchanged. A failed check turns printing off
  // but still has the sheet filled and stored; a passed one adds a file to print into.
  if (print && m_printerCheck) {
    printerFails = !m_printerCheck();
    if (printerFails) print = false;
    else printFile = PrintFileName();
  }
  nlohmann::json request{{"master", job.masterHostPath}, {"output", job.outputHostPath}, {"cells", cells},
                         {"header", Cp1252ToUtf8(job.header)}, {"footer", Cp1252ToUtf8(job.footer)},
                         {"print", print}};
  if (!printFile.empty()) request["print_file"] = printFile;
  ProcessResult p = RunProcess({python, m_bridge}, request.dump());
  if (!printFile.empty()) std::filesystem::remove(printFile, ec);
  if (!p.started) {
    r.error = "the worksheet bridge " + m_bridge + " could not be started";
    return r;
  }
  auto answer = nlohmann::json::parse(p.output, nullptr, false);
  if (answer.is_discarded() || !answer.is_object()) {
    r.error = "LibreOffice Calc gave no answer";
    return r;
  }
  r.opened = answer.value("opened", false);
  r.printed = answer.value("printed", false);
  r.stored = answer.value("stored", false);
  r.error = Utf8ToCp1252(answer.value("error", std::string()));
  // An unopened workbook counts as a missing application only when the error text contains "not
  // installed", so that wording matters.
  r.appPresent = r.opened || r.error.find("not installed") == std::string::npos;
  if (printerFails && r.opened) r.error = "printing failed: no printer is available";
  return r;
}

WorksheetQueue::~WorksheetQueue() {
  {
    // The lock is released before the join, because Work needs the mutex to finish the remaining
    // jobs.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop = true;
  }
  m_changed.notify_all();
  if (m_worker.joinable()) m_worker.join();
}

void WorksheetQueue::UseApp(std::shared_ptr<SpreadsheetApp> app) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_app = std::move(app);
}

void WorksheetQueue::Submit(WorksheetJob job) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // The application is stored with the job, so a later UseApp does not affect fills already
  // waiting.
  m_jobs.push_back({std::move(job), m_app});
  if (!m_worker.joinable()) m_worker = std::thread([this] { Work(); });
  m_changed.notify_all();
}

void WorksheetQueue::Drain() {
  std::unique_lock<std::mutex> lock(m_mutex);
  // Work removes a job before running it, so an empty list alone does not mean that the last fill
  // is done.
  m_changed.wait(lock, [this] { return m_jobs.empty() && !m_running; });
}

bool WorksheetQueue::Busy() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_running || !m_jobs.empty();
}

std::vector<FinishedWorksheet> WorksheetQueue::TakeFinished() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return std::exchange(m_finished, {});
}

void WorksheetQueue::Work() {
  std::unique_lock<std::mutex> lock(m_mutex);
  for (;;) {
    // Fills already submitted are finished even when the queue is closing: a vial sheet is not dropped.
    m_changed.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
    if (m_jobs.empty()) return;
    Pending next = std::move(m_jobs.front());
    m_jobs.pop_front();
    m_running = true;
    // Fill can take long; with the mutex free, Submit, Busy and TakeFinished go on meanwhile.
    lock.unlock();
    WorksheetResult result = next.app ? next.app->Fill(next.job) : MissingSpreadsheet().Fill(next.job);
    lock.lock();
    // The result is added and the flag cleared under one lock, so when Drain returns the result is
    // ready to take.
    m_finished.push_back({std::move(next.job), std::move(result)});
    m_running = false;
    m_changed.notify_all();
  }
}

}  // namespace vont
