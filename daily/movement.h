#ifndef ZORV_DAILY_MOVEMENT_H_
#define ZORV_DAILY_MOVEMENT_H_

// How a faction player moves: along a plotted course (home, or after a marked ship), and at
// random when he hunts. Every warp costs the turns per warp of his ship's class, marks the sector
// visited, moves his ship and ends in an encounter.

#include <cstdint>

#include "core/nav/course.h"

namespace zorv::daily {

struct DailyRun;
struct PlayerInPlay;

// How a plotted course is walked.
enum class WalkMode {
  kFullCourse,  // the way home at the start of his rounds: only with the turns for all of it
  kPerWarp,     // the way home after hunting or a chase: as far as the turns go
  kChase,       // to a ship that carries the faction's limpet
};

// The bookkeeping of one warp along a course: his sector, the visited bit and the turns written
// in his user record, his ship read, moved and written, the report line, then the encounter.
void MakeWarp(DailyRun& run, PlayerInPlay& player, uint16_t sector);

// Walks the course from its first sector, where the player stands, to its last; target is the
// destination named in a chase's report. False only when a chase does not set out at all (no
// course, or not the turns for all of it); every other walk is true, however far it went.
bool WalkCourse(DailyRun& run, PlayerInPlay& player, WalkMode mode, uint16_t target,
                const Course& course);
// The same on the course the navigator plotted last.
bool WalkCourse(DailyRun& run, PlayerInPlay& player, WalkMode mode, uint16_t target);

// One random warp with its report; the encounter is the caller's. False when no target was
// found and the ship stays where it is, with nothing written.
bool WarpStep(DailyRun& run, PlayerInPlay& player);

// The player's roaming with the turns he has left, keeping six warps' turns for the way home,
// then the way home.
void Hunt(DailyRun& run, PlayerInPlay& player);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_MOVEMENT_H_
