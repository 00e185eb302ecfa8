/*
 * Finds a program and runs it to its end, feeding its standard input and collecting its standard
 * output. FindProgram turns a name into an executable path, RunProcess resolves argv[0] through
 * it, and one poll loop then serves both pipes until the output closes. A failure before the
 * program runs returns the default result, with started false and exitCode -1.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace vont {
namespace {

// stat follows links, so a link to a program counts; a directory is refused although its execute
// bit may be set.
bool IsExecutable(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

// Candidate order outranks PATH order: a name is tried in every PATH folder before the next
// candidate is looked at.
std::string FindProgram(const std::vector<std::string>& candidates) {
  const char* pathEnv = std::getenv("PATH");
  std::string path = pathEnv ? pathEnv : "/usr/bin:/bin";
  for (const auto& c : candidates) {
    if (c.empty()) continue;
    if (c.find('/') != std::string::npos) {
      if (IsExecutable(c)) return c;
      continue;
    }
    std::size_t start = 0;
    // With PATH "/bin", end becomes 4 and start 5, which passes size() and ends the loop.
    while (start <= path.size()) {
      std::size_t end = path.find(':', start);
      if (end == std::string::npos) end = path.size();
      std::string dir = path.substr(start, end - start);
      if (!dir.empty() && IsExecutable(dir + "/" + c)) return dir + "/" + c;
      start = end + 1;
    }
  }
  return {};
}

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& input) {
  ProcessResult result;
  if (argv.empty()) return result;
  std::string program = FindProgram({argv[0]});
  if (program.empty()) return result;

  int in[2], out[2];
  // Close-on-exec keeps the child from inheriting the write end of its own input, which would hide
  // the end of that input from it; the dup2 copies at 0 and 1 stay open.
  if (::pipe2(in, O_CLOEXEC) != 0) return result;
  if (::pipe2(out, O_CLOEXEC) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // The child sees the resolved path as its own name; the pointers borrow from argv and program,
  // which outlive the spawn call.
  args[0] = const_cast<char*>(program.c_str());
  args.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  if (rc != 0) {
    ::close(in[1]);
    ::close(out[0]);
    return result;
  }
  result.started = true;

  // Feed the input and read the output together, so neither pipe can fill up and stall.
  std::size_t written = 0;
  bool inOpen = true;
  if (input.empty()) {
    ::close(in[1]);
    inOpen = false;
  }
  // A program that ends without reading all its input must not end this one.
  ::signal(SIGPIPE, SIG_IGN);
  char buf[4096];
  bool outOpen = true;
  while (outOpen) {
    pollfd fds[2];
    int n = 0;
    fds[n++] = pollfd{out[0], POLLIN, 0};
    if (inOpen) fds[n++] = pollfd{in[1], POLLOUT, 0};
    if (::poll(fds, nfds_t(n), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (inOpen && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t w = ::write(in[1], input.data() + written, input.size() - written);
      if (w > 0) written += std::size_t(w);
      if (w < 0 || written >= input.size()) {
        ::close(in[1]);
        inOpen = false;
      }
    }
    // A hangup is read as well: bytes left in the pipe come first, then a read of 0 ends the loop.
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      ssize_t r = ::read(out[0], buf, sizeof buf);
      if (r > 0) result.output.append(buf, std::size_t(r));
      else if (r == 0 || errno != EINTR) outOpen = false;
    }
  }
  if (inOpen) ::close(in[1]);
  ::close(out[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace vont
