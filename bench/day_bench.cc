// A whole day of the faction players on a large universe: 5 faction players in a generated
// universe of 5000 sectors with 999 user, 2000 ship and 1000 planet records, the faction
// installed by the installer's routines. Run: build with -DZORV_BUILD_BENCH=ON, then
// bench/day_bench.
//
// Each iteration restores the game files, opens a daily run's session on them (navigation data
// and warps loaded, untimed) and times PlayFactionPlayers alone: the players' rounds, their
// limpet chases, their hunts and every encounter, with the account going to a console that shows
// nothing and to the log, as in a real run.
//
// Arguments: TurnsPerDay; the class the ships are upgraded to (BestShipClass): 16 is the
// built-in (15 turns a warp), 2 the cheapest to move (2 turns a warp, the most warps a day); and
// 1 for a disarmed universe (and no ports or planets destroyed, whose hazards would hurt), where
// no faction ship is lost and the players play the whole day (on the generated universe as it
// is, the ships are soon lost to its defences).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench/quiet_runtime.h"
#include "core/faction/faction_player.h"
#include "core/runtime/runtime.h"
#include "daily/players.h"
#include "tests/daily/faction_universe.h"

namespace zorv {
namespace {

using bench::QuietRuntime;

const char* const kGameFiles[] = {"TWCFIG.DAT", "TWUSER.DAT", "TWSHIP.DAT",
                                  "TWPLAN.DAT", "TWPORT.DAT", "TWSECT.DAT",
                                  "TWCORP.DAT", "TWSMF.DAT",  "TWOPENG.DAT"};

std::string Slurp(const std::filesystem::path& path) {
  std::string text;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error("cannot read " + path.string());
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  std::fclose(file);
  return text;
}

// The installed universe in a folder of its own, with the game files as installed kept aside so
// that every iteration starts from the same day.
class BenchFaction {
 public:
  BenchFaction(uint16_t turns_per_day, uint8_t best_class, bool disarmed) {
    root_ = std::filesystem::temp_directory_path() /
            ("zorv-day-bench-" + std::to_string(::getpid()) + "-" + std::to_string(turns_per_day) +
             "-" + std::to_string(best_class) + (disarmed ? "-disarmed" : ""));
    std::filesystem::create_directories(root_ / "game");
    std::filesystem::create_directories(root_ / "run");
    daily::testing::FactionUniverseOptions options;
    options.universe.seed = 2024;
    options.universe.sectors = 5000;
    options.universe.users = 999;
    options.universe.ships = 2000;
    options.universe.planets = 1000;
    options.disarmed = disarmed;
    ModuleSettings settings;
    settings.DaysToRun = "1234567";
    settings.DaysToRestock = "";
    settings.EnableSound = false;
    settings.ANSIInLog = false;
    settings.TurnsPerDay = turns_per_day;
    settings.BestShipClass = best_class;
    // Destroyed ports and planets leave hazards that would soon end a weak ship's day.
    settings.AllowPortDestruction = !disarmed;
    settings.AllowDestroyPlanets = !disarmed;
    const auto runtime = QuietRuntime(1);
    daily::testing::InstallFactionUniverse(*runtime, options, settings, Game(), Run());
    // A first session computes the space lanes, so that no iteration does.
    { daily::testing::FactionDay day(*runtime, Run()); }
    for (const char* name : kGameFiles) installed_[name] = Slurp(root_ / "game" / name);
  }
  ~BenchFaction() { std::filesystem::remove_all(root_); }

  void Restore() const {
    for (const auto& [name, bytes] : installed_) {
      daily::testing::WriteText((root_ / "game" / name).string(), bytes);
    }
    std::filesystem::remove(root_ / "run" / "ZORVASHI.LOG");
  }
  std::string Game() const { return (root_ / "game").string() + "/"; }
  std::string Run() const { return (root_ / "run").string(); }

 private:
  std::filesystem::path root_;
  std::map<std::string, std::string> installed_;
};

// The turns the faction players spent today (each started with the day's turns).
double TurnsUsed(daily::DailyRun& run, uint16_t turns_per_day) {
  double used = 0;
  UserRecord user;
  for (int n = 1; n <= run.files.max_users(); ++n) {
    run.files.ReadUser(n, user);
    if (IsFactionPlayer(user, run.CorporationNumber)) {
      used += std::min<int>(turns_per_day, INT16_MAX) - std::max<int>(user.Turns(), 0);
    }
  }
  return used;
}

double ShipsLost(daily::DailyRun& run) {
  double lost = 0;
  UserRecord user;
  for (int n = 1; n <= run.files.max_users(); ++n) {
    run.files.ReadUser(n, user);
    if (IsFactionPlayer(user, run.CorporationNumber) && user.ShipNumber() == 0) ++lost;
  }
  return lost;
}

void PlayersDay(benchmark::State& state) {
  const auto turns_per_day = static_cast<uint16_t>(state.range(0));
  const auto best_class = static_cast<uint8_t>(state.range(1));
  const BenchFaction faction(turns_per_day, best_class, state.range(2) != 0);
  uint64_t seed = 0;
  double turns_used = 0;
  double ships_lost = 0;
  for (auto _ : state) {
    state.PauseTiming();
    faction.Restore();
    const auto runtime = QuietRuntime(++seed);
    auto day = std::make_unique<daily::testing::FactionDay>(*runtime, faction.Run());
    state.ResumeTiming();
    daily::PlayFactionPlayers(day->run());
    state.PauseTiming();
    turns_used += TurnsUsed(day->run(), turns_per_day);
    ships_lost += ShipsLost(day->run());
    day.reset();
    state.ResumeTiming();
  }
  // What a day amounted to: a day cut short by lost ships is a short day.
  state.counters["turns_used"] = benchmark::Counter(turns_used, benchmark::Counter::kAvgIterations);
  state.counters["ships_lost"] = benchmark::Counter(ships_lost, benchmark::Counter::kAvgIterations);
}

}  // namespace
}  // namespace zorv

BENCHMARK(zorv::PlayersDay)
    ->Args({250, 16, 0})
    ->Args({250, 2, 0})
    ->Args({32767, 16, 0})
    ->Args({32767, 2, 0})
    ->Args({250, 16, 1})
    ->Args({250, 2, 1})
    ->Args({32767, 16, 1})
    ->Args({32767, 2, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
