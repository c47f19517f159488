// One encounter of a faction ship on a generated universe of 5,000 sectors, 2,000 ships, 1,000
// planets and 400 users, its record files served from memory. Run: build with
// -DZORV_BUILD_BENCH=ON, then bench/encounter_bench.
//
// Cases:
// - EmptySector: a sector with nothing in it. The cost of an encounter that meets nothing: the
//   scans of the planet and ship files and the drop draws.
// - Fight: a sector with a hazard, Armid mines, fighters, a ship (found by the pilot search over
//   every user) and a defended planet, all owned by nobody, so that no message is stored; the
//   ship wins everything and claims the planet. The records are put back between iterations,
//   untimed; the journal lines are appended to the file (a write each) and counted in.
// - Fight/sound: the same with EnableSound set, the sweeps computed against the silent device.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bench/quiet_runtime.h"
#include "core/faction/faction_data.h"
#include "core/hostdata/host_files.h"
#include "core/runtime/runtime.h"
#include "core/session/session.h"
#include "core/settings/module_settings.h"
#include "daily/daily_run.h"
#include "daily/encounter.h"
#include "daily/player_in_play.h"
#include "tests/support/settings_file.h"
#include "tools/universe/universe.h"

namespace zorv::daily {
namespace {

constexpr uint16_t kCorporation = 1;
constexpr OwnerCode kFaction = -11;

// The last two sectors that no ship and no planet of the universe stands in, above FedSpace.
std::pair<uint16_t, uint16_t> EmptySectorsOf(const Universe& universe) {
  std::vector<bool> taken(universe.sectors.size(), false);
  for (const ShipRecord& ship : universe.ships) taken[ship.Sector()] = true;
  for (const PlanetRecord& planet : universe.planets) taken[planet.Sector()] = true;
  std::vector<uint16_t> empty;
  for (std::size_t s = universe.sectors.size() - 1; s > 10 && empty.size() < 2; --s) {
    if (!taken[s]) empty.push_back(static_cast<uint16_t>(s));
  }
  if (empty.size() < 2) throw std::runtime_error("no empty sectors");
  return {empty[0], empty[1]};
}

// The generated universe with one faction player (the last user record, with the last ship
// record) in a folder of its own, and a daily run opened on it.
class BenchRun {
 public:
  explicit BenchRun(bool sound) {
    root_ = std::filesystem::temp_directory_path() /
            ("zorv-encounter-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "game");
    UniverseOptions options;
    options.seed = 2024;
    options.sectors = 5000;
    options.ships = 2000;
    options.planets = 1000;
    options.users = 400;
    Universe universe = BuildUniverse(options);
    std::tie(empty_, fight_) = EmptySectorsOf(universe);
    PlaceFaction(universe);
    WriteUniverse(universe, (root_ / "game").string());

    ModuleSettings settings;
    settings.PathToTW = (root_ / "game").string() + "/";
    settings.EnableSound = sound;
    settings.AllowPhotons = true;
    settings.AllowMineDisruptors = true;
    settings.AllowClaimPlanets = true;
    settings.AllowFighterMineDrop = true;
    settings.FighterDropOdds = 20;
    settings.MineDropOdds = 15;
    settings.MaxFightersToDrop = 100;
    settings.MaxMinesToDrop = 10;
    testing::WriteSettingsFile((root_ / "ZORVASHI.INI").string(), settings);
    std::ofstream((root_ / "ZORVASHI.DAT").string()) << "20\r\n" << kCorporation << "\r\n";

    runtime_ = bench::QuietRuntime();
    SessionOptions session_options;
    session_options.read_install_record = true;
    session_options.module_dir = root_.string();
    session_ = std::make_unique<Session>(*runtime_, session_options);
    session_->Start();
    session_->OpenGameFiles();
    run_ = std::make_unique<DailyRun>(*session_);
  }
  ~BenchRun() {
    run_.reset();
    session_.reset();
    std::filesystem::remove_all(root_);
  }

  DailyRun& run() { return *run_; }
  uint16_t empty_sector() const { return empty_; }
  uint16_t fight_sector() const { return fight_; }
  uint16_t user() const { return run_->files.max_users(); }

  PlayerInPlay Player() {
    PlayerInPlay player;
    player.user_number = user();
    run_->files.ReadUser(player.user_number, player.user);
    run_->files.ReadShip(player.user.ShipNumber(), player.ship);
    return player;
  }

  // The fight sector's dangers, an unowned ship flown by user 1, and a defended planet.
  void SetUpFight() {
    HostFiles& files = run_->files;
    SectorRecord sector;
    files.ReadSector(fight_, sector);
    sector.SetNebulaName("");
    sector.SetNavHazard(5);
    sector.SetArmidMines(20);
    sector.SetMineOwner(0);
    sector.SetFighters(500);
    sector.SetFighterOwner(0);
    sector.SetPortNumber(0);
    files.WriteSector(fight_, sector);
    ShipRecord ship;
    ship.SetInUse(1);
    ship.SetSector(fight_);
    ship.SetShipClass(1);
    ship.SetFighters(300);
    ship.SetShields(100);
    files.WriteShip(1, ship);
    UserRecord pilot;
    files.ReadUser(1, pilot);
    pilot.SetShipNumber(1);
    files.WriteUser(1, pilot);
    PlanetRecord planet;
    planet.SetPlanetName("BENCH");
    planet.SetSector(fight_);
    planet.SetInUse(1);
    planet.SetCitadelLevel(5);
    planet.SetQuasarSector(3);
    planet.SetQuasarAtmosphere(1);
    planet.SetFuelOre(1000);
    planet.SetPlanetaryShields(100);
    planet.SetFighters(400);
    planet.SetMilitaryReaction(1);
    files.WritePlanet(1, planet);
    RestoreFactionShip();
  }
  void RestoreFactionShip() {
    ShipRecord ship;
    run_->files.ReadShip(own_ship_, ship);
    ship.SetSector(fight_);
    ship.SetFighters(100000);
    ship.SetShields(4000);
    ship.SetMineDisruptors(5);
    run_->files.WriteShip(own_ship_, ship);
  }

 private:
  void PlaceFaction(Universe& universe) {
    own_ship_ = static_cast<uint16_t>(universe.ships.size() - 1);
    UserRecord& user = universe.users.back();
    user.SetTraderName(kFactionLeaders[0]);
    user.SetLoginName("ZOVIRIRADO1");
    user.SetInUse(1);
    user.SetCorporation(kCorporation);
    user.SetShipNumber(own_ship_);
    user.SetTurns(100);
    ShipRecord& ship = universe.ships.back();
    ship.SetInUse(1);
    ship.SetShipClass(16);
    ship.SetOwner(kFaction);
    ship.SetFighters(100000);
    ship.SetShields(4000);
    CorpRecord& corp = universe.corps.at(kCorporation);
    corp.SetCorpName(kFactionCorpName);
    corp.SetCeoName(kFactionLeaders[0]);
  }

  std::filesystem::path root_;
  uint16_t empty_ = 0;
  uint16_t fight_ = 0;
  uint16_t own_ship_ = 0;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<DailyRun> run_;
};

void EmptySector(benchmark::State& state) {
  BenchRun bench(false);
  PlayerInPlay player = bench.Player();
  for (auto _ : state) Encounter(bench.run(), player, bench.empty_sector());
}

void Fight(benchmark::State& state) {
  BenchRun bench(state.range(0) != 0);
  PlayerInPlay player = bench.Player();
  for (auto _ : state) {
    state.PauseTiming();
    bench.SetUpFight();
    player = bench.Player();
    state.ResumeTiming();
    Encounter(bench.run(), player, bench.fight_sector());
  }
  if (player.user.ShipNumber() == 0) state.SkipWithError("the faction ship was lost");
}

BENCHMARK(EmptySector)->Unit(benchmark::kMicrosecond);
BENCHMARK(Fight)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(Fight)->Arg(1)->Name("Fight/sound")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorv::daily

BENCHMARK_MAIN();
