#ifndef ZORV_CORE_FACTION_NEBULA_NAMES_H_
#define ZORV_CORE_FACTION_NEBULA_NAMES_H_

#include <array>
#include <cstddef>
#include <string_view>

namespace zorv {

// The names that the game's own universe generator gives to nebulae, in the game's order. The
// installer looks for its home among the nebulae of exactly these names, and on equal sizes the
// later name of this order is looked at first, so the order is part of the behaviour; the demo
// universe generator names its nebulae from the same list.
inline constexpr std::size_t kNebulaNameCount = 58;
extern const std::array<std::string_view, kNebulaNameCount> kNebulaNames;

}  // namespace zorv

#endif  // ZORV_CORE_FACTION_NEBULA_NAMES_H_
