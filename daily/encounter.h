#ifndef ZORV_DAILY_ENCOUNTER_H_
#define ZORV_DAILY_ENCOUNTER_H_

#include <cstdint>

namespace zorv::daily {

struct DailyRun;
struct PlayerInPlay;
class ToneDevice;

// Everything that happens to the player's ship in the sector it just reached: the sector's
// dangers, then his attacks on ships, the port and planets, then his drop of fighters and
// mines. Called after every warp; ends at once when the ship is lost.
void Encounter(DailyRun& run, PlayerInPlay& player, uint16_t sector);
// The same, sounding its blows on the given tone device (the one above is silent).
void Encounter(DailyRun& run, PlayerInPlay& player, uint16_t sector, ToneDevice& tone);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_ENCOUNTER_H_
