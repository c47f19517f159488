#ifndef ZORV_DAILY_DAILY_RUN_H_
#define ZORV_DAILY_DAILY_RUN_H_

// What the phases of one day's run share: the session (runtime, settings, the game's files, the
// warp table with its course plotter and the space lanes, the module's folder), the faction's
// home and corporation, and the day's flags. The phases keep their working records to
// themselves; the player being played travels as a PlayerInPlay (player_in_play.h).

#include <cstdint>

#include "core/hostdata/host_files.h"
#include "core/hostdata/owner_code.h"
#include "core/nav/navigator.h"
#include "core/nav/space_lanes.h"
#include "core/nav/warp_array.h"
#include "core/runtime/module_folder.h"
#include "core/runtime/runtime.h"
#include "core/session/session.h"
#include "core/settings/module_settings.h"

namespace zorv::daily {

// Members named after the run's values keep those names (HomeSector, RunToday, ...); the
// services the run borrows from its session are in lower case.
struct DailyRun {
  explicit DailyRun(Session& session)
      : session(session),
        runtime(session.runtime()),
        out(session.out()),
        random(session.random()),
        settings(session.settings()),
        files(session.files()),
        warps(session.warps()),
        navigator(session.navigator()),
        lanes(session.lanes()),
        folder(session.folder()),
        HomeSector(session.install().HomeSector),
        CorporationNumber(session.install().CorporationNumber) {}

  Session& session;
  Runtime& runtime;
  Reporter& out;
  Random& random;
  const ModuleSettings& settings;
  HostFiles& files;
  WarpArray& warps;
  Navigator& navigator;
  SpaceLanes& lanes;
  const ModuleFolder& folder;

  uint16_t HomeSector;
  uint16_t CorporationNumber;
  bool RunToday = false;
  bool RestockToday = true;

  // The faction's owner code, compared on 32 bits with the sign-extended owner fields of the
  // records: -10 minus the corporation number.
  int32_t FactionOwner() const { return -10 - static_cast<int32_t>(CorporationNumber); }
};

}  // namespace zorv::daily

#endif  // ZORV_DAILY_DAILY_RUN_H_
