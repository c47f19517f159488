#include "daily/movement.h"

#include <algorithm>
#include <string>

#include "core/hostdata/records.h"
#include "core/hostdata/sector_record.h"
#include "core/runtime/ansi.h"
#include "daily/choose_warp.h"
#include "daily/daily_run.h"
#include "daily/encounter.h"
#include "daily/faction_player.h"
#include "daily/player_in_play.h"
#include "daily/player_lines.h"

namespace zorv::daily {
namespace {

// A random warp may draw the sector the ship stands in (a warp of a sector to itself, a jump);
// it draws again, this many times at most, and then stays.
constexpr int kTargetDraws = 100;

int PlayerTurnsPerWarp(const PlayerInPlay& player) { return TurnsPerWarp(player.ship.ShipClass()); }

// The turns for the whole course and one warp more, a 16-bit product as the game computes it.
int CourseCost(int turns_per_warp, int hops) {
  return static_cast<uint16_t>(turns_per_warp * (hops + 1));
}

void ReportWarp(DailyRun& run, const PlayerInPlay& player) {
  run.out.Line(player_line::Start(2) + player_line::Name(player.user) + " warps to sector " +
               player_line::Number(player.user.Sector()) + ", " +
               player_line::TurnsLeft(player.user.Turns()) + " turns left...");
}

void ReportNoWayHome(DailyRun& run, const PlayerInPlay& player) {
  run.out.Line(player_line::Start(1) + player_line::Name(player.user) +
               " did not have enough turns to get home...");
}

// The player's sector, visited bit and turns after a warp to the sector, written.
void MoveUser(DailyRun& run, PlayerInPlay& player, uint16_t sector) {
  UserRecord& user = player.user;
  const int turns_per_warp = PlayerTurnsPerWarp(player);
  user.SetSector(sector);
  MarkSectorVisited(user, sector, run.files.max_sectors());
  user.SetTurns(TurnsAfterWarp(user.Turns(), turns_per_warp));
  run.files.WriteUser(player.user_number, user);
}

// "  » name selects a warp:  12 (345) 67": visited warps in yellow, the others in light red
// between brackets, all on one line.
void ReportWarpChoice(DailyRun& run, const PlayerInPlay& player, const SectorRecord& here) {
  const uint16_t max_sectors = run.files.max_sectors();
  run.out.ReportLine(player_line::Start(1) + player_line::Name(player.user) + " selects a warp: ",
                     false);
  for (int slot = 1; slot <= SectorRecord::kWarpSlots; ++slot) {
    const uint16_t warp = WarpWithin(here, slot, max_sectors);
    if (warp == 0) continue;
    const std::string number = std::to_string(warp);
    if (SectorVisited(player.user, warp, max_sectors)) {
      run.out.ReportLine(AnsiYellow() + " " + number, false);
    } else {
      run.out.ReportLine(AnsiLightRed() + " (" + number + ")", false);
    }
  }
  run.out.ReportLine("");
}

uint16_t DrawTarget(DailyRun& run, const PlayerInPlay& player, const SectorRecord& here) {
  const uint16_t standing = player.user.Sector();
  for (int draw = 0; draw < kTargetDraws; ++draw) {
    const uint16_t target = ChooseWarp(run, player, here);
    if (target == 0) return 0;  // no sector to jump to
    if (target != standing) return target;
  }
  return 0;
}

}  // namespace

void MakeWarp(DailyRun& run, PlayerInPlay& player, uint16_t sector) {
  MoveUser(run, player, sector);
  // Without a ship (lost on the way) no ship record is touched: record 0 holds none.
  if (player.ship_number() != 0) {
    run.files.ReadShip(player.ship_number(), player.ship);
    player.ship.SetSector(sector);
    run.files.WriteShip(player.ship_number(), player.ship);
  }
  ReportWarp(run, player);
  Encounter(run, player, sector);
}

bool WalkCourse(DailyRun& run, PlayerInPlay& player, WalkMode mode, uint16_t target,
                const Course& course) {
  const bool found = course.Found();
  const int hops = std::min<int>(course.PathHops, kMaxCourseHops);
  if (mode == WalkMode::kChase &&
      (!found || player.user.Turns() < CourseCost(PlayerTurnsPerWarp(player), hops))) {
    run.out.Line(player_line::Start(1) + player_line::Name(player.user) +
                 " does not have enough turns left to reach sector " + player_line::Number(target) +
                 "...");
    return false;
  }
  for (int i = 2; i <= hops + 1; ++i) {
    run.runtime.slicer.Release();
    const int turns_per_warp = PlayerTurnsPerWarp(player);
    const int turns = player.user.Turns();
    switch (mode) {
      case WalkMode::kFullCourse:
        // Only while he still holds the turns for the whole course and one warp more.
        if (!found || turns < CourseCost(turns_per_warp, hops)) {
          ReportNoWayHome(run, player);
          return true;
        }
        break;
      case WalkMode::kPerWarp:
        if (!found || turns_per_warp > turns) {
          ReportNoWayHome(run, player);
          return true;
        }
        break;
      case WalkMode::kChase:
        if (turns_per_warp > turns) {
          run.out.Line(player_line::Start(2) + "not enough turns to complete this warp...");
          return true;
        }
        break;
    }
    MakeWarp(run, player, course.PathSectors[static_cast<std::size_t>(i)]);
  }
  return true;
}

bool WalkCourse(DailyRun& run, PlayerInPlay& player, WalkMode mode, uint16_t target) {
  // A copy: nothing on the way may plot over the course being walked.
  const Course course = run.navigator.LastCourse();
  return WalkCourse(run, player, mode, target, course);
}

bool WarpStep(DailyRun& run, PlayerInPlay& player) {
  const uint16_t standing = player.user.Sector();
  if (standing < 1 || standing > run.files.max_sectors()) return false;
  SectorRecord here;
  run.files.ReadSector(standing, here);
  ReportWarpChoice(run, player, here);
  const uint16_t target = DrawTarget(run, player, here);
  if (target == 0) {
    run.out.Line(player_line::Start(2) + player_line::Name(player.user) +
                 " finds no sector to warp to and stays in sector " +
                 player_line::Number(standing) + "...");
    return false;
  }
  MoveUser(run, player, target);
  // The working ship is not read again: what the last encounter did to it is written with it.
  player.ship.SetSector(target);
  if (player.ship_number() != 0) run.files.WriteShip(player.ship_number(), player.ship);
  ReportWarp(run, player);
  return true;
}

void Hunt(DailyRun& run, PlayerInPlay& player) {
  UserRecord& user = player.user;
  run.out.Line(player_line::Start() + player_line::Name(user) + " goes hunting...");
  const int first_turns_per_warp = PlayerTurnsPerWarp(player);
  // The turns of six warps stay in reserve for the way home.
  const int steps = first_turns_per_warp == 0 ? 0 : user.Turns() / first_turns_per_warp - 6;
  for (int step = 1; step <= steps; ++step) {
    // Turns only fall, so once a warp is beyond them every later step would do nothing as well.
    const int turns_per_warp = PlayerTurnsPerWarp(player);
    if (turns_per_warp == 0 || turns_per_warp > user.Turns()) break;
    run.runtime.slicer.Release();
    if (!WarpStep(run, player)) break;
    Encounter(run, player, user.Sector());
  }
  if (user.Turns() > 0 && user.Sector() != run.HomeSector) {
    run.out.Line(player_line::Start(1) + player_line::Name(user) + " has " +
                 player_line::Number(user.Turns()) + " turns left;  Attempting to get home...");
    run.navigator.ComputeShortestPath(user.Sector(), run.HomeSector, player.ship.ShipClass());
    WalkCourse(run, player, WalkMode::kPerWarp, run.HomeSector);
  }
}

}  // namespace zorv::daily
