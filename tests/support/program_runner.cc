/*
 * Runs a built program as a child process joined to the test by three pipes, and collects what it
 * prints. The child gets a copy of the test's environment without TERM plus the extra variables,
 * the working folder and the arguments. The parent writes all the input at once and closes the
 * pipe, then polls standard output and error until both reach end of file or the deadline passes,
 * killing the child at the deadline. An exit code is kept only when the child ended by itself
 * before the deadline.
 */
#include "tests/support/program_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace zorv::testing {
namespace {

// Entries go through a map, so a later entry or an extra one replaces an earlier value of the same
// key, and the result comes out sorted by key. An entry without '=' is dropped.
std::vector<std::string> Environment(const std::map<std::string, std::string>& extra) {
  std::map<std::string, std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const auto eq = entry.find('=');
    if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  // Plain output, the way a nightly event sees it.
  env.erase("TERM");
  for (const auto& [key, value] : extra) env[key] = value;
  std::vector<std::string> result;
  for (const auto& [key, value] : env) result.push_back(key + "=" + value);
  return result;
}

// Runs only in the forked child. _exit skips the parent's exit handlers and buffered output, which
// the child shares. Code 126 means chdir failed; code 127 means execve returned, which it does
// only on failure.
[[noreturn]] void ExecChild(const std::string& path, const ProgramOptions& options, int in_fd,
                            int out_fd, int err_fd) {
  dup2(in_fd, 0);
  dup2(out_fd, 1);
  dup2(err_fd, 2);
  if (!options.working_dir.empty() && chdir(options.working_dir.c_str()) != 0) _exit(126);
  std::vector<std::string> env = Environment(options.env);
  std::vector<char*> envp;
  // These pointers point into env's strings, so env must outlive the execve call.
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = options.args;
  args.insert(args.begin(), path);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  execve(path.c_str(), argv.data(), envp.data());
  _exit(127);
}

}  // namespace

// For example, "a\n\nb\n" gives {"a", "", "b"}: a final newline adds no empty line, and an empty
// output gives no lines.
std::vector<std::string> ProgramRun::Lines() const {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < out.size()) {
    const auto end = out.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(out.substr(start));
      break;
    }
    lines.push_back(out.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Without ZORV_BIN_DIR the bare name is used, and execve resolves it against the current folder,
// not PATH.
std::string BuiltProgram(const std::string& name) {
#ifdef ZORV_BIN_DIR
  return std::string(ZORV_BIN_DIR) + "/" + name;
#else
  return name;
#endif
}

ProgramRun RunBuiltProgram(const std::string& name, const ProgramOptions& options) {
  int in[2], out[2], err[2];
  if (pipe(in) || pipe(out) || pipe(err)) throw std::runtime_error("pipe failed");
  const std::string path = BuiltProgram(name);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    close(in[1]);
    close(out[0]);
    close(err[0]);
    ExecChild(path, options, in[0], out[1], err[1]);
  }
  // Unless the parent closes its copies of the write ends, its reads would never see end of file.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  // Without this, writing input to a child that has already exited would kill the test process.
  // The setting stays for the rest of the process.
  signal(SIGPIPE, SIG_IGN);
  if (!options.input.empty()) {
    [[maybe_unused]] ssize_t n = write(in[1], options.input.data(), options.input.size());
  }
  // Closing the pipe gives the child end of file after the input.
  close(in[1]);

  ProgramRun run;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(options.timeout_seconds);
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  int open_pipes = 2;
  char buffer[65536];
  while (open_pipes > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      run.timed_out = true;
      kill(pid, SIGKILL);
      break;
    }
    // A timeout or an interrupted poll just loops back to the deadline check.
    if (poll(fds, 2, static_cast<int>(left.count())) <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      // POLLHUP counts too, so the final read that returns 0 is still made after the child closes
      // its end.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n <= 0) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_pipes;
        continue;
      }
      (i == 0 ? run.out : run.err).append(buffer, static_cast<std::size_t>(n));
    }
  }
  for (auto& f : fds) {
    if (f.fd >= 0) close(f.fd);
  }
  int status = 0;
  // Also reaps a child that was killed at the deadline.
  waitpid(pid, &status, 0);
  if (WIFEXITED(status) && !run.timed_out) run.exit_code = WEXITSTATUS(status);
  return run;
}

}  // namespace zorv::testing
