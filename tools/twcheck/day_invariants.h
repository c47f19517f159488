#ifndef ZORV_TOOLS_TWCHECK_DAY_INVARIANTS_H_
#define ZORV_TOOLS_TWCHECK_DAY_INVARIANTS_H_

// What must hold of the game's records after one of the faction's days, compared with the same
// game before it: each faction player flies at most one ship; owners, sectors and ship numbers
// point inside the game; no record file grew or shrank (the message file and the journal only
// grow, by whole records); and every record that the faction had no reason to touch is byte for
// byte as it was. The faction may touch what lies in its reach: the sectors of its territory and
// the sectors its players have been to (their visited bits), with the ships, planets, ports and
// users found there, its own players, ships, planets and its corporation.

#include <string>
#include <vector>

#include "tools/twsummary/game_snapshot.h"

namespace zorv {

struct GameFileSizes {
  std::size_t messages = 0;
  std::size_t journal = 0;
};

// One line per broken invariant; none when all hold.
std::vector<std::string> CheckDay(const GameSnapshot& before, const GameSnapshot& after,
                                  const FactionHome& faction);

// The message file and the journal only grow, by whole records.
std::vector<std::string> CheckGrowingFiles(const GameFileSizes& before, const GameFileSizes& after);

GameFileSizes ReadGameFileSizes(const std::string& dir);

}  // namespace zorv

#endif  // ZORV_TOOLS_TWCHECK_DAY_INVARIANTS_H_
