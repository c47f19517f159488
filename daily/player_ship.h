#ifndef ZORV_DAILY_PLAYER_SHIP_H_
#define ZORV_DAILY_PLAYER_SHIP_H_

// A faction player's ship at the start of his day: the ship he flies, an escape pod that
// destroys itself, or a new ship in place of one that is gone.

namespace zorv::daily {

struct DailyRun;
struct PlayerInPlay;

enum class ShipAtStart {
  kUsable,          // he plays his rounds with it
  kNew,             // built today in the home sector; he plays his rounds with it
  kSelfDestructed,  // his escape pod destroyed itself; his day is over
  kSitsOut,         // no ship to be had today; nothing was written
};

// Reads his ship into the working ship record and sees to it. Ship number 0 and numbers beyond
// MaxShips name no ship and are not read (record 0 holds none); a sector beyond MaxSectors, his
// own or his ship's, is no sector, like 0.
ShipAtStart PrepareShip(DailyRun& run, PlayerInPlay& player);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_PLAYER_SHIP_H_
