#ifndef ZORV_TESTS_DAILY_PLAYERS_FIXTURE_H_
#define ZORV_TESTS_DAILY_PLAYERS_FIXTURE_H_

// The daily fixture made ready for the faction players' tests: the faction's corporation, drops
// of fighters and mines off (they are drawn at random after every warp), no sound, and helpers
// that lay routes and read the account. The universe's sectors carry nothing that an encounter
// could meet, so every test holds whatever the encounter does in a quiet sector.

#include <string>
#include <string_view>
#include <vector>

#include "core/nav/course.h"
#include "tests/daily/daily_fixture.h"

namespace zorv::daily::testing {

// "Vek Halkor", faction player 1 as the fixture names him.
inline const std::string kVek = "Vek Halkor";
inline const std::string kMarkText = "\xAF";  // "»"

// "» text", "  » text", "    » text" as the console shows them.
inline std::string At(int level, const std::string& text) {
  return std::string(static_cast<std::size_t>(2 * level), ' ') + kMarkText + " " + text;
}

class PlayersFixture : public DailyFixture {
 protected:
  PlayersFixture() {
    AddFactionCorporation();
    settings.AllowFighterMineDrop = false;
    settings.EnableSound = false;
    settings.KillMessages = false;
  }

  // Every warp of the universe removed, for a test that lays its own routes.
  void ClearWarps() {
    for (SectorRecord& sector : universe.sectors) {
      for (int slot = 1; slot <= SectorRecord::kWarpSlots; ++slot) sector.SetWarp(slot, 0);
    }
  }
  // Each sector of the route one warp to the next, and the last to the first when closed.
  void OneWayRoute(const std::vector<uint16_t>& route, bool closed) {
    for (std::size_t i = 0; i + 1 < route.size(); ++i) universe.LinkOneWay(route[i], route[i + 1]);
    if (closed) universe.LinkOneWay(route.back(), route.front());
  }

  // A course through the sectors, as the navigator would leave it.
  static Course CourseThrough(const std::vector<uint16_t>& sectors) {
    Course course;
    course.PathHops = static_cast<uint16_t>(sectors.size() - 1);
    for (std::size_t i = 0; i < sectors.size(); ++i) course.PathSectors[i + 1] = sectors[i];
    course.PathText = CourseText(course.PathSectors, course.PathHops);
    return course;
  }
  // What the navigator leaves when it finds none.
  static Course NoCourse() {
    Course course;
    course.PathHops = 45;
    course.PathText = NoPathText(45);
    return course;
  }

  // The console's lines that contain the text, in order.
  Lines LinesWith(std::string_view text) const {
    Lines found;
    for (const std::string& l : lines()) {
      if (l.find(text) != std::string::npos) found.push_back(l);
    }
    return found;
  }
  // The report lines of the players' phase alone, without the navigator's course reports (those
  // are its own tests') and without empty lines: every line that starts with a marker.
  Lines ReportLines() const {
    Lines found;
    for (const std::string& l : lines()) {
      const std::size_t start = l.find_first_not_of(' ');
      if (start != std::string::npos && l.compare(start, kMarkText.size(), kMarkText) == 0) {
        found.push_back(l);
      }
    }
    return found;
  }
  // The sectors the account shows him warping to, in order.
  std::vector<uint16_t> WarpsOf(const std::string& name) const {
    std::vector<uint16_t> sectors;
    const std::string key = name + " warps to sector ";
    for (const std::string& l : lines()) {
      const std::size_t at = l.find(key);
      if (at != std::string::npos) {
        sectors.push_back(static_cast<uint16_t>(std::stoi(l.substr(at + key.size()))));
      }
    }
    return sectors;
  }
};

}  // namespace zorv::daily::testing

#endif  // ZORV_TESTS_DAILY_PLAYERS_FIXTURE_H_
