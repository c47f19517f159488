/*
 * Draws the calendar of a generated universe. DrawGameDays builds a start date from a random
 * month, day and year, turns it into the game's day counter, and sets the current day a few days
 * later. DrawGameDay and DrawTimeText then stamp records within that window. MakeGameConfig stores
 * the counts, days and randomly drawn rules in the configuration record, and DaysOf reads the days
 * back from it.
 */
#include "tools/universe/game_days.h"

#include <cstdio>
#include <vector>

#include "core/runtime/dates.h"
#include "tools/universe/draws.h"

namespace zorv {
namespace {

// GameDateText shows counter n as the date of day number n - 365 with a two-digit year.
constexpr int kGameDateOffset = 365;
// Games keep counters of about 13,000 to 14,600: the years 35 to 39 of the game's calendar. They
// stay below 32768, where the players' days are compared as signed 16-bit numbers.
constexpr int kFirstYear = 35;
// Keeping to years 35 through 39 keeps the counters within the range that the 16-bit casts below
// preserve.
constexpr int kLastYear = 39;

}  // namespace

GameDays DrawGameDays(Random& rng) {
  char digits[40];
  // Days are drawn from 1 to 28, so every month gives a valid date. The digits form month, day and
  // two-digit year, as in "071236".
  std::snprintf(digits, sizeof digits, "%02d%02d%02d", Between(rng, 1, 12), Between(rng, 1, 28),
                Between(rng, kFirstYear, kLastYear));
  GameDays days;
  days.start = static_cast<uint16_t>(DayNumber(digits, 0) + kGameDateOffset);
  // The current day always comes 2 to 7 days after the start day.
  days.current = static_cast<uint16_t>(days.start + Between(rng, 2, 7));
  return days;
}

uint16_t DrawGameDay(const GameDays& days, Random& rng) {
  // Both ends are included, so a record may be stamped on the start day or on the current day.
  return static_cast<uint16_t>(Between(rng, days.start, days.current));
}

std::string DrawTimeText(Random& rng) {
  char text[48];
  // The hour runs from 1 to 12 to match a 12-hour clock with AM or PM.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d %s", Between(rng, 1, 12), Between(rng, 0, 59),
                Between(rng, 0, 59), rng.Chance(50) ? "AM" : "PM");
  return text;
}

GameConfigRecord MakeGameConfig(const UniverseCounts& counts, const SectorLayout& layout,
                                const GameDays& days, Random& rng) {
  static const std::vector<int> kTurnsPerDay = {150, 200, 250, 300, 500};
  GameConfigRecord config;
  config.SetMaxSectors(static_cast<uint16_t>(counts.sectors));
  config.SetMaxUsers(static_cast<uint16_t>(counts.users));
  config.SetMaxShips(static_cast<uint16_t>(counts.ships));
  config.SetMaxPorts(static_cast<uint16_t>(counts.ports));
  config.SetMaxPlanets(static_cast<uint16_t>(counts.planets));
  config.SetStartDay(static_cast<int16_t>(days.start));
  config.SetCurrentDay(static_cast<int16_t>(days.current));
  config.SetGameTurnsPerDay(static_cast<int16_t>(PickOne(kTurnsPerDay, rng)));
  config.SetMaxPlanetsPerSector(static_cast<uint8_t>(Between(rng, 4, 6)));
  config.SetMaxCorpMembers(static_cast<uint8_t>(Between(rng, 4, 8)));
  config.SetDeathDelay(static_cast<uint16_t>(Between(rng, 1, 3)));
  for (int i = 0; i < GameConfigRecord::kSpecialPortCount; ++i) {
    // Special-port slots are numbered from 1, while layout.special_ports is indexed from 0. The
    // layout must hold at least kSpecialPortCount entries.
    config.SetSpecialPort(i + 1, layout.special_ports[static_cast<std::size_t>(i)]);
  }
  return config;
}

GameDays DaysOf(const GameConfigRecord& config) {
  // The configuration keeps the days as signed 16-bit values. Counters below 32768 come back
  // unchanged.
  return {static_cast<uint16_t>(config.StartDay()), static_cast<uint16_t>(config.CurrentDay())};
}

}  // namespace zorv
