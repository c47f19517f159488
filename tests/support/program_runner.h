#ifndef ZORV_TESTS_SUPPORT_PROGRAM_RUNNER_H_
#define ZORV_TESTS_SUPPORT_PROGRAM_RUNNER_H_

// Runs a built program as a separate process, the way cron would: in a given folder, with its
// standard input from a string (not a terminal) and its output captured.

#include <map>
#include <string>
#include <vector>

namespace zorv::testing {

struct ProgramRun {
  int exit_code = -1;  // -1 when it did not end by itself
  std::string out;     // standard output (UTF-8 text lines)
  std::string err;
  bool timed_out = false;
  std::vector<std::string> Lines() const;  // out split at "\n"
};

struct ProgramOptions {
  std::vector<std::string> args;
  std::string working_dir;
  std::string input;
  std::map<std::string, std::string> env;  // added to (or replacing in) the environment
  int timeout_seconds = 120;
};

// The path of a program built by this build (mkuniverse, zorvashi, ...).
std::string BuiltProgram(const std::string& name);

ProgramRun RunBuiltProgram(const std::string& name, const ProgramOptions& options);

}  // namespace zorv::testing

#endif  // ZORV_TESTS_SUPPORT_PROGRAM_RUNNER_H_
