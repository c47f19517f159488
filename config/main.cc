#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "config/curses_terminal.h"
#include "config/editor_app.h"
#include "core/runtime/exit_codes.h"
#include "core/runtime/program_info.h"

// zorvcfg: the full-screen editor of ZORVASHI.INI in the current folder. The start-up switches
// of the other programs (NOIDLE, K) are accepted and change nothing here; --help and --version
// are answered without a terminal.
int main(int argc, char** argv) {
  if (const auto answer = zorv::AnswerInfoRequest("zorvcfg", argc, argv)) return *answer;
  std::string error;
  int code = zorv::exit_code::kFailure;
  try {
    std::unique_ptr<zorv::config::CursesTerminal> terminal =
        zorv::config::CursesTerminal::Open(&error);
    if (terminal) code = zorv::config::RunEditor(*terminal, std::filesystem::current_path());
  } catch (const std::exception& failure) {
    // Reported once the unwinding has given the terminal back.
    error = std::string("zorvcfg stopped: ") + failure.what();
    code = zorv::exit_code::kFailure;
  }
  if (!error.empty()) std::cerr << error << "\n";
  return code;
}
