/*
 * Holds the game's table of ship classes in class order and answers lookups into it by class
 * number. Each public function checks the class with IsShipClass first, so an out-of-range byte
 * from a damaged record yields nullptr, 0.0 or an empty name instead of reading past the table.
 * The odds are turned into the values the game actually stores by a round trip through the 6-byte
 * Real encoding.
 */
#include "core/hostdata/ship_types.h"

#include <array>

#include "core/hostdata/coding.h"

namespace zorv {
namespace {

// clang-format off
constexpr std::array<ShipType, kShipClassCount> kShipTypes = {{
    // name                   holds fighters shields mines beacons gen lrs tw  ps  ph  tpw cost    odds
    {"*** Escape Pod *** ",     1,       1,     30,    0,     0,   0,  0,  0,  0,  0,  3,       0, 1.0},
    {"Merchant Cruiser   ",    75,    2500,    400,   50,    50,   5,  1,  0,  1,  0,  3,   41300, 1.0},
    {"Scout Marauder     ",    25,     250,    100,    0,    10,   0,  1,  0,  1,  0,  2,   15950, 2.0},
    {"Missile Frigate    ",    60,    5000,    400,    5,     5,   0,  0,  0,  0,  1,  3,  100800, 1.3},
    {"BattleShip         ",    80,   10000,    750,   25,    50,   1,  1,  0,  1,  0,  4,   88500, 1.6},
    {"Corporate FlagShip ",    85,   20000,   1500,  100,   100,  10,  1,  1,  1,  0,  3,  163500, 1.2},
    {"Colonial Transport ",   250,     200,    500,    0,    10,   5,  0,  0,  1,  0,  6,   63600, 0.6},
    {"CargoTran          ",   125,     400,   1000,    1,    20,   2,  1,  0,  1,  0,  4,   51950, 0.8},
    {"Merchant Freighter ",    65,     300,    500,    2,    20,   2,  1,  0,  1,  0,  2,   33400, 0.8},
    {"Imperial StarShip  ",   150,   50000,   2000,  125,   150,  10,  1,  1,  1,  1,  4,  329000, 1.5},
    {"Havoc GunStar      ",    50,   10000,   3000,    5,     5,   1,  1,  1,  0,  0,  3,   79000, 1.2},
    {"StarMaster         ",    73,    5000,   2000,   50,    50,   5,  1,  0,  1,  0,  3,   61300, 1.4},
    {"Constellation      ",    80,    5000,    750,   25,    50,   2,  1,  0,  1,  0,  3,   72500, 1.4},
    {"T'Khasi Orion      ",    60,     750,    750,    5,    20,   1,  1,  0,  1,  0,  2,   42250, 1.1},
    {"Tholian Sentinel   ",    50,    2500,   4000,   50,    10,   1,  1,  0,  1,  0,  4,   47500, 1.0},
    {"Taurean Mule       ",   150,     300,    600,    0,    20,   1,  1,  0,  1,  0,  4,   63600, 0.5},
    {"Interdictor Cruisor",    40,  100000,   4000,  200,   100,  20,  1,  0,  1,  0, 15,  539000, 1.2},
    {"Assault Trader     ",    50,    3000,    200,   10,     5,   0,  0,  0,  0,  0,  2,       0, 1.0},
    {"Battle Cruiser     ",    75,    8000,    800,   25,    15,   3,  1,  0,  0,  0,  3,       0, 1.2},
    {"Dreadnought        ",   100,   15000,   1000,   50,    25,   6,  1,  0,  1,  1,  4,       0, 1.4},
}};
// clang-format on

constexpr bool AllNamesPadded() {
  // A row whose name is not exactly 19 characters long, spaces included, fails the static_assert
  // below and stops the build.
  for (const ShipType& type : kShipTypes) {
    if (type.name.size() != kShipTypeNameWidth) return false;
  }
  return true;
}
static_assert(AllNamesPadded(), "every class name is stored padded to 19 characters");

}  // namespace

const ShipType* FindShipType(int ship_class) {
  if (!IsShipClass(ship_class)) return nullptr;
  // The table's position is the class number, so index 0 is the escape pod row, matching
  // kEscapePodClass.
  return &kShipTypes[static_cast<std::size_t>(ship_class)];
}

double OffensiveOdds(int ship_class) {
  // Decoded once: the strength of every encounter is computed with these.
  static const std::array<double, kShipClassCount> stored_odds = [] {
    std::array<double, kShipClassCount> odds{};
    for (std::size_t i = 0; i < odds.size(); ++i) {
      uint8_t real[kRealSize];
      EncodeReal(real, kShipTypes[i].written_odds);
      odds[i] = DecodeReal(real);
    }
    return odds;
  }();
  return IsShipClass(ship_class) ? stored_odds[static_cast<std::size_t>(ship_class)] : 0.0;
}

std::string_view ShipTypeName(int ship_class) {
  const ShipType* type = FindShipType(ship_class);
  if (type == nullptr) return {};
  std::string_view name = type->name;
  // Only trailing spaces are trimmed. For example, "Scout Marauder     " has its last non-space at
  // index 13, so substr(0, 14) gives "Scout Marauder". The view points into the static table and
  // stays valid for the life of the program.
  const std::size_t end = name.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
}

}  // namespace zorv
