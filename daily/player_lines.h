#ifndef ZORV_DAILY_PLAYER_LINES_H_
#define ZORV_DAILY_PLAYER_LINES_H_

// The pieces of the report lines about a faction player's day: green words and markers, his name
// in light cyan, numbers in yellow, the turns left after a warp in light blue, losses in light
// red. Each piece ends by going back to green, so that a line reads as its words.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/hostdata/user_record.h"

namespace zorv::daily::player_line {

// The marker at a level of detail, in green: "» ", "  » ", "    » ".
std::string Start(int level = 0);
// The player's name without its trailing spaces.
std::string Name(const UserRecord& user);
std::string Number(int64_t value);
std::string TurnsLeft(int64_t turns);
std::string Loss(std::string_view word);

}  // namespace zorv::daily::player_line

#endif  // ZORV_DAILY_PLAYER_LINES_H_
