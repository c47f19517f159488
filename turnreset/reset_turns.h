#ifndef ZORV_TURNRESET_RESET_TURNS_H_
#define ZORV_TURNRESET_RESET_TURNS_H_

// A fresh day for every faction player: his turns set to TurnsPerDay and his last day on to the
// day before today, so that the daily run lets him play. A player serving a death delay keeps
// his lock-out day.

#include <cstdint>

namespace zorv {
class Session;
}

namespace zorv::turnreset {

// A user's turns are a signed 16-bit field: a larger setting would be written as a negative
// count, which the game reads as none left.
int16_t TurnsToGive(uint16_t turns_per_day);

// Over users 1 to MaxUsers of the session's open game files; only faction players (a faction
// login and a member of the corporation of ZORVASHI.DAT) are written.
void ResetTurns(Session& session);

}  // namespace zorv::turnreset

#endif  // ZORV_TURNRESET_RESET_TURNS_H_
