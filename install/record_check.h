#ifndef ZORV_INSTALL_RECORD_CHECK_H_
#define ZORV_INSTALL_RECORD_CHECK_H_

// Before anything is written, the game's files must have room for the faction: three planets,
// a user for each faction player, five ships and one corporation.

#include <cstdint>
#include <string>

namespace zorv {
class HostFiles;
class Reporter;
struct ModuleSettings;
}  // namespace zorv

namespace zorv::install {

inline constexpr int32_t kPlanetsRequired = 3;
inline constexpr int32_t kShipsRequired = 5;
inline constexpr int32_t kCorporationsRequired = 1;

// The shortage line: label, count, " available, ", required, " required.", both numbers in two
// columns.
std::string ShortageLine(const std::string& label, int32_t available, int32_t required);

// Counts the free records in the order planets, users, ships, corporations and reports the first
// shortage; true when there is none. A file shorter than the configuration says stops the
// program with the file's exit code, before anything is written.
bool CheckSufficientRecords(HostFiles& files, Reporter& out, const ModuleSettings& settings);

}  // namespace zorv::install

#endif  // ZORV_INSTALL_RECORD_CHECK_H_
