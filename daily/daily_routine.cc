#include "daily/daily_routine.h"

#include <string>

#include "core/nav/warp_loader.h"
#include "core/runtime/ansi.h"
#include "core/runtime/text.h"
#include "daily/daily_run.h"
#include "daily/phases.h"

namespace zorv::daily {
namespace {

constexpr int kLastBandRow = 23;

std::string Marked(const std::string& color, std::string_view text) {
  return color + std::string(kMarker) + std::string(text);
}

void RunRestockPhases(DailyRun& run) {
  RestockPlanets(run);
  if (run.settings.AllowCitadelUpgrades) UpgradeCitadels(run);
  RestockSectorDefences(run);
  if (run.settings.AllowNewPlanets) CreateNewPlanet(run);
  DestroyEnemyPlanets(run);
  if (run.settings.AllowTerritoryExpansion) ExpandTerritory(run);
}

}  // namespace

void DailyRoutine(DailyRun& run) {
  Reporter& out = run.out;
  out.Line(Marked(AnsiWhite(), " Checking Day... "));
  if (!run.RunToday) {
    out.Line(Marked(AnsiGreen(), " Today is not the day to run..."));
  } else {
    // The banner stays on screen while the account scrolls below it.
    Console& console = out.console();
    console.SetOutputRows(console.screen().absolute_row(), kLastBandRow);
    out.Line("");
    out.Line(Marked(AnsiGreen(), " Reading Sector data for course plotting..."));
    LoadWarpArray(run.warps, run.files, out);
    if (run.RestockToday) RunRestockPhases(run);
    PlayFactionPlayers(run);
    out.Line(Marked(AnsiWhite(), " Finished... "));
  }
  ReportElapsedTime(run);
}

void ReportElapsedTime(DailyRun& run) {
  const double ms = run.runtime.timer.ElapsedMilliseconds(run.StartStamp, run.runtime.timer.Read());
  run.out.Line(Marked(AnsiRed(), " Elapsed Time: ") + AnsiLightRed() +
               Trim(FormatThousands(ms, 10, 2)) + AnsiRed() + " milliseconds...");
}

}  // namespace zorv::daily
