#ifndef ZORV_TOOLS_UNIVERSE_GAME_DAYS_H_
#define ZORV_TOOLS_UNIVERSE_GAME_DAYS_H_

// The game's calendar for a generated universe: its day counters, the configuration record that
// carries them, and the times of day stamped on records.

#include <cstdint>
#include <string>

#include "core/hostdata/game_config_record.h"
#include "core/runtime/random.h"
#include "tools/universe/sector_layout.h"
#include "tools/universe/universe_options.h"

namespace zorv {

// Day counters as the configuration keeps them: GameDateText shows them as dates.
struct GameDays {
  uint16_t start = 0;
  uint16_t current = 0;
};

// A start day in the game's years 35 to 39 (counters of about 13,000 to 14,600, as games hold
// them) and a current day 2 to 7 days later.
GameDays DrawGameDays(Random& rng);
// A day from the start day to the current day.
uint16_t DrawGameDay(const GameDays& days, Random& rng);
// A time of day as the game stamps messages: "07:05:09 PM".
std::string DrawTimeText(Random& rng);

// The configuration: the record counts, the days, turns per day, planets per sector (4 to 6),
// corporation members (4 to 8), death delay (1 to 3 days) and the special ports.
GameConfigRecord MakeGameConfig(const UniverseCounts& counts, const SectorLayout& layout,
                                const GameDays& days, Random& rng);

// The days of a configuration record.
GameDays DaysOf(const GameConfigRecord& config);

}  // namespace zorv

#endif  // ZORV_TOOLS_UNIVERSE_GAME_DAYS_H_
