// The programs as a sysop installs them: cmake --install into a prefix puts the five programs in
// bin/ and their manual pages in share/man/man1/; every program answers --help and --version
// without touching a file; every page renders without a warning.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/runtime/program_info.h"
#include "tests/support/program_runner.h"
#include "tests/support/temp_dir.h"

namespace zorv {
namespace {

namespace fs = std::filesystem;
using testing::ProgramOptions;
using testing::ProgramRun;
using testing::ReadFile;
using testing::TempDir;

const char* const kPrograms[] = {"zorvinst", "zorvashi", "zorvturn", "zorvunin", "zorvcfg"};

// A shell command's exit code, its output and errors kept in files of the folder.
int Shell(const TempDir& temp, const std::string& command, std::string* err = nullptr) {
  const std::string err_file = temp.File("shell.err");
  const int status =
      std::system((command + " > '" + temp.File("shell.out") + "' 2> '" + err_file + "'").c_str());
  if (err) *err = ReadFile(err_file);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ProgramsAnswerTest, HelpAndVersionTouchNoFile) {
  for (const char* program : kPrograms) {
    SCOPED_TRACE(program);
    TempDir temp;
    ProgramOptions options;
    options.working_dir = temp.path().string();
    options.args = {"-NOIDLE", "--help"};
    const ProgramRun help = testing::RunBuiltProgram(program, options);
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_EQ(help.out.rfind(std::string("usage: ") + program, 0), 0u) << help.out;
    options.args = {"--version"};
    const ProgramRun version = testing::RunBuiltProgram(program, options);
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_EQ(version.out.rfind(std::string(program) + " (ZOV ARUVUZADAZO", 0), 0u) << version.out;
    EXPECT_TRUE(fs::is_empty(temp.path())) << "a file was written";
  }
}

TEST(InstallPrefixTest, ProgramsAndPagesLandInThePrefix) {
  TempDir temp;
  const fs::path build = fs::path(testing::BuiltProgram("zorvashi")).parent_path();
  const fs::path prefix = temp.path() / "prefix";
  std::string err;
  ASSERT_EQ(
      Shell(temp, "cmake --install '" + build.string() + "' --prefix '" + prefix.string() + "'",
            &err),
      0)
      << err;
  for (const char* program : kPrograms) {
    EXPECT_TRUE(fs::exists(prefix / "bin" / program)) << program;
    EXPECT_TRUE(fs::exists(prefix / "share/man/man1" / (std::string(program) + ".1"))) << program;
  }
  EXPECT_FALSE(fs::exists(prefix / "bin/mkuniverse"));

  const fs::path installed = prefix / "bin/zorvturn";
  ASSERT_EQ(Shell(temp, "cd '" + temp.path().string() + "' && '" + installed.string() + "' --help"),
            0);
  EXPECT_EQ(ReadFile(temp.File("shell.out")).rfind("usage: zorvturn", 0), 0u);

  if (Shell(temp, "command -v man") != 0) GTEST_SKIP() << "man is not installed";
  for (const char* program : kPrograms) {
    SCOPED_TRACE(program);
    const fs::path page = prefix / "share/man/man1" / (std::string(program) + ".1");
    ASSERT_EQ(
        Shell(temp, "LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l '" + page.string() + "'",
              &err),
        0);
    EXPECT_EQ(err, "");
    // The page names the version the program answers with.
    EXPECT_NE(ReadFile(page.string())
                  .find("\"" + std::string(program) + " " + std::string(ProgramVersion()) + "\""),
              std::string::npos);
    EXPECT_NE(ReadFile(temp.File("shell.out")).find("EXIT STATUS"), std::string::npos);
  }
}

}  // namespace
}  // namespace zorv
