#ifndef ZORV_DAILY_MOVEMENT_H_
#define ZORV_DAILY_MOVEMENT_H_

#include <cstdint>

namespace zorv::daily {

struct DailyRun;
struct PlayerInPlay;

// How a plotted course is walked.
enum class WalkMode {
  kFullCourse,  // the way home at the start of his rounds: only with the turns for all of it
  kPerWarp,     // the way home after hunting or a chase: as far as the turns go
  kChase,       // to a ship that carries the faction's limpet
};

// Walks the course the navigator plotted last; target is the destination shown in a chase's
// report.
void WalkCourse(DailyRun& run, PlayerInPlay& player, WalkMode mode, uint16_t target);
// The player's roaming with the turns he has left, then the way home.
void Hunt(DailyRun& run, PlayerInPlay& player);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_MOVEMENT_H_
