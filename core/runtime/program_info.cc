/*
 * Answers --help and --version for the five programs from a fixed table of names and usage texts.
 * AnswerInfoRequest scans the arguments in order and stops at the first of the two it meets. It
 * prints either the program's usage with a common footer or a one-line version. The argc/argv form
 * drops the program name and writes to standard output, and an empty result tells the caller to go
 * on.
 */
#include "core/runtime/program_info.h"

#include <array>
#include <iostream>

#ifndef ZORV_VERSION
// Builds without ZORV_VERSION defined report this version.
#define ZORV_VERSION "0.0.0"
#endif

namespace zorv {
namespace {

struct ProgramText {
  std::string_view name;
  std::string_view usage;
};

// Looked up by exact program name; any other name gets an empty usage, so --help then prints only
// the footer.
constexpr std::array<ProgramText, 5> kPrograms = {{
    {"zorvinst",
     "usage: zorvinst [-NOIDLE] [-K]\n"
     "Installs the zov Aruvuzadazo faction into the game named by PathToTW in ZORVASHI.INI:\n"
     "carves its territory out of a nebula and creates its corporation, players, ships,\n"
     "planets and defences. Run it in the module's folder. When the navigation data does not\n"
     "exist yet it asks for the maximum course length on standard input (echo 45 | zorvinst).\n"},
    {"zorvashi",
     "usage: zorvashi [-NOIDLE] [-K]\n"
     "Plays one day of the faction on the game's files: upkeep and expansion on a restock day,\n"
     "then each faction player's rounds. Run it in the module's folder after zorvturn, while\n"
     "the game is not running. ZORVASHI_SEED=N repeats a run exactly.\n"},
    {"zorvturn",
     "usage: zorvturn [-NOIDLE] [-K] [@PARAMETER_FILE]\n"
     "Gives the faction's players a new day's turns (TurnsPerDay). Run it in the module's\n"
     "folder before zorvashi, while the game is not running.\n"},
    {"zorvunin",
     "usage: zorvunin [-NOIDLE] [-K] [@PARAMETER_FILE]\n"
     "Removes everything the faction owns from the game and gives the converted sectors their\n"
     "old names back (from ZORVASHI.UI). Run it in the module's folder, while the game is not\n"
     "running.\n"},
    {"zorvcfg",
     "usage: zorvcfg\n"
     "Edits ZORVASHI.INI in the current folder full-screen, in a terminal of at least 80 x 25.\n"},
}};

}  // namespace

std::string_view ProgramVersion() { return ZORV_VERSION; }

std::string_view ProgramUsage(std::string_view program) {
  for (const ProgramText& text : kPrograms) {
    if (text.name == program) return text.usage;
  }
  return {};
}

// The first exact match wins, so "--version --help" prints the version line; partial matches such
// as "--helpme" are ignored.
std::optional<int> AnswerInfoRequest(std::string_view program,
                                     const std::vector<std::string_view>& args, std::ostream& out) {
  for (std::string_view arg : args) {
    if (arg == "--help") {
      out << ProgramUsage(program) << "Options: --help shows this text, --version the version.\n"
          << "See man " << program << " for its files, settings and exit codes.\n";
      return 0;
    }
    if (arg == "--version") {
      out << program << " (ZOV ARUVUZADAZO for TradeWars 2002 v2) " << ProgramVersion() << "\n";
      return 0;
    }
  }
  return std::nullopt;
}

std::optional<int> AnswerInfoRequest(std::string_view program, int argc, char** argv) {
  // argv[0] is the program's own name and is skipped; with argc 0 the range is empty and nothing
  // is answered.
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::optional<int> code = AnswerInfoRequest(program, args, std::cout);
  // The stream is flushed only when an answer was written.
  if (code) std::cout.flush();
  return code;
}

}  // namespace zorv
