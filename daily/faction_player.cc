/*
 * Keeps a faction player's turns and days inside their signed 16-bit fields by widening every sum
 * to 32 bits and clamping it before the cast back.
 */
#include "daily/faction_player.h"

#include <algorithm>
#include <string>

#include "core/faction/faction_data.h"

namespace zorv::daily {
namespace {

constexpr int32_t kLargestDay = INT16_MAX;
constexpr int32_t kMostTurns = INT16_MAX;

}  // namespace

int16_t TurnsForTheDay(uint16_t turns_per_day) {
  return static_cast<int16_t>(std::min<int32_t>(turns_per_day, kMostTurns));
}

// For example, day 32760 with a delay of 30 gives 32790, which is held at 32767.
int16_t LockOutDay(int16_t current_day, uint16_t death_delay) {
  return static_cast<int16_t>(
      std::min<int32_t>(static_cast<int32_t>(current_day) + death_delay, kLargestDay));
}

int16_t TurnsAfterWarp(int16_t turns, int turns_per_warp) {
  // For example, 3 turns with a warp that costs 5 gives 0, not -2.
  return static_cast<int16_t>(std::max<int32_t>(static_cast<int32_t>(turns) - turns_per_warp, 0));
}

}  // namespace zorv::daily
