#ifndef ZORV_TESTS_FAULT_FAULT_LOOP_H_
#define ZORV_TESTS_FAULT_FAULT_LOOP_H_

// A program run once for each fault: the game and the module's folder are made once (the
// "pristine" copies), counted with no fault, and for every N copied afresh, run with the N-th
// read or write of a game file failing, checked, and then run on as a sysop would go on.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/fault/fault_run.h"
#include "tests/support/program_runner.h"
#include "tests/support/settings_file.h"
#include "tests/support/temp_dir.h"
#include "tools/universe/universe.h"

namespace zorv::testing {

class FaultLoopTest : public ::testing::Test {
 protected:
  FaultLoopTest() {
    for (const char* dir : {"game", "run", "pristine"}) {
      std::filesystem::create_directories(tmp_.path() / dir);
    }
  }

  // Where the programs work; the settings name this game folder.
  std::string GameDir() const { return (tmp_.path() / "game").string() + "/"; }
  std::string RunDir() const { return (tmp_.path() / "run").string(); }
  std::string RunFile(const std::string& name) const { return RunDir() + "/" + name; }
  std::string ReportPath() const { return (tmp_.path() / "fault-report").string(); }

  // The working folders as they are now become the state every faulty run starts from.
  void KeepAsPristine() {
    CopyFolder(GameDir(), Pristine("game"));
    CopyFolder(RunDir(), Pristine("run"));
  }
  void ResetToPristine() {
    CopyFolder(Pristine("game"), GameDir());
    CopyFolder(Pristine("run"), RunDir());
  }

  // A plain run, as the sysop's next one.
  ProgramRun Run(const std::string& program, const std::string& input = {}) {
    ProgramOptions options;
    options.working_dir = RunDir();
    options.input = input;
    options.env["ZORVASHI_SEED"] = "11";
    return RunBuiltProgram(program, options);
  }
  void ExpectRunsOk(const std::string& program, const std::string& input = {}) {
    const ProgramRun run = Run(program, input);
    EXPECT_EQ(run.exit_code, 0) << program << " afterwards\n" << run.out;
  }

  // The reads and writes of game files in a whole run without a fault, which must succeed.
  FaultReport Count(const std::string& program, const std::string& input = {}) {
    ResetToPristine();
    const ProgramRun run =
        RunWithFault(program, RunDir(), GameDir(), FaultPlan{}, ReportPath(), input);
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    return ReadFaultReport(ReportPath());
  }

  // A generated universe of 300 sectors with the faction installed and one day played, as the
  // state a removal or a turn reset starts from.
  void InstallAndPlayADay(uint32_t seed) {
    UniverseOptions options;
    options.seed = seed;
    options.sectors = 300;
    GenerateUniverse(options, GameDir());
    ModuleSettings settings = PlayingSettings(GameDir());
    settings.EnableSound = false;
    settings.TurnsPerDay = 40;
    WriteSettingsFile(RunFile("ZORVASHI.INI"), settings);
    ExpectRunsOk("zorvinst", "45\n");
    ExpectRunsOk("zorvashi");
  }

  // Counts the program's reads and writes (at least min_writes), then fails a spread of its
  // reads, its writes and its writes cut short in turn, with `after` run on each state left.
  void InjectEveryKind(const std::string& program, const std::string& input, long min_writes,
                       const std::function<void()>& after) {
    const FaultReport counted = Count(program, input);
    ASSERT_GT(counted.reads, 0);
    ASSERT_GE(counted.writes, min_writes);
    int injected =
        InjectEach(program, input, FaultOp::kRead, FaultKind::kError, counted.reads, 8, after);
    injected +=
        InjectEach(program, input, FaultOp::kWrite, FaultKind::kError, counted.writes, 12, after);
    injected +=
        InjectEach(program, input, FaultOp::kWrite, FaultKind::kShort, counted.writes, 6, after);
    std::printf("%s: %ld reads, %ld writes of game files; %d faults injected\n", program.c_str(),
                counted.reads, counted.writes, injected);
  }

  // For each sampled N up to count: a fresh copy, the faulty run and its checks, then `after`
  // on the state it left. Returns the number of faults injected.
  int InjectEach(const std::string& program, const std::string& input, FaultOp op, FaultKind kind,
                 long count, long samples, const std::function<void()>& after) {
    int injected = 0;
    for (long n : FaultPoints(count, samples)) {
      SCOPED_TRACE(program + (op == FaultOp::kRead ? " read " : " write ") + std::to_string(n));
      ResetToPristine();
      const ProgramRun run =
          RunWithFault(program, RunDir(), GameDir(), FaultPlan{op, n, kind}, ReportPath(), input);
      const FaultReport report = ReadFaultReport(ReportPath());
      ExpectStoppedCleanly(run, report, RunFile("ZORVASHI.LOG"));
      after();
      ++injected;
      if (::testing::Test::HasFailure()) break;  // one failing N tells enough
    }
    return injected;
  }

 private:
  std::string Pristine(const std::string& name) const {
    return (tmp_.path() / "pristine" / name).string();
  }

  TempDir tmp_;
};

}  // namespace zorv::testing

#endif  // ZORV_TESTS_FAULT_FAULT_LOOP_H_
