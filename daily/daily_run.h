#ifndef ZORV_DAILY_DAILY_RUN_H_
#define ZORV_DAILY_DAILY_RUN_H_

// What the phases of one day's run share: the runtime, the settings, the game's files, the warp
// table with its course plotter and the space lanes, the faction's home and corporation, the
// day's flags, and one working record of each kind.

#include <cstdint>

#include "core/hostdata/corp_record.h"
#include "core/hostdata/host_files.h"
#include "core/hostdata/message_record.h"
#include "core/hostdata/planet_record.h"
#include "core/hostdata/port_record.h"
#include "core/hostdata/sector_record.h"
#include "core/hostdata/ship_record.h"
#include "core/hostdata/user_record.h"
#include "core/nav/navigator.h"
#include "core/nav/space_lanes.h"
#include "core/nav/warp_array.h"
#include "core/runtime/runtime.h"
#include "core/settings/module_settings.h"

namespace zorv::daily {

// The phases read a record into its working record, change it and write it back; the players'
// phases rely on the working user and ship holding the faction player being played.
struct WorkingRecords {
  UserRecord user;
  ShipRecord ship;
  PlanetRecord planet;
  PortRecord port;
  SectorRecord sector;
  CorpRecord corp;
  MessageRecord message;
};

struct DailyRun {
  DailyRun(Runtime& runtime, const ModuleSettings& settings, HostFiles& files, WarpArray& warps,
           Navigator& navigator, SpaceLanes& lanes)
      : runtime(runtime),
        out(runtime.out),
        settings(settings),
        files(files),
        warps(warps),
        navigator(navigator),
        lanes(lanes) {}

  Runtime& runtime;
  Reporter& out;
  const ModuleSettings& settings;
  HostFiles& files;
  WarpArray& warps;
  Navigator& navigator;
  SpaceLanes& lanes;

  uint16_t HomeSector = 0;
  uint16_t CorporationNumber = 0;
  bool RunToday = false;
  bool RestockToday = true;
  TimeStamp StartStamp = 0;
  WorkingRecords records;

  // The faction's owner code, compared on 32 bits with the sign-extended owner fields of the
  // records: -10 minus the corporation number.
  int32_t FactionOwner() const { return -10 - static_cast<int32_t>(CorporationNumber); }
};

}  // namespace zorv::daily

#endif  // ZORV_DAILY_DAILY_RUN_H_
