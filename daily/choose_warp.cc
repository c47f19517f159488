#include "daily/choose_warp.h"

#include "core/hostdata/records.h"
#include "core/hostdata/ship_types.h"
#include "daily/daily_run.h"
#include "daily/player_in_play.h"

namespace zorv::daily {
namespace {

uint16_t Jump(DailyRun& run) {
  const uint16_t max_sectors = run.files.max_sectors();
  for (int draw = 0; draw < kJumpDraws; ++draw) {
    const auto sector = static_cast<uint16_t>(run.random.Next(max_sectors) + 1);
    if (MayEnter(run, sector)) return sector;
  }
  return 0;
}

}  // namespace

int TurnsPerWarp(int ship_class) {
  const ShipType* type = FindShipType(ship_class);
  return type == nullptr ? 0 : type->turns_per_warp;
}

bool MayEnter(const DailyRun& run, uint16_t sector) {
  return run.settings.AllowFedSpace ||
         !(IsFedSpace(sector, run.files.config()) || run.lanes.IsSpaceLane(sector));
}

uint16_t ChooseWarp(DailyRun& run, const PlayerInPlay& player, const SectorRecord& here) {
  const uint16_t max_sectors = run.files.max_sectors();
  for (int draw = 0; draw < kWarpDraws; ++draw) {
    run.runtime.slicer.Release();
    const int warps = CountWarps(here, max_sectors);
    if (warps == 1) {
      // The one way out is taken, visited or not; the game keeps warps packed at the front, and
      // a lone warp in another slot is no way out here.
      const uint16_t only = WarpWithin(here, 1, max_sectors);
      if (only != 0) return only;
      continue;
    }
    const int slot = static_cast<int>(run.random.Next(static_cast<uint32_t>(warps))) + 1;
    const uint16_t candidate = WarpWithin(here, slot, max_sectors);
    if (candidate == 0) continue;
    if (SectorVisited(player.user, candidate, max_sectors)) continue;
    if (!MayEnter(run, candidate)) continue;
    return candidate;
  }
  return Jump(run);
}

}  // namespace zorv::daily
