#ifndef ZORV_TESTS_DAILY_DAILY_FIXTURE_H_
#define ZORV_TESTS_DAILY_DAILY_FIXTURE_H_

// A day of the faction in a temporary folder, for short phase tests: a small universe (20 sectors
// in a chain, special ports 11, 12, 13) in game/, the module's files in run/ (settings that play
// and restock every day with a plain log, ZORVASHI.DAT, navigation data that fits), and a session
// started on them with a DailyRun on top, the warp table loaded. A test shapes `universe` and
// `settings` (the helpers below place the faction), calls Open(), runs a phase on run(), and
// reads the records back from the disk.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/faction/faction_data.h"
#include "core/hostdata/owner_code.h"
#include "core/nav/warp_loader.h"
#include "core/runtime/exit_codes.h"
#include "core/runtime/stop.h"
#include "core/session/session.h"
#include "core/settings/module_settings.h"
#include "daily/daily_run.h"
#include "daily/player_in_play.h"
#include "tests/support/game_folders.h"
#include "tests/support/mini_universe.h"
#include "tests/support/settings_file.h"
#include "tests/support/stop_capture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_runtime.h"

namespace zorv::daily::testing {

using Lines = std::vector<std::string>;
using zorv::testing::ExitCodeOf;
using zorv::testing::MiniUniverse;
using zorv::testing::MiniUniverseSize;
using zorv::testing::ReadFile;
using zorv::testing::ReadRecordAt;
using zorv::testing::RecordCountOf;
using zorv::testing::WriteFile;

class DailyFixture : public ::testing::Test, public zorv::testing::GameFolders {
 protected:
  explicit DailyFixture(MiniUniverseSize size = {}) : universe(size) {
    universe.LinkChain();
    settings = zorv::testing::PlayingSettings(GameDir());
  }

  // --- Shaping the universe before Open().

  // The faction's owner code for the corporation of ZORVASHI.DAT.
  OwnerCode FactionOwner() const { return CorporationOwnerCode(corporation); }
  // The sector becomes faction territory.
  void MakeTerritory(uint16_t sector) {
    universe.sectors.at(sector).SetNebulaName(kHomeNebulaName);
  }
  // The faction's corporation record, with its name and chief.
  void AddFactionCorporation() {
    CorpRecord& corp = universe.corps.at(corporation);
    corp.SetCorpName(kFactionCorpName);
    corp.SetCeoName(kFactionLeaders[0]);
  }
  // A faction planet in use in the sector, named as the faction names its planets.
  PlanetRecord& AddFactionPlanet(uint16_t number, uint16_t sector,
                                 std::string_view name = "TASKA II") {
    PlanetRecord& planet = universe.planets.at(number);
    planet.SetPlanetName(name);
    planet.SetCreatorName(kFactionCorpName);
    planet.SetSector(sector);
    planet.SetInUse(1);
    planet.SetOwner(FactionOwner());
    return planet;
  }
  // Faction player p (1 to 5) as the installer makes him, in user record `user` with ship record
  // `ship` in the sector, with the given turns, last on the day before.
  UserRecord& AddFactionPlayer(int p, uint16_t user, uint16_t ship, uint16_t sector,
                               int16_t turns = 100) {
    UserRecord& u = universe.users.at(user);
    u.SetTraderName(kFactionLeaders.at(static_cast<std::size_t>(p - 1)));
    u.SetLoginName(std::string(kFactionLoginName) + std::to_string(p));
    u.SetInUse(1);
    u.SetCorporation(static_cast<uint8_t>(corporation));
    u.SetSector(sector);
    u.SetShipNumber(ship);
    u.SetTurns(turns);
    u.SetLastDay(static_cast<int16_t>(universe.config.CurrentDay() - 1));
    ShipRecord& s = universe.ships.at(ship);
    s.SetShipName("Kesta-" + std::to_string(ship));
    s.SetInUse(1);
    s.SetShipClass(10);
    s.SetSector(sector);
    s.SetOwner(FactionOwner());
    s.SetFighters(10000);
    s.SetShields(3000);
    return u;
  }

  // --- The run.

  // Writes the universe and the module's files, starts the session and builds the run.
  DailyRun& Open() {
    universe.Write(GameDir());
    zorv::testing::WriteSettingsFile(RunFile("ZORVASHI.INI"), settings);
    WriteFile(RunFile("ZORVASHI.DAT"),
              std::to_string(home_sector) + "\r\n" + std::to_string(corporation) + "\r\n");
    WriteFile(RunFile("MAXHOPS.DAT"), " 45\r\n");
    WriteFile(RunFile("0&9PORTS.DAT"), PortsText());
    if (!std::filesystem::exists(RunFile("FEDSPACE.DAT"))) WriteFile(RunFile("FEDSPACE.DAT"), "");

    SessionOptions options;
    options.read_install_record = true;
    options.module_dir = RunDir();
    session_ = std::make_unique<Session>(runtime_.get(), options);
    session_->Start();
    session_->OpenGameFiles();
    LaneContext lanes = session_->Lanes();
    EXPECT_TRUE(PrepareNavigation(lanes));
    LoadWarpArray(session_->warps(), session_->files(), session_->out());
    run_ = std::make_unique<DailyRun>(*session_);
    run_->RunToday = true;
    run_->RestockToday = true;
    runtime_.ClearLines();
    return *run_;
  }
  DailyRun& run() { return *run_; }

  // The player in user record `user` as the players' phase takes him up: his records read.
  PlayerInPlay Player(uint16_t user) {
    PlayerInPlay player;
    player.user_number = user;
    run().files.ReadUser(user, player.user);
    run().files.ReadShip(player.user.ShipNumber(), player.ship);
    return player;
  }

  // --- Reading back.

  // The console's lines (colours gone) since Open().
  const Lines& lines() const { return runtime_.lines(); }
  bool HasLine(const std::string& line) const {
    return std::find(lines().begin(), lines().end(), line) != lines().end();
  }
  // The run's log, which the fixture's settings keep free of colour sequences.
  std::string Log() const { return ReadFile(RunFile("ZORVASHI.LOG")); }

  MiniUniverse universe;
  ModuleSettings settings;
  uint16_t home_sector = 15;
  uint16_t corporation = 1;

 private:
  std::string PortsText() const {
    std::string text;
    for (int i = 1; i <= 3; ++i) {
      const std::string port = std::to_string(universe.config.SpecialPort(i));
      text += std::string(4 - port.size(), ' ') + port + "\r\n";
    }
    return text;
  }

  zorv::testing::TestRuntime runtime_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<DailyRun> run_;
};

}  // namespace zorv::daily::testing

#endif  // ZORV_TESTS_DAILY_DAILY_FIXTURE_H_
