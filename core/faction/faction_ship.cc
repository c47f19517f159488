/*
 * Fills a faction ship record in memory from the ship type table. BuildFactionShip sets the fields
 * a new ship gets once, such as build time, password, class and counters, and then calls
 * RestockFactionShip for every stock that depends on the class. RestockFactionShip can also be
 * called on its own for a ship that already exists. Both look up the class before writing
 * anything, so a false result leaves the record as it was, and the context's random source decides
 * the cloak.
 */
#include "core/faction/faction_ship.h"

#include "core/hostdata/ship_types.h"
#include "core/runtime/text.h"

namespace zorv {
namespace {

// The class that carries the interdictor generator, which the game marks in the ship record.
constexpr int kInterdictorClass = 16;
constexpr uint8_t kHolographicScanner = 2;
constexpr int16_t kCorbomiteDevices = 1000;
constexpr int16_t kMineDisruptors = 5;
constexpr int kCloakPercent = 50;

}  // namespace

bool BuildFactionShip(const FactionContext& context, int ship_class, ShipRecord& ship) {
  const ShipType* type = FindShipType(ship_class);
  if (type == nullptr) return false;
  // The build time is the date text and the time text joined by one space, then cut to the field's
  // capacity so a long text cannot run past the field.
  ship.SetDateBuilt(CutText(context.files.DateText() + " " + context.files.TimeText(),
                            ShipRecord::kDateBuiltCapacity));
  ship.SetPassword(context.settings.FactionPassword);
  ship.SetInUse(1);
  ship.SetShelter(0);
  ship.SetS32<ShipRecord::kGameLong108>(0);
  ship.SetU8<ShipRecord::kGameByte113>(6);
  ship.SetShipClass(static_cast<uint8_t>(ship_class));
  ship.SetTransWarp(type->trans_warp);
  ship.SetKills(0);
  ship.SetU8<ShipRecord::kGameByte141>(0);
  ship.Fill<ShipRecord::kGameBytes121, ShipRecord::kGameBytes121Size>(0);
  ship.Fill<ShipRecord::kGameBytes144, ShipRecord::kGameBytes144Size>(0);
  ship.Fill<ShipRecord::kGameBytes153, ShipRecord::kGameBytes153Size>(0);
  // The class was already found above, so the restock finds it too and this returns true.
  return RestockFactionShip(context.random, ship_class, ship);
}

bool RestockFactionShip(Random& random, int ship_class, ShipRecord& ship) {
  const ShipType* type = FindShipType(ship_class);
  if (type == nullptr) return false;
  ship.SetShields(type->shields);
  ship.SetFighters(type->fighters);
  ship.SetHolds(type->holds);
  ship.SetFreeHolds(type->holds);
  ship.SetFuelOreHolds(0);
  ship.SetOrganicsHolds(0);
  ship.SetEquipmentHolds(0);
  // A class with any nonzero long-range scanner value gets the holographic scanner, not the
  // class's own value.
  if (type->long_range_scanner != 0) ship.SetLongRangeScanner(kHolographicScanner);
  ship.SetGenesisTorpedoes(type->genesis_torpedoes);
  // Every class carries at most 200 mines of each kind, which the byte fields hold.
  ship.SetArmidMines(static_cast<uint8_t>(type->mines));
  ship.SetLimpetMines(static_cast<uint8_t>(type->mines));
  ship.SetPhotonMissiles(type->photon_missiles);
  ship.SetPlanetScanner(type->planet_scanner);
  ship.SetBeacons(type->beacons);
  ship.SetS16<ShipRecord::kGameWord135>(0);
  ship.SetLimpetOwner(kNoOwner);
  ship.SetU8<ShipRecord::kGameByte139>(1);
  ship.SetU8<ShipRecord::kGameByte132>(5);
  ship.SetMineDisruptors(kMineDisruptors);
  ship.SetCorbomiteDevices(kCorbomiteDevices);
  // This is set on every restock from the class alone: class 16 gets 1 and every other class gets
  // 0.
  ship.SetU8<ShipRecord::kInterdictorMark>(ship_class == kInterdictorClass ? 1 : 0);
  ship.SetU8<ShipRecord::kGameByte115>(5);
  // The cloak is drawn again on each call, so a restock can also take a cloak away.
  ship.SetCloaked(random.Chance(kCloakPercent) ? 1 : 0);
  return true;
}

}  // namespace zorv
