// The restock day as the daily run's program plays it: which phases run, in which order, under
// the day's flags and the Allow settings.

#include <string>
#include <vector>

#include "core/faction/faction_data.h"
#include "core/runtime/exit_codes.h"
#include "tests/daily/restock_fixture.h"

namespace zorv::daily {
namespace {

using testing::Lines;
using testing::RestockFixture;

// Builds a faction with home fighters, one faction planet and a sector in another nebula. It then
// runs the whole program once per case, changing DaysToRestock and the three Allow flags together.
// Each time it checks the exit code and filters the output down to the phase headings, comparing
// them in order with the case. It also checks the home fighters and the nebula name of sector 14.
// PhaseLines is what lets the full output be compared without the per-planet and per-sector lines
// in between.
const std::string kCorp(kFactionCorpName);
const std::string kHome(kHomeNebulaName);
const std::string kPlanets = "\xAF Restocking " + kCorp + "'s Planets...";
const std::string kCitadels = "\xAF Upgrading " + kCorp + "'s Citadels that are ready...";
const std::string kDefences = "\xAF Restocking " + kCorp + "'s Sector Defenses...";
const std::string kSelecting = "\xAF Selecting a Sector in " + kHome + " for a new planet...";
const std::string kScanning = "  \xAF Scanning " + kHome + " for ENEMY planets...";
const std::string kConverting = "  \xAF Converting sector 14 in Vesta to " + kHome + "...";
const std::string kFinished = "\xAF Finished...";

// The lines that open the restock phases, and the line that ends the day, in their order.
Lines PhaseLines(const Lines& lines) {
  // A line is kept only when it equals one of these texts exactly. Lines keep their printed order,
  // a phase printed twice is kept twice, and a line that merely contains a phase text is dropped.
  const std::vector<std::string> phases = {kPlanets,  kCitadels,   kDefences, kSelecting,
                                           kScanning, kConverting, kFinished};
  Lines seen;
  for (const std::string& line : lines) {
    for (const std::string& phase : phases) {
      if (line == phase) seen.push_back(line);
    }
  }
  return seen;
}

class UpkeepDayTest : public RestockFixture {
 protected:
  UpkeepDayTest() {
    AddFactionCorporation();
    // Both sectors become territory guarded by 100 faction fighters; sector 15's count is the one
    // checked below to tell whether the restock ran.
    for (uint16_t s : {15, 16}) {
      MakeTerritory(s);
      universe.sectors[s].SetFighters(100);
      universe.sectors[s].SetFighterOwner(FactionOwner());
    }
    // Sector 14 lies outside the home nebula and is the sector the conversion line names, so its
    // nebula name shows whether the conversion happened.
    universe.sectors[14].SetNebulaName("Vesta");
    AddFactionPlanet(1, 15, "ZORVASHIA");
    settings.PlanetCreationOdds = 100;
  }
};

TEST_F(UpkeepDayTest, TheRestockPhasesRunInTheirOrderWhenTheDayAndTheSettingsSaySo) {
  struct Case {
    const char* what;
    std::string days_to_restock;
    bool allow;
    Lines expected;
  };
  // With the flags off, the citadel, new-planet and conversion lines disappear, but the planet,
  // defence and enemy-scan phases still run. An empty DaysToRestock leaves only the closing line.
  const Case cases[] = {
      {"everything allowed",
       "1234567",
       true,
       {kPlanets, kCitadels, kDefences, kSelecting, kScanning, kConverting, kFinished}},
      {"nothing optional allowed", "1234567", false, {kPlanets, kDefences, kScanning, kFinished}},
      {"no restock today", "", true, {kFinished}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.DaysToRestock = c.days_to_restock;
    settings.AllowCitadelUpgrades = c.allow;
    settings.AllowNewPlanets = c.allow;
    settings.AllowTerritoryExpansion = c.allow;
    WriteFiles();
    // Starts at -1, which no process exit status takes, so a run that never sets it fails the
    // check below.
    int exit_code = -1;
    const Lines lines = RunProgram(exit_code);
    EXPECT_EQ(exit_code, exit_code::kOk);
    EXPECT_EQ(PhaseLines(lines), c.expected);
    const bool restocked = !c.days_to_restock.empty();
    // The home fighters grow by RestockHomeSectorFighters whenever the day restocks, whatever the
    // Allow flags say.
    EXPECT_EQ(Sector(15).Fighters(), restocked ? 100 + settings.RestockHomeSectorFighters : 100);
    // Sector 14 joins the home nebula only on a restock day with the flags on.
    EXPECT_EQ(Sector(14).NebulaName(), restocked && c.allow ? kHome : "Vesta");
  }
}

}  // namespace
}  // namespace zorv::daily
