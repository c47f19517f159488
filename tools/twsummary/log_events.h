#ifndef ZORV_TOOLS_TWSUMMARY_LOG_EVENTS_H_
#define ZORV_TOOLS_TWSUMMARY_LOG_EVENTS_H_

// What the faction did in the last run recorded in ZORVASHI.LOG, counted from the run's report
// lines: fights, losses, planets and ports. The log holds one block per run, opened by a header
// (divider, date and time, divider) and closed by a divider.

#include <string>
#include <string_view>
#include <vector>

namespace zorv {

struct DayEvents {
  bool found = false;             // the log held a run
  int enemy_ships_destroyed = 0;  // fights with a ship that the faction won
  int faction_ships_lost = 0;     // "Damage exceeded strength", whatever the cause
  int planets_claimed = 0;
  int planets_destroyed = 0;  // by the faction's ships and by the upkeep in its territory
  int ports_destroyed = 0;
  int planets_created = 0;
  int sectors_annexed = 0;
  int citadels_upgraded = 0;
};

// The lines of the log's last run block, colour sequences removed, code page 437 kept.
std::vector<std::string> LastRunLines(std::string_view log);

// The events of a run's lines.
DayEvents CountEvents(const std::vector<std::string>& lines);

}  // namespace zorv

#endif  // ZORV_TOOLS_TWSUMMARY_LOG_EVENTS_H_
