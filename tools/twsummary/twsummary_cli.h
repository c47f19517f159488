#ifndef ZORV_TOOLS_TWSUMMARY_TWSUMMARY_CLI_H_
#define ZORV_TOOLS_TWSUMMARY_TWSUMMARY_CLI_H_

// twsummary GAME_DIR MODULE_DIR
//   the faction at the end of the day and what its last logged run did
// twsummary --removed GAME_DIR SAVED_DIR
//   after the uninstaller, with copies of ZORVASHI.UI and ZORVASHI.DAT in SAVED_DIR: the
//   converted sectors' names and the faction's records left; exit 1 when anything is left

#include <iosfwd>
#include <string>
#include <vector>

namespace zorv {

namespace twsummary_exit {
inline constexpr int kOk = 0;
inline constexpr int kProblem = 1;  // a file that cannot be read, or something of the faction left
inline constexpr int kUsage = 2;
}  // namespace twsummary_exit

int RunTwsummary(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zorv

#endif  // ZORV_TOOLS_TWSUMMARY_TWSUMMARY_CLI_H_
