#include <gtest/gtest.h>

#include <algorithm>

#include "core/runtime/ansi.h"
#include "core/runtime/random.h"
#include "tests/daily/sector_scene.h"

namespace zorv::daily {
namespace {

using testing::Lines;
using testing::ReadFile;

class EncounterDangersTest : public testing::SectorScene {
 protected:
  // A weak ship: 10 fighters and no shields, strength 12.
  void Weaken() {
    OwnShip().SetFighters(10);
    OwnShip().SetShields(0);
  }
  // Everything a loss writes, once.
  void ExpectLost(OwnerCode killer, uint8_t hazard_before) {
    const UserRecord user = User(kUser);
    EXPECT_EQ(user.KilledBy(), killer);
    EXPECT_EQ(user.TimesKilled(), 1);
    EXPECT_EQ(user.ShipNumber(), 0);
    EXPECT_EQ(user.Turns(), 0);
    EXPECT_EQ(user.Sector(), 0);
    EXPECT_EQ(user.LastDay(), 13900 + 2);
    const ShipRecord ship = Ship(kShip);
    EXPECT_EQ(ship.ShipClass(), 0);
    EXPECT_EQ(ship.U8<ShipRecord::kGameByte113>(), 0);
    EXPECT_EQ(ship.Sector(), 0);
    EXPECT_EQ(ship.ShipName(), "Kesta-1");  // the rest of the record stays
    EXPECT_EQ(Sector(kSector).NavHazard(), hazard_before + 1);
    EXPECT_EQ(CountLines("Damage exceeded strength"), 1);
    EXPECT_EQ(lines().back(),
              "  \xAF Damage exceeded strength; Vek Halkor is out of the game for 2 days...");
  }
};

TEST_F(EncounterDangersTest, AnEmptySectorChangesNothing) {
  Arrive();
  const std::string ships = ReadFile(GameFile("TWSHIP.DAT"));
  Fight();
  EXPECT_EQ(lines(), Lines{});
  EXPECT_EQ(player.ship.Fighters(), 10000);
  EXPECT_EQ(ReadFile(GameFile("TWSHIP.DAT")), ships);
}

// A hazard of 100 or more always hits, for ten times its value, off the strength alone.
TEST_F(EncounterDangersTest, AHazardHitsTheStrengthOnly) {
  Here().SetNavHazard(150);
  Meet();
  EXPECT_EQ(lines(),
            Lines{"      \xAF Vek Halkor receives 1,500 damage from Navigational Hazards..."});
  EXPECT_EQ(player.ship.Fighters(), 10000);
  EXPECT_EQ(player.ship.Shields(), 3000);
  EXPECT_EQ(Sector(kSector).NavHazard(), 150);
}

// The colours of a report line: marker and words green, name light cyan, number yellow.
TEST_F(EncounterDangersTest, ReportLinesCarryTheirColours) {
  Here().SetNavHazard(100);
  settings.ANSIInLog = true;
  Meet();
  EXPECT_NE(Log().find(AnsiGreen() + "      \xAF " + AnsiLightCyan() + "Vek Halkor" + AnsiGreen() +
                       " receives " + AnsiYellow() + "1,000" + AnsiGreen() +
                       " damage from Navigational Hazards..."),
            std::string::npos);
}

// The loss ends the encounter at once: the foreign planet of the sector is never attacked.
TEST_F(EncounterDangersTest, AHazardKillsAWeakShip) {
  Weaken();
  Here().SetNavHazard(100);
  AddPlanet(3, 5, "HOSTILE");
  Meet();
  ExpectLost(kNoOwner, 100);
  EXPECT_EQ(Journal().size(), 1u);
  EXPECT_NE(Journal()[0].find("by collision with a Navigational Hazzard!"), std::string::npos);
  EXPECT_FALSE(HasLinePart("attacks"));
  EXPECT_EQ(Planet(3).Owner(), 5);
}

// A player without a ship has no ship record to write: record 0 of the ship file stays empty.
TEST_F(EncounterDangersTest, ALossWithoutAShipNeverWritesShipRecordZero) {
  universe.users.at(kUser).SetShipNumber(0);
  Here().SetNavHazard(100);
  Arrive();
  const std::string ships = ReadFile(GameFile("TWSHIP.DAT"));
  Fight();
  EXPECT_EQ(User(kUser).KilledBy(), 0);
  EXPECT_EQ(User(kUser).TimesKilled(), 1);
  EXPECT_EQ(ReadFile(GameFile("TWSHIP.DAT")), ships);
}

TEST_F(EncounterDangersTest, AForeignLimpetSticksAndItsOwnerHears) {
  Here().SetLimpetMines(3);
  Here().SetMineOwner(-12);
  AddHuman(4, "Ann", 0, 2);
  AddHuman(6, "Bob", 0, 2);
  Meet();
  EXPECT_EQ(lines(), (Lines{"      \xAF Vek Halkor hears a faint click on the hull of his ship...",
                            "        \xAF Sending Message to Limpet Owner..."}));
  EXPECT_EQ(Ship(kShip).LimpetOwner(), -12);
  EXPECT_EQ(Sector(kSector).LimpetMines(), 2);
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 2u);  // every member of corporation 2
  EXPECT_EQ(messages[0].Recipient(), 4);
  EXPECT_EQ(messages[1].Recipient(), 6);
  EXPECT_EQ(messages[0].Sender(), -3);
}

// Mines of the player or of his corporation are his own: no click, no hit, nothing used.
TEST_F(EncounterDangersTest, OwnMinesLeaveTheShipAlone) {
  for (const OwnerCode owner : {OwnerCode{kUser}, OwnerCode{-11}}) {
    SCOPED_TRACE(owner);
    Here().SetLimpetMines(3);
    Here().SetArmidMines(7);
    Here().SetMineOwner(owner);
    Meet();
    EXPECT_EQ(lines(), Lines{});
    EXPECT_EQ(Sector(kSector).LimpetMines(), 3);
    EXPECT_EQ(Sector(kSector).ArmidMines(), 7);
  }
}

// Seven mines without disruptors: a draw of 1 to 7 halved hits, 11 points a mine, and the line
// is written even for no damage.
TEST_F(EncounterDangersTest, ArmidMinesHitForElevenAMine) {
  Here().SetArmidMines(7);
  Here().SetMineOwner(5);
  Here().SetNavHazard(0);
  OwnShip().SetMineDisruptors(0);
  Meet();
  const int hits = 7 - Sector(kSector).ArmidMines();
  EXPECT_GE(hits, 0);
  EXPECT_LE(hits, 3);
  EXPECT_EQ(lines().at(0), "      \xAF Vek Halkor receives " + std::to_string(hits * 11) +
                               " damage from Enemy Armid Mines...");
  EXPECT_EQ(lines().at(1), "      \xAF Sending Damage Message to Mine Owner...");
  EXPECT_EQ(Sector(kSector).NavHazard(), 1);
  EXPECT_EQ(player.ship.Fighters(), 10000 - hits * 11);
  EXPECT_EQ(player.ship.Shields(), 3000 - hits * 11);
  EXPECT_EQ(Messages().at(0).Recipient(), 5);
}

// Thirty mines, three disruptors: three disruptions of 1 to 12 mines, then the hits from what
// is left, drawn in that order. The disruptors are spent in the working ship only.
TEST_F(EncounterDangersTest, DisruptorsClearMinesBeforeTheyHit) {
  Here().SetArmidMines(30);
  Here().SetMineOwner(5);
  OwnShip().SetMineDisruptors(3);
  Meet();
  Random replay(1);
  int mines = 30;
  for (int i = 0; i < 3 && mines > 0; ++i) {
    mines -= static_cast<int>(replay.Next(static_cast<uint32_t>(std::min(mines, 12)))) + 1;
    mines = std::max(mines, 0);
  }
  const int hits = (static_cast<int>(replay.Next(static_cast<uint32_t>(mines))) + 1) / 2;
  EXPECT_EQ(CountLines("Sending Mines Disrupted Message to Mine Owner..."), 3);
  EXPECT_EQ(player.ship.MineDisruptors(), 0);
  EXPECT_EQ(Ship(kShip).MineDisruptors(), 3);
  EXPECT_EQ(Sector(kSector).ArmidMines(), mines - hits);
  EXPECT_TRUE(HasLine("      \xAF Vek Halkor receives " + std::to_string(hits * 11) +
                      " damage from Enemy Armid Mines..."));
}

// The draws of the run's fixed seed give 255 mines at least two hits: more than a strength of 12.
TEST_F(EncounterDangersTest, ArmidMinesKillAWeakShip) {
  Weaken();
  Here().SetArmidMines(255);
  Here().SetMineOwner(5);
  settings.AllowMineDisruptors = false;
  Random replay(1);
  ASSERT_GE((replay.Next(255) + 1) / 2, 2u);
  Meet();
  EXPECT_TRUE(HasLine("      \xAF Vek Halkor receives 12 damage from Enemy Armid Mines..."));
  EXPECT_TRUE(HasLine("      \xAF Sending Ship Destroyed Message to Mine Owner..."));
  ExpectLost(5, 1);  // one for the mines, one for the wreck
}

// Three foreign planets outside the territory draw a photon: the mines, the Quasar Cannons and
// the fighters stay silent; two planets do not.
TEST_F(EncounterDangersTest, APhotonSilencesTheSector) {
  for (const int planets : {3, 2}) {
    SCOPED_TRACE(planets);
    for (uint16_t p = 1; p <= 3; ++p) universe.planets.at(p) = PlanetRecord();
    for (uint16_t p = 1; p <= planets; ++p) {
      PlanetRecord& planet = AddPlanet(p, 5, "P" + std::to_string(p));
      planet.SetCitadelLevel(4);
      planet.SetQuasarSector(3);
      planet.SetFuelOre(1000);
      planet.SetPlanetaryShields(60000);
    }
    Here().SetArmidMines(7);
    Here().SetMineOwner(5);
    Here().SetFighters(100);
    Here().SetFighterOwner(5);
    settings.AllowClaimPlanets = false;
    Meet();
    const bool photon = planets > 2;
    EXPECT_EQ(HasLinePart("Armid Mines"), !photon);
    EXPECT_EQ(HasLinePart("Quasar Blast"), !photon);
    EXPECT_EQ(HasLinePart("Enemy Fighters"), !photon);
    EXPECT_EQ(Sector(kSector).Fighters(), photon ? 100 : 0);
    const auto journal = Journal();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal[0].find("launched a Photon Missle") != std::string::npos, photon);
  }
}

