#ifndef ZORV_TESTS_DAILY_FACTION_UNIVERSE_H_
#define ZORV_TESTS_DAILY_FACTION_UNIVERSE_H_

// A generated universe (tools/universe) with the faction installed by the installer's own
// routines: its corporation, its players and their ships at home in the kept-free nebula. Some
// human ships carry the faction's limpets, and player 1's ship carries a human's. Then a daily
// run's session on it, ready for the players' phase. Shared by the property run and the day
// benchmark, so it needs nothing of the test framework.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/faction/faction_context.h"
#include "core/faction/faction_setup.h"
#include "core/hostdata/host_files.h"
#include "core/hostdata/owner_code.h"
#include "core/hostdata/records.h"
#include "core/nav/lane_finder.h"
#include "core/nav/warp_loader.h"
#include "core/runtime/runtime.h"
#include "core/session/session.h"
#include "daily/daily_run.h"
#include "tests/support/settings_file.h"
#include "tools/universe/universe.h"

namespace zorv::daily::testing {

struct FactionUniverseOptions {
  UniverseOptions universe;
  int marked_ships = 2;  // human ships that carry the faction's limpets
  // Nothing in the universe can hurt a faction ship: no sector fighters or mines, planets and
  // human ships without fighters, shields, Quasar cannons or photons. The faction players then
  // play their whole day, every warp an encounter that finds nothing to fear.
  bool disarmed = false;
};

// Takes away every defence and weapon that could destroy a faction ship.
inline void Disarm(Universe& universe) {
  for (SectorRecord& sector : universe.sectors) {
    sector.SetFighters(0);
    sector.SetArmidMines(0);
    sector.SetLimpetMines(0);
    sector.SetNavHazard(0);
  }
  for (PlanetRecord& planet : universe.planets) {
    planet.SetFighters(0);
    planet.SetPlanetaryShields(0);
    planet.SetQuasarAtmosphere(0);
    planet.SetQuasarSector(0);
    planet.SetMilitaryReaction(0);
  }
  for (ShipRecord& ship : universe.ships) {
    ship.SetFighters(0);
    ship.SetShields(0);
    ship.SetArmidMines(0);
    ship.SetLimpetMines(0);
    ship.SetPhotonMissiles(0);
    ship.SetCorbomiteDevices(0);
  }
}

inline void WriteText(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw std::runtime_error("cannot write " + path);
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

// Generates the universe into game_dir (which must exist), installs the faction and writes the
// module's files (settings on game_dir, ZORVASHI.DAT, MAXHOPS.DAT) into module_dir.
inline void InstallFactionUniverse(Runtime& runtime, const FactionUniverseOptions& options,
                                   ModuleSettings settings, const std::string& game_dir,
                                   const std::string& module_dir) {
  Universe universe = BuildUniverse(options.universe);
  if (options.disarmed) Disarm(universe);
  WriteUniverse(universe, game_dir);
  const uint16_t home = universe.layout.nebulae.at(0).sectors.at(0);

  settings.PathToTW = game_dir;
  HostFiles files(runtime.out, runtime.clock, game_dir);
  if (!files.ReadGameConfig()) throw std::runtime_error("no game configuration");
  files.OpenGameFiles();
  const FactionContext context{files, runtime.out, settings, runtime.random};
  const uint16_t corporation = CreateFactionCorporation(context);
  CreateFactionPlayers(context, corporation, home);

  // Limpets both ways: on the first human ships in use, and on faction player 1's ship.
  int marked = 0;
  ShipRecord ship;
  OwnerCode human = kNoOwner;
  for (int s = 1; s <= files.max_ships() && marked < options.marked_ships; ++s) {
    files.ReadShip(s, ship);
    if (!ShipInUse(ship) || ship.Owner() <= 0) continue;
    human = ship.Owner();
    ship.SetLimpetOwner(CorporationOwnerCode(corporation));
    files.WriteShip(s, ship);
    ++marked;
  }
  UserRecord player;
  for (int u = 1; u <= files.max_users(); ++u) {
    files.ReadUser(u, player);
    if (player.LoginName() != "ZOVIRIRADO1") continue;
    files.ReadShip(player.ShipNumber(), ship);
    ship.SetLimpetOwner(human);
    files.WriteShip(player.ShipNumber(), ship);
    break;
  }
  files.CloseGameFiles();

  zorv::testing::WriteSettingsFile(module_dir + "/ZORVASHI.INI", settings);
  WriteText(module_dir + "/ZORVASHI.DAT",
            std::to_string(home) + "\r\n" + std::to_string(corporation) + "\r\n");
  WriteText(module_dir + "/MAXHOPS.DAT", " 45\r\n");
}

// A daily run's session on the installed universe: started, the game files open, the
// navigation data prepared (the lanes computed on the first run) and the warps loaded.
class FactionDay {
 public:
  FactionDay(Runtime& runtime, const std::string& module_dir) {
    SessionOptions options;
    options.read_install_record = true;
    options.module_dir = module_dir;
    session_ = std::make_unique<Session>(runtime, options);
    session_->Start();
    session_->OpenGameFiles();
    LaneContext lanes = session_->Lanes();
    if (!PrepareNavigation(lanes)) throw std::runtime_error("no navigation data");
    LoadWarpArray(session_->warps(), session_->files(), session_->out());
    run_ = std::make_unique<DailyRun>(*session_);
    run_->RunToday = true;
  }
  DailyRun& run() { return *run_; }

 private:
  std::unique_ptr<Session> session_;
  std::unique_ptr<DailyRun> run_;
};

}  // namespace zorv::daily::testing

#endif  // ZORV_TESTS_DAILY_FACTION_UNIVERSE_H_
