#ifndef ZORV_DAILY_FACTION_PLAYER_H_
#define ZORV_DAILY_FACTION_PLAYER_H_

// How the daily run keeps a faction player's day counters and turns.

#include <cstdint>

#include "core/faction/faction_player.h"
#include "core/hostdata/user_record.h"

namespace zorv::daily {

// Who is played: IsFactionPlayer of core/faction/faction_player.h, the login's word in capitals.

// A user's turns are a signed 16-bit field: a TurnsPerDay above 32767 gives 32767, never a count
// that would read as negative, that is as no turns at all.
int16_t TurnsForTheDay(uint16_t turns_per_day);

// The first day a player killed today may play again: today plus the death delay, held at 32767,
// the last day the field holds. A wrapped, negative day would end his lock-out at once.
int16_t LockOutDay(int16_t current_day, uint16_t death_delay);

// The turns left after a warp that costs turns_per_warp: never below 0.
int16_t TurnsAfterWarp(int16_t turns, int turns_per_warp);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_FACTION_PLAYER_H_
