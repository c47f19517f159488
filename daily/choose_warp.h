#ifndef ZORV_DAILY_CHOOSE_WARP_H_
#define ZORV_DAILY_CHOOSE_WARP_H_

// Where a hunting faction ship goes next: an unvisited neighbour when one is drawn, otherwise a
// jump to a random sector of the universe. With AllowFedSpace off it keeps out of FedSpace and
// the space lanes.

#include <cstdint>

#include "core/hostdata/sector_record.h"

namespace zorv::daily {

struct DailyRun;
struct PlayerInPlay;

// Draws at the sector's own warps before the ship jumps.
inline constexpr int kWarpDraws = 50;
// Draws of a jump before the ship gives up and stays: a universe may hold no sector that it may
// enter (every one FedSpace or a lane, with AllowFedSpace off), and then no draw ever succeeds.
// Where a quarter of the sectors may be entered, 1000 draws all fail once in 10^124.
inline constexpr int kJumpDraws = 1000;

// The turns a warp costs a ship of the class; 0 for a number that is no class of the game.
int TurnsPerWarp(int ship_class);

// Whether a random move may end in the sector: always with AllowFedSpace on, otherwise only
// outside FedSpace and off the space lanes.
bool MayEnter(const DailyRun& run, uint16_t sector);

// The target of a random warp of the player from `here`, the sector he stands in. A sector with a
// single warp gives it at once, whatever it is; otherwise a drawn slot's warp is refused when he
// has visited it or may not enter it. After kWarpDraws the ship jumps; 0 when kJumpDraws bring no
// sector that it may enter, and the ship stays. Warps above MaxSectors are empty slots.
uint16_t ChooseWarp(DailyRun& run, const PlayerInPlay& player, const SectorRecord& here);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_CHOOSE_WARP_H_
