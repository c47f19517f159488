#ifndef ZORV_TOOLS_TWDAY_TWDAY_CLI_H_
#define ZORV_TOOLS_TWDAY_TWDAY_CLI_H_

// twday [--days N] DIR: moves the game's day on, as the game's own maintenance does at midnight,
// by adding N (1 when left out) to CurrentDay in DIR's TWCFIG.DAT. The record is rewritten in
// place with one write; nothing else of it changes.

#include <iosfwd>
#include <string>
#include <vector>

namespace zorv {

namespace twday_exit {
inline constexpr int kOk = 0;
inline constexpr int kFileProblem = 1;  // TWCFIG.DAT missing, unreadable or not written
inline constexpr int kUsage = 2;
}  // namespace twday_exit

int RunTwday(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zorv

#endif  // ZORV_TOOLS_TWDAY_TWDAY_CLI_H_