TEST_F(EncounterDangersTest, QuasarCannonsFireTwiceWithTheFuelLeft) {
  PlanetRecord& planet = AddPlanet(3, 5, "HOSTILE");
  planet.SetCitadelLevel(4);
  planet.SetQuasarSector(3);
  planet.SetFuelOre(1000);
  planet.SetPlanetaryShields(60000);  // the ship retreats from the planet afterwards
  Meet();
  EXPECT_EQ(lines().at(0),
            "      \xAF Vek Halkor receives 1,000 damage from HOSTILE's, [3] Sector Level Quasar "
            "Blast...");
  EXPECT_EQ(lines().at(1), "      \xAF Sending Quasar Message to Planet Owner...");
  EXPECT_EQ(lines().at(2), "      \xAF Writing Quasar Message to Daily Journal...");
  EXPECT_EQ(lines().at(3),
            "      \xAF Vek Halkor receives 500 damage from HOSTILE's, [3] Sector Level Quasar "
            "Blast...");
  EXPECT_EQ(Planet(3).FuelOre(), 250);  // 1000 - 500, then 500 - 250
  EXPECT_EQ(Messages().size(), 3u);     // two blasts, one invasion
}

// The first pass caps the damage it shows at the strength; the kill goes to the planet's owner.
TEST_F(EncounterDangersTest, AQuasarBlastKillsAWeakShip) {
  Weaken();
  PlanetRecord& planet = AddPlanet(3, 5, "HOSTILE");
  planet.SetCitadelLevel(4);
  planet.SetQuasarSector(3);
  planet.SetFuelOre(1000);
  Meet();
  EXPECT_EQ(lines().at(0),
            "      \xAF Vek Halkor receives 12 damage from HOSTILE's, [3] Sector Level Quasar "
            "Blast...");
  EXPECT_TRUE(HasLine("      \xAF Sending Ship Destroyed Message to Planet Owner..."));
  ExpectLost(5, 0);
  EXPECT_EQ(Planet(3).FuelOre(), 500);
}

