#ifndef ZORV_TESTS_DAILY_SECTOR_SCENE_H_
#define ZORV_TESTS_DAILY_SECTOR_SCENE_H_

// One sector set up for a fight: faction player 1 (user 1, ship 1: a Havoc GunStar with 10,000
// fighters and 3,000 shields, strength 15,600) arrives in sector 7, outside the territory, and
// meets whatever the test put there: hazards, mines, fighters, planets, other players' ships and
// their pilots, a port. Every chance that the attacks draw for is 0 and sound is off unless a
// test says otherwise. Meet() opens the run and runs the encounter; the test then reads the
// player as the encounter left him, the lines (as the console shows them, without trailing
// spaces), and the records on disk.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/hostdata/owner_code.h"
#include "daily/encounter.h"
#include "daily/sound.h"
#include "tests/daily/daily_fixture.h"

namespace zorv::daily::testing {

// A tone device that counts what it is asked to play.
class CountingTone : public ToneDevice {
 public:
  void Sound(uint16_t hertz) override {
    ++tones;
    if (hertz > highest) highest = hertz;
  }
  void NoSound() override { ++silences; }
  int tones = 0;
  int silences = 0;
  uint16_t highest = 0;
};

class SectorScene : public DailyFixture {
 protected:
  static constexpr uint16_t kUser = 1;
  static constexpr uint16_t kShip = 1;
  static constexpr uint16_t kSector = 7;
  static constexpr std::string_view kName = "Vek Halkor";

  SectorScene() {
    AddFactionCorporation();
    MakeTerritory(home_sector);
    AddFactionPlayer(1, kUser, kShip, kSector);
    settings.EnableSound = false;
    settings.AllowPortDestruction = true;
    settings.DestroyPortOdds = 0;
    settings.FindCloakedPlayerOdds = 0;
    settings.AllowFighterMineDrop = true;
    settings.FighterDropOdds = 0;
    settings.MineDropOdds = 0;
  }

  SectorRecord& Here() { return universe.sectors.at(kSector); }
  ShipRecord& OwnShip() { return universe.ships.at(kShip); }

  // A human player in the user record, flying ship `ship` when it is not 0.
  UserRecord& AddHuman(uint16_t number, std::string_view name, uint16_t ship = 0,
                       uint8_t corporation = 0) {
    UserRecord& user = universe.users.at(number);
    user.SetTraderName(name);
    user.SetLoginName(std::string(name) + "LOGIN");
    user.SetInUse(1);
    user.SetSector(kSector);
    user.SetShipNumber(ship);
    user.SetCorporation(corporation);
    user.SetTurns(50);
    return user;
  }
  // A ship in open space in the sector.
  ShipRecord& AddShip(uint16_t number, OwnerCode owner, uint8_t ship_class, int32_t fighters,
                      int32_t shields) {
    ShipRecord& ship = universe.ships.at(number);
    ship.SetShipName("Prey-" + std::to_string(number));
    ship.SetInUse(1);
    ship.SetSector(kSector);
    ship.SetOwner(owner);
    ship.SetShipClass(ship_class);
    ship.SetFighters(fighters);
    ship.SetShields(shields);
    return ship;
  }
  // A planet in use in the sector, without defences.
  PlanetRecord& AddPlanet(uint16_t number, OwnerCode owner, std::string_view name) {
    PlanetRecord& planet = universe.planets.at(number);
    planet.SetPlanetName(name);
    planet.SetCreatorName("SOMEONE");
    planet.SetSector(kSector);
    planet.SetInUse(1);
    planet.SetOwner(owner);
    return planet;
  }
  // A corporation of the game.
  void AddCorporation(uint16_t number, std::string_view name) {
    universe.corps.at(number).SetCorpName(name);
    universe.corps.at(number).SetCeoName("CEO");
  }

  // Opens the run and takes up the player, then plays the encounter in the scene's sector.
  void Arrive() {
    Open();
    player = Player(kUser);
  }
  void Fight() { Encounter(run(), player, kSector, tone); }
  void Meet() {
    Arrive();
    Fight();
  }

  // The messages stored since the placeholder record 0, in record order.
  std::vector<MessageRecord> Messages() const {
    std::vector<MessageRecord> messages;
    const int count = RecordCountOf(GameFile("TWSMF.DAT"), MessageRecord::kSize);
    for (int n = 1; n < count; ++n) messages.push_back(Message(n));
    return messages;
  }
  int CountLines(std::string_view part) const {
    int count = 0;
    for (const std::string& line : lines()) count += line.find(part) != std::string::npos;
    return count;
  }
  bool HasLinePart(std::string_view part) const { return CountLines(part) > 0; }

  PlayerInPlay player;
  CountingTone tone;
};

}  // namespace zorv::daily::testing

#endif  // ZORV_TESTS_DAILY_SECTOR_SCENE_H_
