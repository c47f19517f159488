#ifndef ZORV_CORE_HOSTDATA_SHIP_TYPES_H_
#define ZORV_CORE_HOSTDATA_SHIP_TYPES_H_

// The game's 20 ship classes, indexed by a ship record's ShipClass. The values are the game's own.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zorv {

inline constexpr int kShipClassCount = 20;  // classes 0 to 19
inline constexpr int kEscapePodClass = 0;
inline constexpr std::size_t kShipTypeNameWidth = 19;

struct ShipType {
  std::string_view name;  // padded with spaces to 19 characters, as the game stores it
  uint8_t holds;
  int32_t fighters;
  int32_t shields;
  uint16_t mines;  // Armid and Limpet mines each
  uint16_t beacons;
  uint8_t genesis_torpedoes;
  uint8_t long_range_scanner;  // flags: 1 when the class carries it
  uint8_t trans_warp;
  uint8_t planet_scanner;
  uint8_t photon_missiles;
  uint8_t turns_per_warp;
  int32_t cost;
  // The odds as the game's table writes them; the game stores them as 6-byte Reals, whose values
  // differ in the last bits (1.3 is a hair below 1.3). Compute with OffensiveOdds.
  double written_odds;
};

// Whether a ShipClass byte names one of the game's classes; a damaged record can hold any byte.
constexpr bool IsShipClass(int ship_class) {
  return ship_class >= 0 && ship_class < kShipClassCount;
}

// The class's row, or nullptr for a number that is not a class.
const ShipType* FindShipType(int ship_class);

// The class's offensive odds as the game holds them: the exact value of the 6-byte Real that
// stores the written odds. 0 for a number that is not a class.
double OffensiveOdds(int ship_class);

// The class's name without its padding; empty for a number that is not a class.
std::string_view ShipTypeName(int ship_class);

}  // namespace zorv

#endif  // ZORV_CORE_HOSTDATA_SHIP_TYPES_H_