TEST_F(EncounterDangersTest, AStrongShipClearsTheSectorsFighters) {
  OwnShip().SetFighters(5000);
  Here().SetFighters(1000);
  Here().SetFighterOwner(3);
  AddHuman(3, "Zed").SetAlignment(500);
  Meet();
  EXPECT_EQ(lines(), (Lines{"      \xAF Vek Halkor receives 1,000 damage from Enemy Fighters...",
                            "      \xAF Sending Fighters Destroyed Message to Fighter Owner...",
                            "      \xAF Vek Halkor Destroyed 1000 Enemy Fighters..."}));
  EXPECT_EQ(Sector(kSector).Fighters(), 0);
  EXPECT_EQ(Sector(kSector).FighterOwner(), 0);
  EXPECT_EQ(player.ship.Fighters(), 4000);
  EXPECT_EQ(player.user.Alignment(), 0);
  EXPECT_EQ(Messages().at(0).Recipient(), 3);
  EXPECT_EQ(Messages().at(0).Sender(), -2);
}

// A ship that cannot clear the sector loses all its fighters and pays alignment for the
// owner's it destroyed; the line names the sector's whole former force.
TEST_F(EncounterDangersTest, AWeakerShipLosesItsFightersAndAlignment) {
  OwnShip().SetFighters(1000);
  OwnShip().SetShields(10000);
  Here().SetFighters(5000);
  Here().SetFighterOwner(3);
  AddHuman(3, "Zed").SetAlignment(500);
  Meet();
  EXPECT_TRUE(HasLine("      \xAF Vek Halkor Destroyed 5000 Enemy Fighters..."));
  EXPECT_EQ(Sector(kSector).Fighters(), 4000);
  EXPECT_EQ(Sector(kSector).FighterOwner(), 3);
  EXPECT_EQ(player.ship.Fighters(), 0);
  EXPECT_EQ(player.user.Alignment(), -100);  // a good owner, 1000 lost: 500 x 1000 / 5000
}

