// The faction's restock day on a generated universe of 5,000 sectors and 1,000 planet records:
// the six phases of the day's upkeep and expansion, as the daily routine calls them, on the
// game's files held in memory. Run: build with -DZORV_BUILD_BENCH=ON, then bench/restock_bench.
//
// The faction lives in the universe's largest nebula with fighters and mines in every sector of
// it. Every planet record the generator left free but ten is a faction planet: as many in the
// territory as the sectors take, leaving room for one more, the rest outside; five foreign planets
// stand in the territory. Each pass starts from these files afresh, so each pass does a whole
// first restock day: every faction planet restocked and its citadel looked at, every territory
// sector restocked, a planet founded, the foreign planets destroyed and a sector annexed.
//
// Cases: RestockDay (all six phases) and each phase alone.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/quiet_runtime.h"
#include "core/faction/faction_data.h"
#include "core/hostdata/records.h"
#include "core/runtime/console_sink.h"
#include "core/session/session.h"
#include "daily/daily_run.h"
#include "daily/expansion.h"
#include "daily/upkeep.h"
#include "tests/daily/faction_universe.h"
#include "tests/support/settings_file.h"
#include "tools/universe/universe.h"

namespace zorv {
namespace {

using bench::QuietRuntime;

constexpr uint64_t kSeed = 2024;
constexpr int kSectors = 5000;
constexpr int kPlanetRecordsLeftFree = 10;
constexpr int kForeignPlanetsInTerritory = 5;

uint16_t FreeCorporation(const Universe& u) {
  for (uint16_t c = 1; c <= kMaxCorporations; ++c) {
    if (!CorpInUse(u.corps[c])) return c;
  }
  throw std::runtime_error("no free corporation record");
}

// The universe with the faction installed in it as the comment at the top describes.
struct FactionUniverse {
  Universe universe;
  uint16_t home_sector = 0;
  uint16_t corporation = 0;
};

void PlaceTerritory(FactionUniverse& f, OwnerCode owner) {
  for (uint16_t s : f.universe.layout.nebulae.front().sectors) {
    SectorRecord& sector = f.universe.sectors[s];
    sector.SetNebulaName(kHomeNebulaName);
    sector.SetFighters(5000);
    sector.SetFighterOwner(owner);
    sector.SetArmidMines(100);
    sector.SetLimpetMines(100);
    sector.SetMineOwner(owner);
  }
}

void PlacePlanets(FactionUniverse& f, OwnerCode owner) {
  Universe& u = f.universe;
  const std::vector<uint16_t>& territory = u.layout.nebulae.front().sectors;
  const int per_sector = u.config.MaxPlanetsPerSector();
  // One place fewer than the territory holds, so that a planet can be founded.
  const int territory_places = static_cast<int>(territory.size()) * per_sector - 1;
  std::vector<int> free;
  for (int n = 1; n < static_cast<int>(u.planets.size()); ++n) {
    if (!PlanetInUse(u.planets[n])) free.push_back(n);
  }
  free.resize(free.size() - kPlanetRecordsLeftFree);
  int placed = 0;
  for (int n : free) {
    PlanetRecord& planet = u.planets[n];
    const bool inside = placed < territory_places;
    const bool foreign = placed < kForeignPlanetsInTerritory;
    const uint16_t sector = inside ? territory[placed / per_sector]
                                   : static_cast<uint16_t>(11 + (n * 37) % (kSectors - 11));
    planet.SetPlanetName(foreign ? "INTRUDER" : "KESTA PRIME");
    planet.SetCreatorName(foreign ? "Some Trader" : kFactionCorpName);
    planet.SetOwner(foreign ? OwnerCode{1} : owner);
    planet.SetPlanetType(static_cast<uint8_t>(n % 7));
    planet.SetFuelOre(5000);
    planet.SetOrganics(5000);
    planet.SetEquipment(5000);
    planet.SetColonistsFuelOre(3000);
    planet.SetSector(sector);
    planet.SetInUse(1);
    ++placed;
  }
}

FactionUniverse MakeFactionUniverse() {
  UniverseOptions options;
  options.seed = kSeed;
  options.sectors = kSectors;
  FactionUniverse f{BuildUniverse(options)};
  f.corporation = FreeCorporation(f.universe);
  f.universe.corps[f.corporation].SetCorpName(kFactionCorpName);
  f.universe.corps[f.corporation].SetCeoName(kFactionLeaders[0]);
  f.home_sector = f.universe.layout.nebulae.front().sectors.front();
  const OwnerCode owner = CorporationOwnerCode(f.corporation);
  PlaceTerritory(f, owner);
  PlacePlanets(f, owner);
  return f;
}

// A folder with the game's files and the module's files; a session and a run opened on them.
class RestockDay {
 public:
  RestockDay() : faction_(MakeFactionUniverse()) {
    root_ = std::filesystem::temp_directory_path() /
            ("zorv-restock-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "game");
    ModuleSettings settings;
    settings.PathToTW = (root_ / "game").string() + "/";
    settings.EnableLogging = false;
    settings.PlanetCreationOdds = 100;
    testing::WriteSettingsFile((root_ / "ZORVASHI.INI").string(), settings);
    WriteText("ZORVASHI.DAT", std::to_string(faction_.home_sector) + "\r\n" +
                                  std::to_string(faction_.corporation) + "\r\n");
    runtime_ = QuietRuntime();
  }
  ~RestockDay() {
    run_.reset();
    session_.reset();
    std::filesystem::remove_all(root_);
  }

  // The files as they were before the first day, and a run on them. The first call also plots
  // the space lanes and writes the navigation files, which later calls read.
  int territory_sectors() const {
    return static_cast<int>(faction_.universe.layout.nebulae.front().sectors.size());
  }
  int faction_planets() const {
    const OwnerCode owner = CorporationOwnerCode(faction_.corporation);
    int count = 0;
    for (const PlanetRecord& planet : faction_.universe.planets) {
      count += PlanetInUse(planet) && planet.Owner() == owner;
    }
    return count;
  }
  // What the last day did: the lines added to ZORVASHI.UI (one per annexed sector).
  std::string UninstallText() const {
    std::ifstream file(root_ / "ZORVASHI.UI", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  daily::DailyRun& Open() {
    run_.reset();
    session_.reset();
    WriteUniverse(faction_.universe, (root_ / "game").string());
    WriteText("ZORVASHI.UI", "");
    SessionOptions options;
    options.read_install_record = true;
    options.module_dir = root_.string();
    session_ = std::make_unique<Session>(*runtime_, options);
    session_->Start();
    session_->OpenGameFiles();
    LaneContext lanes = session_->Lanes();
    if (!PrepareNavigation(lanes)) throw std::runtime_error("no navigation data");
    run_ = std::make_unique<daily::DailyRun>(*session_);
    return *run_;
  }

 private:
  void WriteText(const std::string& name, const std::string& text) {
    const int fd = ::open((root_ / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
      throw std::runtime_error("cannot write " + name);
    }
    ::close(fd);
  }

  FactionUniverse faction_;
  std::filesystem::path root_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<daily::DailyRun> run_;
};

using Phase = std::function<void(daily::DailyRun&)>;

void RunPhases(benchmark::State& state, const std::vector<Phase>& phases) {
  RestockDay day;
  for (auto _ : state) {
    state.PauseTiming();
    daily::DailyRun& run = day.Open();
    state.ResumeTiming();
    for (const Phase& phase : phases) phase(run);
  }
  state.counters["territory_sectors"] = day.territory_sectors();
  state.counters["faction_planets"] = day.faction_planets();
  const std::string annexed = day.UninstallText();
  state.counters["annexed"] = static_cast<double>(std::count(annexed.begin(), annexed.end(), '\n'));
}

void RestockDayAll(benchmark::State& state) {
  RunPhases(state, {daily::RestockPlanets, daily::UpgradeCitadels, daily::RestockSectorDefences,
                    daily::CreateNewPlanet, daily::DestroyEnemyPlanets, daily::ExpandTerritory});
}
void RestockPlanetsOnly(benchmark::State& state) { RunPhases(state, {daily::RestockPlanets}); }
void UpgradeCitadelsOnly(benchmark::State& state) { RunPhases(state, {daily::UpgradeCitadels}); }
void RestockSectorDefencesOnly(benchmark::State& state) {
  RunPhases(state, {daily::RestockSectorDefences});
}
void CreateNewPlanetOnly(benchmark::State& state) { RunPhases(state, {daily::CreateNewPlanet}); }
void DestroyEnemyPlanetsOnly(benchmark::State& state) {
  RunPhases(state, {daily::DestroyEnemyPlanets});
}
void ExpandTerritoryOnly(benchmark::State& state) { RunPhases(state, {daily::ExpandTerritory}); }

BENCHMARK(RestockDayAll)->Unit(benchmark::kMillisecond);
BENCHMARK(RestockPlanetsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(UpgradeCitadelsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(RestockSectorDefencesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateNewPlanetOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(DestroyEnemyPlanetsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(ExpandTerritoryOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorv

BENCHMARK_MAIN();
