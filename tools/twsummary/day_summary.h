#ifndef ZORV_TOOLS_TWSUMMARY_DAY_SUMMARY_H_
#define ZORV_TOOLS_TWSUMMARY_DAY_SUMMARY_H_

// The faction at the end of a day, as a sysop wants to see it at a glance: its players with
// their sector, turns, ship and state; its planets with their citadels; the size of its
// territory; and what it did in the day's run. Plain UTF-8 lines.

#include <string>
#include <vector>

#include "tools/twsummary/game_snapshot.h"
#include "tools/twsummary/log_events.h"

namespace zorv {

// One faction player's state: "at home", "in space", "out of turns", "no ship", or
// "out of the game for N days".
std::string PlayerState(const UserRecord& user, int home_sector, int16_t current_day);

std::vector<std::string> DaySummary(const GameSnapshot& game, const FactionHome& faction,
                                    const DayEvents& events);

}  // namespace zorv

#endif  // ZORV_TOOLS_TWSUMMARY_DAY_SUMMARY_H_