// A ship that clears the sector and still dies: the owner as he was before the exchange hears
// of it and is the killer, though the sector no longer names him.
TEST_F(EncounterDangersTest, FightersThatKillAfterTheExchangeKeepTheirOwner) {
  OwnShip().SetShipClass(15);  // odds 0.5: 1000 fighters give 500 strength
  OwnShip().SetFighters(1000);
  OwnShip().SetShields(0);
  Here().SetFighters(1000);
  Here().SetFighterOwner(3);
  AddHuman(3, "Zed");
  Meet();
  EXPECT_EQ(Sector(kSector).FighterOwner(), 0);
  EXPECT_TRUE(HasLine("      \xAF Sending Fighter Attack Message to Fighter Owner..."));
  EXPECT_TRUE(HasLine("      \xAF Sending Ship Destroyed Message to Fighter Owner..."));
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].Recipient(), 3);
  EXPECT_EQ(messages[1].Recipient(), 3);
  ExpectLost(3, 0);
}

// Records the game could not have written are passed over: fighters below 0, fighters of an
// owner beyond MaxUsers (no owner record to read: no alignment), planets in sector 0 or beyond
// the universe (never in the sector met), a ship with a negative count of its own.
TEST_F(EncounterDangersTest, DamagedRecordsAreReadAsTheNearestSoundValues) {
  OwnShip().SetShields(-50);
  universe.users.at(kUser).SetAlignment(100);
  Here().SetFighters(-5);
  Here().SetFighterOwner(3);
  for (const uint16_t sector : {uint16_t{0}, uint16_t{9999}}) {
    PlanetRecord& planet = AddPlanet(sector == 0 ? 3 : 4, 5, "ASTRAY");
    planet.SetSector(sector);
    planet.SetCitadelLevel(4);
    planet.SetQuasarSector(100);
    planet.SetFuelOre(1000);
  }
  Meet();
  EXPECT_EQ(lines(), Lines{});
  EXPECT_EQ(Sector(kSector).Fighters(), -5);
  EXPECT_EQ(Planet(3).FuelOre(), 1000);
  EXPECT_EQ(Planet(4).FuelOre(), 1000);

  Here().SetFighters(5000);
  Here().SetFighterOwner(11);
  OwnShip().SetFighters(-10);
  OwnShip().SetShields(10000);
  Meet();
  EXPECT_TRUE(HasLine("      \xAF Vek Halkor receives 5,000 damage from Enemy Fighters..."));
  EXPECT_EQ(Sector(kSector).Fighters(), 5000);  // a negative count destroys none
  EXPECT_EQ(player.user.Alignment(), 100);
  EXPECT_EQ(player.ship.Fighters(), 0);
}

// The loss line in its colours: red, the name light cyan, the days light red.
TEST_F(EncounterDangersTest, TheLossLineCarriesItsColours) {
  Weaken();
  Here().SetNavHazard(100);
  settings.ANSIInLog = true;
  Meet();
  EXPECT_NE(Log().find(AnsiRed() + "  \xAF Damage exceeded strength; " + AnsiLightCyan() +
                       "Vek Halkor" + AnsiRed() + " is out of the game for " + AnsiLightRed() +
                       "2" + AnsiRed() + " days..."),
            std::string::npos);
}

// A ship of a class the game does not know meets nothing; a sector outside the universe holds
// nothing.
TEST_F(EncounterDangersTest, UnknownClassOrSectorIsPassedBy) {
  OwnShip().SetShipClass(20);
  Here().SetNavHazard(100);
  Meet();
  EXPECT_EQ(lines(), Lines{});
  player.user.SetShipNumber(0);
  player.ship.SetShipClass(10);
  Encounter(run(), player, 0);
  Encounter(run(), player, 21);
  EXPECT_EQ(lines(), Lines{});
}

}  // namespace
}  // namespace zorv::daily
