/*
 * Holds the game's citadel cost tables and the operations built on them. CitadelCostOf checks both
 * indexes and reads column level - 1 of row planet_type. CitadelReady and UpgradeCitadel both ask
 * it for the current level plus one, so they agree on the next level and both stop where the
 * tables end. UpgradeCitadel checks neither stocks, colonists nor construction in progress, so a
 * caller that needs these covered calls CitadelReady first. ApplyCitadelSettings reads only the
 * level.
 */
#include "core/hostdata/citadel.h"

#include <array>

namespace zorv {
namespace {

// The game's tables, by planet type (rows 0 to 6) and level to be built (columns 1 to 6).
template <typename T>
using CitadelTable = std::array<std::array<T, kHighestTabledCitadel>, kPlanetTypeCount>;

// For example, a type 0 planet building level 1 needs 300 fuel ore, 200 organics, 250 equipment
// and 1000 colonists, and takes 4 days.
constexpr CitadelTable<uint16_t> kFuelOre = {{
    {300, 200, 500, 1000, 300, 1000},
    {400, 300, 600, 700, 300, 700},
    {500, 200, 600, 700, 300, 700},
    {150, 200, 600, 1000, 300, 1000},
    {400, 300, 600, 700, 300, 700},
    {500, 300, 1200, 2000, 3000, 2000},
    {1200, 300, 500, 500, 200, 500},
}};

constexpr CitadelTable<uint16_t> kOrganics = {{
    {200, 50, 250, 1200, 400, 1200},
    {300, 80, 400, 900, 400, 900},
    {200, 50, 400, 900, 400, 900},
    {100, 50, 250, 1200, 400, 1200},
    {300, 80, 400, 900, 400, 900},
    {300, 100, 400, 2000, 1200, 2000},
    {400, 100, 500, 200, 200, 200},
}};

constexpr CitadelTable<uint16_t> kEquipment = {{
    {250, 250, 500, 1000, 2000, 1000},
    {600, 400, 650, 800, 1000, 1600},
    {400, 300, 650, 800, 1000, 1600},
    {150, 250, 700, 1000, 1000, 2000},
    {600, 400, 650, 700, 1000, 1400},
    {600, 400, 1500, 2500, 2000, 5000},
    {2500, 400, 2000, 600, 600, 1200},
}};

constexpr CitadelTable<uint16_t> kColonists = {{
    {1000, 2000, 4000, 6000, 6000, 6000},
    {1000, 2400, 4400, 7000, 8000, 7000},
    {1400, 2400, 4400, 7000, 8000, 7000},
    {400, 1400, 3600, 5600, 7000, 5600},
    {1000, 2400, 4400, 6600, 9000, 6600},
    {800, 1600, 4400, 7000, 10000, 7000},
    {3000, 3000, 8000, 6000, 8000, 6000},
}};

constexpr CitadelTable<uint8_t> kBuildDays = {{
    {4, 4, 5, 10, 5, 15},
    {6, 5, 8, 5, 4, 8},
    {6, 5, 8, 5, 4, 8},
    {2, 5, 5, 8, 5, 12},
    {5, 5, 7, 5, 4, 8},
    {4, 5, 8, 12, 5, 18},
    {8, 4, 5, 5, 4, 8},
}};

// A stock less a cost, held at 0. Computed in 64 bits: a damaged stock near the 32-bit limit
// must not wrap.
int32_t Spend(int32_t stock, uint16_t cost) {
  // A stock of 100 less a cost of 300 gives -200, which is held at 0.
  const int64_t rest = static_cast<int64_t>(stock) - cost;
  return rest < 0 ? 0 : static_cast<int32_t>(rest);
}

}  // namespace

std::optional<CitadelCost> CitadelCostOf(int planet_type, int level) {
  if (planet_type < 0 || planet_type >= kPlanetTypeCount) return std::nullopt;
  if (level < 1 || level > kHighestTabledCitadel) return std::nullopt;
  const auto t = static_cast<std::size_t>(planet_type);
  const auto l = static_cast<std::size_t>(level - 1);
  return CitadelCost{kFuelOre[t][l], kOrganics[t][l], kEquipment[t][l], kColonists[t][l],
                     kBuildDays[t][l]};
}

bool CitadelReady(const PlanetRecord& planet) {
  // Days still left mean a level is still being built.
  if (planet.CitadelBuildDays() != 0) return false;
  const std::optional<CitadelCost> cost =
      CitadelCostOf(planet.PlanetType(), planet.CitadelLevel() + 1);
  if (!cost) return false;
  // Three 32-bit groups can together pass the 32-bit range.
  const int64_t colonists = static_cast<int64_t>(planet.ColonistsFuelOre()) +
                            planet.ColonistsOrganics() + planet.ColonistsEquipment();
  // A negative stock never covers a cost.
  return planet.FuelOre() >= cost->fuel_ore && planet.Organics() >= cost->organics &&
         planet.Equipment() >= cost->equipment && colonists >= cost->colonists;
}

bool UpgradeCitadel(PlanetRecord& planet) {
  // The sum is an int, so a level of 255 asks for 256 and gets no cost instead of wrapping to 0.
  const int level = planet.CitadelLevel() + 1;
  const std::optional<CitadelCost> cost = CitadelCostOf(planet.PlanetType(), level);
  if (!cost) return false;
  planet.SetCitadelLevel(static_cast<uint8_t>(level));
  // CitadelReady returns false for as long as these days are nonzero.
  planet.SetCitadelBuildDays(cost->build_days);
  planet.SetFuelOre(Spend(planet.FuelOre(), cost->fuel_ore));
  planet.SetOrganics(Spend(planet.Organics(), cost->organics));
  planet.SetEquipment(Spend(planet.Equipment(), cost->equipment));
  return true;
}

void ApplyCitadelSettings(PlanetRecord& planet) {
  const uint8_t level = planet.CitadelLevel();
  // UpgradeCitadel cannot build level 7 because the tables stop at 6, but a record that already
  // holds level 7 still gets these settings.
  if (level < 3 || level > 7) return;
  planet.SetMilitaryReaction(0);
  // Level 3 brings only the military reaction.
  if (level == 3) return;
  planet.SetQuasarAtmosphere(100);
  planet.SetQuasarSector(0);
  if (level == 7) planet.SetInterdictor(1);
}

}  // namespace zorv
