#ifndef ZORV_TOOLS_TWDUMP_TWDUMP_CLI_H_
#define ZORV_TOOLS_TWDUMP_TWDUMP_CLI_H_

// The record dump's command line: twdump DIR [FILE [RECORD]]

#include <iosfwd>
#include <string>
#include <vector>

namespace zorv {

namespace twdump_exit {
inline constexpr int kOk = 0;
inline constexpr int kFileProblem = 1;  // a missing, unreadable or short file
inline constexpr int kUsage = 2;
}  // namespace twdump_exit

// Prints the records on out and a message on err; returns the exit code.
int RunTwdump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zorv

#endif  // ZORV_TOOLS_TWDUMP_TWDUMP_CLI_H_
