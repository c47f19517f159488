#ifndef ZORV_DAILY_LIMPETS_H_
#define ZORV_DAILY_LIMPETS_H_

// Limpet mines are tracking devices. A faction player scrapes off the one another player stuck
// to his ship, and flies after the ships that carry the faction's own.

#include <string>

namespace zorv::daily {

struct DailyRun;
struct PlayerInPlay;

// The taunt that the owner of a swept limpet finds in his messages: two lines of the game's
// light blue, each padded to 80 characters, cut to the 160 that a message holds.
std::string LimpetTaunt();

// Removes another player's limpet from the player's ship and tells its owner.
void SweepLimpets(DailyRun& run, PlayerInPlay& player);
// Goes after the ships that carry the faction's own limpets, and home after each, turns
// permitting. The ships scanned are read into a record of the scan's own: the player's working
// ship stays his ship.
void ChaseActivatedLimpets(DailyRun& run, PlayerInPlay& player);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_LIMPETS_H_
