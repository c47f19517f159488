// The settings editor as a sysop runs it: in a real terminal (a tmux pane), typing keys and
// reading the screen; and refused where there is no terminal.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/program_runner.h"
#include "tests/support/temp_dir.h"

namespace zorv {
namespace {

using testing::ReadFile;
using testing::WriteFile;
namespace fs = std::filesystem;

constexpr auto kScreenTimeout = std::chrono::seconds(15);
constexpr auto kPollInterval = std::chrono::milliseconds(50);

struct CommandResult {
  int status = -1;
  std::string out;
};

// Runs a program found on the PATH with its output captured; no shell is involved.
CommandResult RunCommand(const std::vector<std::string>& args) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(pipe_fds[1], 1);
    ::dup2(pipe_fds[1], 2);
    ::close(pipe_fds[0]);
    ::close(pipe_fds[1]);
    ::unsetenv("TMUX");  // a test run from inside tmux must not reach that server
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipe_fds[1]);
  CommandResult result;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0) result.out.append(buffer, n);
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// A private tmux server whose socket and configuration lie in the test's folder. The editor runs
// in its one pane under a shell that then shows its exit code and stays, keeping the last screen
// (tmux clears the pane of a program that has ended, and does not always know its exit code).
// The program's path is an argument of the shell, never part of its script.
constexpr const char* kPaneScript =
    "[ -n \"$1\" ] && export TERM=\"$1\"; \"$0\"; echo \"exit code $?\"; sleep 600";

class TmuxPane {
 public:
  // The pane's terminal type is tmux's own unless `term` names another.
  TmuxPane(const testing::TempDir& dir, int width, int height, const std::string& term = "")
      : socket_(dir.File("tmux.sock")), config_(dir.File("tmux.conf")) {
    WriteFile(config_, "set -g status off\n");
    std::vector<std::string> args = {"new-session", "-d", "-s", "editor"};
    args.insert(args.end(), {"-x", std::to_string(width), "-y", std::to_string(height)});
    args.insert(args.end(), {"-c", dir.path().string(), "-e", "LC_ALL=C.UTF-8"});
    args.insert(args.end(), {"sh", "-c", kPaneScript, testing::BuiltProgram("zorvcfg"), term});
    started_ = Tmux(args).status == 0;
  }
  ~TmuxPane() { Tmux({"kill-server"}); }

  bool started() const { return started_; }
  std::string Screen() const { return Tmux({"capture-pane", "-p", "-J", "-t", "editor"}).out; }
  void Keys(std::vector<std::string> keys) const {
    keys.insert(keys.begin(), {"send-keys", "-t", "editor"});
    Tmux(keys);
  }
  void Type(const std::string& text) const { Tmux({"send-keys", "-t", "editor", "-l", text}); }

  // Polls the screen until the condition holds; false after the timeout.
  bool WaitFor(const std::function<bool(const std::string&)>& condition) const {
    const auto end = std::chrono::steady_clock::now() + kScreenTimeout;
    while (std::chrono::steady_clock::now() < end) {
      if (condition(Screen())) return true;
      std::this_thread::sleep_for(kPollInterval);
    }
    return false;
  }
  bool WaitForText(const std::string& text) const {
    return WaitFor([&](const std::string& s) { return s.find(text) != std::string::npos; });
  }
  bool WaitForNoText(const std::string& text) const {
    return WaitFor([&](const std::string& s) { return s.find(text) == std::string::npos; });
  }

 private:
  CommandResult Tmux(std::vector<std::string> args) const {
    args.insert(args.begin(), {"tmux", "-S", socket_, "-f", config_});
    return RunCommand(args);
  }

  std::string socket_;
  std::string config_;
  bool started_ = false;
};

bool HaveTmux() { return RunCommand({"tmux", "-V"}).status == 0; }

class ZorvcfgTest : public ::testing::Test {
 protected:
  std::string Ini() const { return dir_.File("ZORVASHI.INI"); }
  testing::TempDir dir_;
};

