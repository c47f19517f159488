#ifndef ZORV_TOOLS_UNIVERSE_NEBULA_NAMES_H_
#define ZORV_TOOLS_UNIVERSE_NEBULA_NAMES_H_

#include <array>
#include <string_view>

namespace zorv {

// The names that the game's own universe generator gives to nebulae, in the game's order. The
// installer looks for nebulae by exactly these names, so they are copied letter for letter.
inline constexpr std::size_t kNebulaNameCount = 58;
extern const std::array<std::string_view, kNebulaNameCount> kNebulaNames;

}  // namespace zorv

#endif  // ZORV_TOOLS_UNIVERSE_NEBULA_NAMES_H_
