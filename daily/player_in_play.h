#ifndef ZORV_DAILY_PLAYER_IN_PLAY_H_
#define ZORV_DAILY_PLAYER_IN_PLAY_H_

#include <cstdint>

#include "core/hostdata/ship_record.h"
#include "core/hostdata/user_record.h"

namespace zorv::daily {

// The faction player whose day is being played: his user record number, his user record as the
// day changes it, and the working record of his ship. Movement, encounters, attacks and the
// limpet sweep work on it and write it back where the rules say; nothing else holds him.
struct PlayerInPlay {
  uint16_t user_number = 0;
  UserRecord user;
  ShipRecord ship;

  // His ship's record number, from his user record; 0 when he has no ship.
  uint16_t ship_number() const { return user.ShipNumber(); }
};

}  // namespace zorv::daily

#endif  // ZORV_DAILY_PLAYER_IN_PLAY_H_