TEST_F(ZorvcfgTest, EditsAndSavesInARealTerminal) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  const std::string old_settings =
      "[GLOBAL]\r\nPathToTW=/old/Path\r\n[MISCELLANEOUS]\r\nKillMessages=Y\r\n";
  WriteFile(Ini(), old_settings);
  TmuxPane pane(dir_, 80, 25);
  ASSERT_TRUE(pane.started());
  ASSERT_TRUE(pane.WaitForText("CONFIGURATION MENU")) << pane.Screen();
  EXPECT_NE(pane.Screen().find("ZOV ARUVUZADAZO CONFIGURATION UTILITY"), std::string::npos);

  pane.Keys({"Enter"});
  ASSERT_TRUE(pane.WaitForText("[GLOBAL SETTINGS]")) << pane.Screen();
  EXPECT_NE(pane.Screen().find("/old/Path"), std::string::npos);
  pane.Type("/srv/Games/TW2002");
  ASSERT_TRUE(pane.WaitForText("/srv/Games/TW2002")) << pane.Screen();
  pane.Keys({"Escape"});
  ASSERT_TRUE(pane.WaitForNoText("[GLOBAL SETTINGS]")) << pane.Screen();

  pane.Keys({"Up", "Up", "Up", "Up", "Enter"});  // Miscellaneous Settings
  ASSERT_TRUE(pane.WaitForText("[MISCELLANEOUS SETTINGS]")) << pane.Screen();
  pane.Keys({"F2"});
  ASSERT_TRUE(pane.WaitForText(" YES ")) << pane.Screen();
  pane.Keys({"Down", "Enter"});
  ASSERT_TRUE(pane.WaitForNoText(" YES ")) << pane.Screen();
  pane.Keys({"Escape"});
  ASSERT_TRUE(pane.WaitForNoText("[MISCELLANEOUS SETTINGS]")) << pane.Screen();

  pane.Keys({"Down", "Down", "Enter"});  // past Safety Settings to Save Settings & Exit
  ASSERT_TRUE(pane.WaitForText("exit code 0")) << pane.Screen();
  const std::string saved = ReadFile(Ini());
  EXPECT_NE(saved.find("\r\nPathToTW=/srv/Games/TW2002\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\r\nKillMessages=N\r\n"), std::string::npos) << saved;
  EXPECT_EQ(ReadFile(dir_.File("ZORVASHI.000")), old_settings);
}

TEST_F(ZorvcfgTest, ATooSmallTerminalIsRefusedAndTheFileUntouched) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  WriteFile(Ini(), "[GLOBAL]\r\n");
  TmuxPane pane(dir_, 70, 20);
  ASSERT_TRUE(pane.started());
  ASSERT_TRUE(pane.WaitForText("exit code 1")) << pane.Screen();
  EXPECT_NE(pane.Screen().find("needs a terminal of 80 x 25 or more (this one is 70 x 20)."),
            std::string::npos)
      << pane.Screen();
  EXPECT_EQ(ReadFile(Ini()), "[GLOBAL]\r\n");
  EXPECT_FALSE(fs::exists(dir_.File("ZORVASHI.000")));
}

TEST_F(ZorvcfgTest, AnUnknownTerminalTypeIsRefused) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  TmuxPane pane(dir_, 80, 25, "no-such-terminal");
  ASSERT_TRUE(pane.started());
  ASSERT_TRUE(pane.WaitForText("exit code 1")) << pane.Screen();
  EXPECT_NE(pane.Screen().find("cannot use this terminal type"), std::string::npos)
      << pane.Screen();
  EXPECT_FALSE(fs::exists(Ini()));
}

TEST_F(ZorvcfgTest, WithoutATerminalItSaysSoAndWritesNothing) {
  testing::ProgramOptions options;
  options.working_dir = dir_.path().string();
  options.input = "\x1b\x1b\r";
  options.timeout_seconds = 30;
  const testing::ProgramRun run = testing::RunBuiltProgram("zorvcfg", options);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("needs a terminal"), std::string::npos) << run.err;
  EXPECT_TRUE(fs::is_empty(dir_.path()));
}

}  // namespace
}  // namespace zorv
