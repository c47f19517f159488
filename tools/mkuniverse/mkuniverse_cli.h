#ifndef ZORV_TOOLS_MKUNIVERSE_MKUNIVERSE_CLI_H_
#define ZORV_TOOLS_MKUNIVERSE_MKUNIVERSE_CLI_H_

// The generator's command line: mkuniverse [--seed N] [--sectors N] [--users N] [--ships N]
// [--planets N] [--ports N] [--players N] [--corps N] DIR

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "tools/universe/universe_options.h"

namespace zorv {

namespace mkuniverse_exit {
inline constexpr int kOk = 0;
inline constexpr int kWriteFailure = 1;
inline constexpr int kUsage = 2;  // bad arguments or options no universe can satisfy
}  // namespace mkuniverse_exit

struct MkuniverseArgs {
  UniverseOptions options;
  std::string dir;
  bool help = false;
};

// The arguments after the program name, or the reason they cannot be used.
struct ParsedMkuniverseArgs {
  std::optional<MkuniverseArgs> args;
  std::string error;
};
ParsedMkuniverseArgs ParseMkuniverseArgs(const std::vector<std::string>& args);

// Runs the generator: the summary line on out, a message on err, and the exit code.
int RunMkuniverse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zorv

#endif  // ZORV_TOOLS_MKUNIVERSE_MKUNIVERSE_CLI_H_
