/*
 * Reports the day check and, on a day to run, loads the warp table, runs the restock phases when
 * RestockToday is set, and then plays the faction's players.
 */
#include "daily/daily_routine.h"

#include <string>

#include "core/nav/warp_loader.h"
#include "core/runtime/ansi.h"
#include "core/runtime/text.h"
#include "daily/daily_run.h"
#include "daily/expansion.h"
#include "daily/players.h"
#include "daily/upkeep.h"

namespace zorv::daily {
namespace {

void RunRestockPhases(DailyRun& run) {
  RestockPlanets(run);
  // Planets, sector defences and enemy planets are handled on every restock day. Upgrades, new
  // planets and expansion run only when their settings are on, all in this fixed order.
  if (run.settings.AllowCitadelUpgrades) UpgradeCitadels(run);
  RestockSectorDefences(run);
  if (run.settings.AllowNewPlanets) CreateNewPlanet(run);
  DestroyEnemyPlanets(run);
  if (run.settings.AllowTerritoryExpansion) ExpandTerritory(run);
}

}  // namespace

void DailyRoutine(DailyRun& run) {
  Reporter& out = run.out;
  out.Line(AnsiWhite() + Mark() + "Checking Day... ");
  if (!run.RunToday) {
    out.Line(AnsiGreen() + Mark() + "Today is not the day to run...");
  } else {
    run.session.ConfineOutputBelowBanner();
    out.Line("");
    out.Line(AnsiGreen() + Mark() + "Reading Sector data for course plotting...");
    LoadWarpArray(run.warps, run.files, out);
    if (run.RestockToday) RunRestockPhases(run);
    PlayFactionPlayers(run);
    out.Line(AnsiWhite() + Mark() + "Finished... ");
  }
}

}  // namespace zorv::daily
