/*
 * Writes the faction's starting fighters and mines into the sector file in three passes, with both
 * owned by the corporation's owner code, and announces the faction in the journal. The passes run
 * in a fixed order: the whole home nebula, then the home sector, then the sectors its warps lead
 * to. Each later pass overwrites or builds on what the one before it wrote. Each sector is read,
 * changed in memory by Guard and written back.
 */
#include "core/faction/default_defences.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/faction/faction_data.h"
#include "core/hostdata/host_color.h"
#include "core/hostdata/owner_code.h"
#include "core/hostdata/records.h"
#include "core/hostdata/sector_record.h"
#include "core/runtime/ansi.h"
#include "core/settings/module_settings.h"

namespace zorv {
namespace {

struct Defences {
  int32_t fighters;
  uint8_t armids;
  uint8_t limpets;
};

// Guard sets the counts outright rather than adding to them, so whatever the sector held before is
// replaced, and the fighters are put in defensive mode.
void Guard(SectorRecord& sector, OwnerCode owner, const Defences& defences) {
  sector.SetFighters(defences.fighters);
  sector.SetFighterOwner(owner);
  sector.SetFighterMode(fighter_mode::kDefensive);
  sector.SetArmidMines(defences.armids);
  sector.SetLimpetMines(defences.limpets);
  sector.SetMineOwner(owner);
}

int32_t AddFighters(int32_t fighters, int32_t more) {
  const int64_t sum = int64_t{fighters} + more;
  // The sum is taken in 64 bits and held in the 32-bit range: 2147000000 plus 1000000 gives
  // 2147483647.
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

std::string Heading(std::string_view text) { return AnsiGreen() + Mark() + std::string(text); }

void GuardTerritory(const FactionContext& context, OwnerCode owner) {
  const ModuleSettings& settings = context.settings;
  const Defences territorial{settings.InitialTerritorialFighters, settings.InitialTerritorialArmids,
                             settings.InitialTerritorialLimpets};
  context.out.Line(Heading("Setting up default ") + AnsiLightGreen() +
                   std::string(kHomeNebulaName) + AnsiGreen() + " defenses...");
  SectorRecord sector;
  // Every sector from 1 to max_sectors is read, so this pass costs one read per sector of the
  // universe.
  for (int32_t number = 1; number <= context.files.max_sectors(); ++number) {
    context.files.ReadSector(number, sector);
    if (sector.NebulaName() != kHomeNebulaName) continue;
    Guard(sector, owner, territorial);
    context.files.WriteSector(number, sector);
  }
}

void GuardHomeSector(const FactionContext& context, OwnerCode owner, uint16_t home_sector) {
  const ModuleSettings& settings = context.settings;
  context.out.Line(Heading("Setting up default Home Sector Defenses..."));
  SectorRecord home;
  context.files.ReadSector(home_sector, home);
  // This runs after GuardTerritory, so a home sector inside the nebula ends with the home-sector
  // values, not the territorial ones.
  Guard(home, owner,
        {settings.InitialHomeSectorFighters, settings.InitialHomeSectorArmids,
         settings.InitialHomeSectorLimpets});
  context.files.WriteSector(home_sector, home);
}

void GuardApproaches(const FactionContext& context, OwnerCode owner, uint16_t home_sector) {
  HostFiles& files = context.files;
  const ModuleSettings& settings = context.settings;
  context.out.Line(Heading("Beefing Up Defenses in Warps leading into Home Sector..."));
  SectorRecord home;
  files.ReadSector(home_sector, home);
  for (int slot = 1; slot <= SectorRecord::kWarpSlots; ++slot) {
    const uint16_t warp = WarpWithin(home, slot, files.max_sectors());
    // Slots after the first empty or out-of-range warp are not looked at.
    if (warp == 0) break;
    SectorRecord approach;
    files.ReadSector(warp, approach);
    Guard(approach, owner,
          {AddFighters(approach.Fighters(), settings.InitialTerritorialFighters / 2),
           settings.InitialHomeSectorArmids, settings.InitialHomeSectorLimpets});
    files.WriteSector(warp, approach);
  }
}

}  // namespace

void SetUpDefaultDefences(const FactionContext& context, uint16_t corporation,
                          uint16_t home_sector) {
  const OwnerCode owner = CorporationOwnerCode(corporation);
  GuardTerritory(context, owner);
  GuardHomeSector(context, owner, home_sector);
  GuardApproaches(context, owner, home_sector);
}

void AnnounceFaction(HostFiles& files) {
  files.WriteJournal(HostColor(kLightRed, kBlack) + std::string(kFactionName) +
                     HostColor(kRed, kBlack) + " have been unleashed in this universe...");
  files.WriteJournal(HostColor(kLightRed, kBlack) + "Traders Beware...");
}

}  // namespace zorv
