#include <gtest/gtest.h>

#include "core/runtime/random.h"
#include "tests/daily/sector_scene.h"

namespace zorv::daily {
namespace {

using testing::Lines;

using EncounterDropTest = testing::SectorScene;

// A drop replaces the sector's defences with the corporation's: up to the ship's fighters when
// it carries fewer than MaxFightersToDrop, at least one mine for a ship without mines.
TEST_F(EncounterDropTest, TheShipDropsDefencesItKeeps) {
  OwnShip().SetFighters(40);
  Here().SetFighters(5000);
  Here().SetFighterOwner(-11);
  settings.FighterDropOdds = 100;
  settings.MineDropOdds = 100;
  settings.MaxFightersToDrop = 100;
  Meet();
  const SectorRecord sector = Sector(kSector);
  EXPECT_GE(sector.Fighters(), 1);
  EXPECT_LE(sector.Fighters(), 40);
  EXPECT_EQ(sector.FighterOwner(), -11);
  EXPECT_EQ(sector.FighterMode(), 2);
  EXPECT_EQ(sector.ArmidMines(), 1);
  EXPECT_EQ(sector.MineOwner(), -11);
  EXPECT_EQ(lines(), (Lines{"      \xAF Vek Halkor drops " + std::to_string(sector.Fighters()) +
                                " Fighters in this sector...",
                            "      \xAF Vek Halkor drops 1 Armid Mines in this sector..."}));
  EXPECT_EQ(player.ship.Fighters(), 40);
}

// MaxFightersToDrop is drawn on its whole 32 bits.
TEST_F(EncounterDropTest, TheFighterDropKeepsAllThirtyTwoBits) {
  OwnShip().SetFighters(2000000);
  settings.FighterDropOdds = 100;
  settings.MaxFightersToDrop = 1000000;
  Meet();
  Random replay(1);
  replay.Next(100);
  EXPECT_EQ(Sector(kSector).Fighters(), static_cast<int32_t>(replay.Next(1000000) + 1));
}

TEST_F(EncounterDropTest, NoDropInTheTerritory) {
  MakeTerritory(kSector);
  settings.FighterDropOdds = 100;
  settings.MineDropOdds = 100;
  Meet();
  EXPECT_EQ(lines(), Lines{});
  EXPECT_EQ(Sector(kSector).FighterOwner(), 0);
}

}  // namespace
}  // namespace zorv::daily
