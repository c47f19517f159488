/*
 * Finds the last run in a game log and counts the faction's events in it by matching fixed
 * phrases. LastRunLines splits the log into lines without carriage returns or ANSI codes, finds
 * the last run heading (a line framed by two divider lines) and returns the lines after it, up to
 * the next divider. CountEvents then tallies each phrase into DayEvents, with found set when the
 * run has at least one line.
 */
#include "tools/twsummary/log_events.h"

#include "core/runtime/ansi.h"

namespace zorv {
namespace {

// A final newline adds no empty last line, since the loop stops at the end of the text: "a\n"
// gives ["a"], while "a\n\nb" keeps its empty middle line.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(StripAnsi(line));
    start = end + 1;
  }
  return lines;
}

bool Has(const std::string& line, std::string_view words) {
  return line.find(words) != std::string::npos;
}

}  // namespace

std::vector<std::string> LastRunLines(std::string_view log) {
  const std::vector<std::string> lines = SplitLines(log);
  const std::string& divider = DividerLine();
  std::size_t first = lines.size();
  // Each heading found moves first past itself, so the last heading wins. For example, divider,
  // "Run", divider, "a", "b", divider gives first = 3 and the run "a", "b". Two dividers in a row
  // do not form a heading, and with no heading at all first stays at the end and the run is empty.
  for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
    if (lines[i] == divider && lines[i + 1] != divider && lines[i + 2] == divider) first = i + 3;
  }
  std::vector<std::string> run;
  for (std::size_t i = first; i < lines.size() && lines[i] != divider; ++i) run.push_back(lines[i]);
  return run;
}

DayEvents CountEvents(const std::vector<std::string>& lines) {
  DayEvents events;
  events.found = !lines.empty();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (Has(line, " damage from the attack...")) {
      // A fight with a ship ends in the faction's loss when the next report (after a booby
      // trap's) says so; otherwise the enemy ship is destroyed.
      std::size_t next = i + 1;
      if (next < lines.size() && Has(lines[next], "booby-trapped with Corbomite")) ++next;
      // This only decides whether the enemy ship was destroyed; the loss itself is counted
      // separately, by the check on the loss line below.
      const bool lost = next < lines.size() && Has(lines[next], "Damage exceeded strength; ");
      if (!lost) ++events.enemy_ships_destroyed;
    }
    if (Has(line, "Damage exceeded strength; ")) ++events.faction_ships_lost;
    if (Has(line, " Captured  planet ")) ++events.planets_claimed;
    if (Has(line, " Destroyed  planet ") || Has(line, "Destroying planet ")) {
      ++events.planets_destroyed;
    }
    if (Has(line, " DESTROYS Starport ")) ++events.ports_destroyed;
    if (Has(line, "Creating Planet ")) ++events.planets_created;
    if (Has(line, "Converting sector ")) ++events.sectors_annexed;
    if (Has(line, "Upgrading Planet ") && Has(line, "'s Citadel")) ++events.citadels_upgraded;
  }
  return events;
}

}  // namespace zorv
