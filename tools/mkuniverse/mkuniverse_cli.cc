/*
 * Turns the mkuniverse arguments into UniverseOptions and a target folder, then builds and writes
 * the universe and maps each outcome to an exit code. ParseMkuniverseArgs makes one pass over the
 * arguments. It sends each switch and its value through SetOption and keeps the single bare word
 * as the folder. RunMkuniverse then calls BuildUniverse, WriteUniverse and UniverseSummary in that
 * order, so nothing is written unless the options built a universe. Bad arguments and
 * UniverseOptionsError both print the usage and give kUsage, while UniverseWriteError gives
 * kWriteFailure.
 */
#include "tools/mkuniverse/mkuniverse_cli.h"

#include <charconv>
#include <ostream>

#include "tools/universe/universe.h"

namespace zorv {
namespace {

constexpr const char* kUsage =
    "usage: mkuniverse [--seed N] [--sectors N] [--users N] [--ships N] [--planets N]\n"
    "                  [--ports N] [--players N] [--corps N] DIR\n"
    "Writes a TradeWars 2002 v2 data directory into DIR (created when missing). The same\n"
    "options give the same bytes; counts left out follow from the number of sectors.\n";

// Succeeds only when from_chars consumes the whole text. "12x" stops at the x and fails, and text
// out of range for the type gives an error code.
template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

// Sets the option that the switch names from its value; false with a message otherwise.
bool SetOption(const std::string& name, const std::string& value, UniverseOptions& options,
               std::string& error) {
  if (name == "--seed") {
    if (ParseNumber(value, options.seed)) return true;
    error = "--seed needs a number from 0 to 18446744073709551615, not \"" + value + "\"";
    return false;
  }
  // Counts parse as int, so a negative value such as -3 passes here; this function checks only
  // that the text is a whole number.
  int number = 0;
  std::optional<int>* target = nullptr;
  if (name == "--users") target = &options.users;
  if (name == "--ships") target = &options.ships;
  if (name == "--planets") target = &options.planets;
  if (name == "--ports") target = &options.ports;
  if (name == "--players") target = &options.players;
  if (name == "--corps") target = &options.corporations;
  // --sectors is the one accepted switch with no optional target, so any other name still without
  // a target is unknown.
  if (name != "--sectors" && target == nullptr) {
    error = "unknown option " + name;
    return false;
  }
  if (!ParseNumber(value, number)) {
    error = name + " needs a whole number, not \"" + value + "\"";
    return false;
  }
  if (target) {
    *target = number;
  } else {
    options.sectors = number;
  }
  return true;
}

}  // namespace

ParsedMkuniverseArgs ParseMkuniverseArgs(const std::vector<std::string>& args) {
  MkuniverseArgs parsed;
  std::string error;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // --help does not end the loop, so a bad option beside it still fails, and a repeated switch
    // simply overwrites its earlier value.
    if (arg == "-h" || arg == "--help") {
      parsed.help = true;
    } else if (arg.rfind("--", 0) == 0) {
      // For "--ports=40" the name is "--ports" and the value "40". Without '=' the whole argument
      // is the name and the next argument becomes its value, even when that argument also starts
      // with --.
      const std::size_t equals = arg.find('=');
      std::string name = arg.substr(0, equals);
      std::string value;
      if (equals != std::string::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        return {std::nullopt, name + " needs a value"};
      }
      if (!SetOption(name, value, parsed.options, error)) return {std::nullopt, error};
    } else if (parsed.dir.empty()) {
      parsed.dir = arg;
    } else {
      return {std::nullopt, "one folder only, not \"" + parsed.dir + "\" and \"" + arg + "\""};
    }
  }
  // A folder may be left out only when help was asked for.
  if (parsed.dir.empty() && !parsed.help) return {std::nullopt, "no folder given"};
  return {parsed, ""};
}

int RunMkuniverse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ParsedMkuniverseArgs parsed = ParseMkuniverseArgs(args);
  if (!parsed.args) {
    err << "mkuniverse: " << parsed.error << "\n" << kUsage;
    return mkuniverse_exit::kUsage;
  }
  if (parsed.args->help) {
    out << kUsage;
    return mkuniverse_exit::kOk;
  }
  try {
    const Universe universe = BuildUniverse(parsed.args->options);
    WriteUniverse(universe, parsed.args->dir);
    out << "mkuniverse: " << parsed.args->dir << ": " << UniverseSummary(universe) << " (seed "
        << parsed.args->options.seed << ")\n";
    return mkuniverse_exit::kOk;
  } catch (const UniverseOptionsError& e) {
    err << "mkuniverse: " << e.what() << "\n" << kUsage;
    return mkuniverse_exit::kUsage;
  } catch (const UniverseWriteError& e) {
    err << "mkuniverse: " << e.what() << "\n";
    return mkuniverse_exit::kWriteFailure;
  }
}

}  // namespace zorv
