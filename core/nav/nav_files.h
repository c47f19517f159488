#ifndef ZORV_CORE_NAV_NAV_FILES_H_
#define ZORV_CORE_NAV_NAV_FILES_H_

// The navigation data files in the module's folder: FEDSPACE.DAT lists the lane sectors,
// 0&9PORTS.DAT the special ports they were computed for, MAXHOPS.DAT the course limit the
// operator gave. Their formats are read by the installed base and never change: code page 437
// text, CR LF line ends, one number a line.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/nav/course.h"

namespace zorv {

class GameConfigRecord;
class SpaceLanes;

inline constexpr std::string_view kLaneFileName = "FEDSPACE.DAT";
inline constexpr std::string_view kPortFileName = "0&9PORTS.DAT";
inline constexpr std::string_view kHopsFileName = "MAXHOPS.DAT";

// The special-port sectors A, B and C of the game configuration, in that order.
using SpecialPortSectors = std::array<uint16_t, 3>;
SpecialPortSectors SpecialPortsOf(const GameConfigRecord& config);

// One sector a line in plain decimal.
std::string LaneFileText(const std::vector<uint16_t>& sectors);
// A, B and C right-aligned in four characters each.
std::string PortFileText(const SpecialPortSectors& ports);
// The limit right-aligned in three characters: " 45".
std::string HopsFileText(int32_t max_course_length);

// Writes a whole file so that it is either complete or not there: 0 or the I/O error number.
int WriteNavFile(const std::string& path, std::string_view text);

// The first line of MAXHOPS.DAT as a course limit; a file that cannot be read gives 255.
int32_t ReadHopsFile(const std::string& path);
// Replaces the lanes with the lines of FEDSPACE.DAT whose value is a sector (1 to 65535); blank
// lines, 0 and text are skipped, read errors end the list. False (and no lane) when the file
// cannot be opened.
bool ReadLaneFile(const std::string& path, SpaceLanes& lanes);
// The three numbers of 0&9PORTS.DAT (0 for a missing line); returns 0 or the error number of the
// failed open.
int ReadPortFile(const std::string& path, std::array<int32_t, 3>& numbers);

}  // namespace zorv

#endif  // ZORV_CORE_NAV_NAV_FILES_H_
