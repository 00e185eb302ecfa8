#include "platform/worksheet_app.h"

#include <nlohmann/json.hpp>

#include "platform/encoding.h"
#include "platform/process.h"

namespace vont {

WorksheetResult MissingSpreadsheet::Fill(const WorksheetJob&) {
  WorksheetResult r;
  r.error = "no spreadsheet application is installed";
  return r;
}

WorksheetResult LibreOfficeCalc::Fill(const WorksheetJob& job) {
  WorksheetResult r;
  // The bridge needs the Python that LibreOffice's UNO module belongs to.
  std::string python = FindProgram({"/usr/bin/python3", "python3"});
  if (python.empty()) {
    r.error = "Python 3, which drives LibreOffice Calc, is not installed";
    return r;
  }
  nlohmann::json cells = nlohmann::json::object();
  for (const auto& [name, text] : job.cells) cells[name] = Cp1252ToUtf8(text);
  nlohmann::json request{{"master", job.masterHostPath}, {"output", job.outputHostPath}, {"cells", cells},
                         {"header", Cp1252ToUtf8(job.header)}, {"footer", Cp1252ToUtf8(job.footer)},
                         {"print", job.print}};
  ProcessResult p = RunProcess({python, m_bridge}, request.dump());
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
  r.appPresent = r.opened || r.error.find("not installed") == std::string::npos;
  return r;
}

WorksheetQueue::~WorksheetQueue() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop = true;
  }
  m_changed.notify_all();
  if (m_worker.joinable()) m_worker.join();
}

void WorksheetQueue::Submit(WorksheetJob job, Done done) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_jobs.emplace_back(std::move(job), std::move(done));
  if (!m_worker.joinable()) m_worker = std::thread([this] { Work(); });
  m_changed.notify_all();
}

void WorksheetQueue::Drain() {
  std::unique_lock<std::mutex> lock(m_mutex);
  m_changed.wait(lock, [this] { return m_jobs.empty() && !m_running; });
}

bool WorksheetQueue::Busy() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_running || !m_jobs.empty();
}

void WorksheetQueue::Work() {
  std::unique_lock<std::mutex> lock(m_mutex);
  for (;;) {
    // Fills already submitted are finished even when the queue is closing: a vial sheet is not dropped.
    m_changed.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
    if (m_jobs.empty()) return;
    auto [job, done] = std::move(m_jobs.front());
    m_jobs.pop_front();
    m_running = true;
    lock.unlock();
    WorksheetResult result = m_app.Fill(job);
    if (done) done(job, result);
    lock.lock();
    m_running = false;
    m_changed.notify_all();
  }
}

}  // namespace vont
