#ifndef ZORV_TESTS_FAULT_FAULT_RUN_H_
#define ZORV_TESTS_FAULT_FAULT_RUN_H_

// Runs a built program with the fault library preloaded (tests/fault/fault_shim.cc), which makes
// the N-th read or write of a game file fail, and reads back what the library saw. A test first
// counts a program's reads and writes, then runs it once for each N (or every k-th: the step
// comes from ZORV_FAULT_STEP, 1 in scripts/faults.sh) and checks that it stopped cleanly.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/runtime/ansi.h"
#include "tests/support/program_runner.h"
#include "tests/support/temp_dir.h"

namespace zorv::testing {

enum class FaultOp { kNone, kRead, kWrite };
enum class FaultKind { kError, kShort };

struct FaultPlan {
  FaultOp op = FaultOp::kNone;
  long at = 0;
  FaultKind kind = FaultKind::kError;
};

struct LaterWrite {
  std::string call;
  std::string path;
  long offset = 0;
};

struct FaultReport {
  long reads = 0;
  long writes = 0;
  bool fired = false;
  std::string call;  // read, pread, write, pwrite
  std::string path;
  long offset = 0;
  long size = 0;
  std::string old_hex;  // "-" for none
  std::vector<LaterWrite> later;

  std::string FileName() const { return std::filesystem::path(path).filename().string(); }
};

inline FaultReport ReadFaultReport(const std::string& path) {
  FaultReport report;
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream words(line);
    std::string what;
    words >> what;
    if (what == "count") {
      words >> report.reads >> report.writes;
    } else if (what == "fault") {
      report.fired = true;
      words >> report.call >> report.path >> report.offset >> report.size >> report.old_hex;
    } else if (what == "later") {
      LaterWrite later;
      words >> later.call >> later.path >> later.offset;
      report.later.push_back(later);
    }
  }
  return report;
}

inline std::string FaultShimPath() {
#ifdef ZORV_FAULT_SHIM
  return ZORV_FAULT_SHIM;
#else
  return "fault_shim.so";
#endif
}

// The step between the faults a run of the tests injects: every N under scripts/faults.sh,
// a spread sample of about `samples` otherwise.
inline long FaultStep(long count, long samples) {
  if (const char* step = std::getenv("ZORV_FAULT_STEP")) return std::max(1L, std::atol(step));
  return std::max(1L, count / samples);
}

// Every step-th N from 1 to count, the last one always among them.
inline std::vector<long> FaultPoints(long count, long samples) {
  std::vector<long> points;
  const long step = FaultStep(count, samples);
  for (long n = 1; n <= count; n += step) points.push_back(n);
  if (!points.empty() && points.back() != count) points.push_back(count);
  return points;
}

// A program run in run_dir on the game in game_dir, with the fault library watching game_dir.
inline ProgramRun RunWithFault(const std::string& program, const std::string& run_dir,
                               const std::string& game_dir, const FaultPlan& plan,
                               const std::string& report_path, const std::string& input = {}) {
  std::filesystem::remove(report_path);
  ProgramOptions options;
  options.working_dir = run_dir;
  options.input = input;
  options.env["ZORVASHI_SEED"] = "11";
  options.env["LD_PRELOAD"] = FaultShimPath();
  // A sanitizer build finds the library ahead of its runtime; that order is intended here.
  const char* asan = std::getenv("ASAN_OPTIONS");
  options.env["ASAN_OPTIONS"] =
      std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "verify_asan_link_order=0";
  options.env["ZORV_FAULT_DIR"] = game_dir;
  options.env["ZORV_FAULT_REPORT"] = report_path;
  if (plan.op != FaultOp::kNone) {
    options.env["ZORV_FAULT_OP"] = plan.op == FaultOp::kRead ? "read" : "write";
    options.env["ZORV_FAULT_AT"] = std::to_string(plan.at);
    options.env["ZORV_FAULT_KIND"] = plan.kind == FaultKind::kShort ? "short" : "error";
  }
  return RunBuiltProgram(program, options);
}

// The exit code of a stop at the failed operation: the copy of the game's files (plain reads)
// stops with 96, the configuration and the journal's lines with 1, a record file with its own.
inline int ExpectedExitCode(const FaultReport& report) {
  if (report.call == "read") return 96;
  const std::string name = report.FileName();
  if (name == "TWCFIG.DAT") return 1;
  if (name == "TWOPENG.DAT") return report.call == "pwrite" ? 1 : 11;
  const std::pair<const char*, int> codes[] = {
      {"TWCORP.DAT", 2}, {"TWSMF.DAT", 4},  {"TWPLAN.DAT", 5}, {"TWPORT.DAT", 6},
      {"TWSECT.DAT", 7}, {"TWSHIP.DAT", 8}, {"TWUSER.DAT", 9},
  };
  for (const auto& [file, code] : codes) {
    if (name == file) return code;
  }
  return -1;
}

inline std::string Hex(const std::string& bytes) {
  std::string hex;
  char two[3];
  for (unsigned char c : bytes) {
    std::snprintf(two, sizeof two, "%02x", c);
    hex += two;
  }
  return hex;
}

// What every stopped run must show: the file's exit code and its report, the log closed with its
// footer, and no game file written after the fault, but for taking back the failed write itself,
// which leaves the record as it was before.
inline void ExpectStoppedCleanly(const ProgramRun& run, const FaultReport& report,
                                 const std::string& log_path) {
  ASSERT_TRUE(report.fired) << run.out;
  SCOPED_TRACE(report.call + " " + report.path + " at " + std::to_string(report.offset));
  EXPECT_EQ(run.exit_code, ExpectedExitCode(report)) << run.out << run.err;
  EXPECT_NE(run.out.find("**ERROR** ["), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(report.FileName()), std::string::npos) << run.out;
  EXPECT_TRUE(run.err.empty()) << run.err;

  // The log opens once the configuration is read: a failure to read that leaves no log, or
  // the last run's.
  const bool log_opened = !(report.FileName() == "TWCFIG.DAT" && report.call == "pread");
  if (log_opened || std::filesystem::exists(log_path)) {
    const std::string log = ReadFile(log_path);
    const std::string footer = DividerLine() + "\r\n";
    ASSERT_GE(log.size(), footer.size());
    EXPECT_EQ(log.substr(log.size() - footer.size()), footer) << log;
  }

  for (const LaterWrite& later : report.later) {
    const bool takes_back =
        later.path == report.path && ((later.call == "pwrite" && later.offset == report.offset) ||
                                      (later.call == "ftruncate" && later.offset <= report.offset));
    EXPECT_TRUE(takes_back) << "written after the fault: " << later.call << " " << later.path
                            << " at " << later.offset;
  }
  if (report.call == "pwrite" || report.call == "write") {
    const std::string now = ReadFile(report.path);
    const std::string range = now.size() > static_cast<std::size_t>(report.offset)
                                  ? now.substr(static_cast<std::size_t>(report.offset),
                                               static_cast<std::size_t>(report.size))
                                  : std::string();
    EXPECT_EQ(range.empty() ? "-" : Hex(range), report.old_hex)
        << "the failed write left the record changed";
  }
}

// A fresh copy of a folder's files (and folders) in place of another's.
inline void CopyFolder(const std::string& from, const std::string& to) {
  std::filesystem::remove_all(to);
  std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

}  // namespace zorv::testing

#endif  // ZORV_TESTS_FAULT_FAULT_RUN_H_
