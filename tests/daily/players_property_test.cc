// Thirty days of the faction players on a generated universe, each with its own seed and the
// turns reset by hand between days. After every day the records keep their invariants, and
// nothing outside the faction's own records changed but where a faction ship arrived (an
// encounter changes only the sector it is in, and what lies or flies there).

#include <map>
#include <set>

#include "core/hostdata/corp_record.h"
#include "daily/faction_player.h"
#include "daily/players.h"
#include "tests/daily/daily_fixture.h"
#include "tests/daily/faction_universe.h"

namespace zorv::daily {
namespace {

using testing::FactionDay;
using testing::FactionUniverseOptions;
using testing::ReadFile;
using testing::ReadRecordAt;

// Thirty days, each a fresh seed, run back to back on the same files, so what one day leaves
// behind is what the next day starts from.
constexpr int kDays = 30;
// The turns that ResetTurns gives each faction player at the start of a day, and the ceiling that
// CheckFactionPlayers holds his turns to after the day.
constexpr uint16_t kTurnsPerDay = 120;

// The whole bytes of each game file, keyed by file name; records are read by index, record 0
// included, at offset index times the record's size.
struct Snapshot {
  std::map<std::string, std::string> files;

  // Copies one record out of the named file: with a record size of 100, record 3 is bytes 300 to
  // 399; a name that was not taken makes files.at throw.
  template <typename Record>
  Record At(const std::string& name, int n) const {
    Record record;
    const std::string& bytes = files.at(name);
    std::copy_n(bytes.begin() + static_cast<long>(n * Record::kSize), Record::kSize,
                record.bytes().begin());
    return record;
  }
  // True when one record's bytes match in both snapshots, so a test can ask only about the records
  // it cares about.
  template <typename Record>
  bool Same(const Snapshot& other, const std::string& name, int n) const {
    const std::string& a = files.at(name);
    const std::string& b = other.files.at(name);
    return a.compare(n * Record::kSize, Record::kSize, b, n * Record::kSize, Record::kSize) == 0;
  }
};

class PlayersPropertyTest : public ::testing::Test {
 protected:
  // Both directories must exist before InstallFactionUniverse writes the game files into game and
  // the run files into run.
  PlayersPropertyTest() {
    std::filesystem::create_directory(tmp_.path() / "game");
    std::filesystem::create_directory(tmp_.path() / "run");
  }
  // Ends in a slash so a file name can be appended directly, as Take does.
  std::string Game() const { return (tmp_.path() / "game").string() + "/"; }

  Snapshot Take() const {
    Snapshot snapshot;
    // The same seven files that CheckReach compares, read whole, so every record of the day is
    // covered.
    for (const char* name : {"TWUSER.DAT", "TWSHIP.DAT", "TWPLAN.DAT", "TWPORT.DAT", "TWSECT.DAT",
                             "TWCORP.DAT", "TWCFIG.DAT"}) {
      snapshot.files[name] = ReadFile(Game() + name);
    }
    return snapshot;
  }

  // The sectors that faction ships warped to, from the day's account.
  std::set<uint16_t> Arrivals(std::size_t first_line) const {
    std::set<uint16_t> sectors;
    const std::string key = " warps to sector ";
    const auto& lines = runtime_.lines();
    // Starting at first_line counts only the current day's lines; the set keeps each sector once,
    // however many ships arrived there.
    for (std::size_t i = first_line; i < lines.size(); ++i) {
      const std::size_t at = lines[i].find(key);
      if (at != std::string::npos) {
        // std::stoi reads the leading digits and stops at the comma: "warps to sector 16, 27 turns
        // left..." gives 16.
        sectors.insert(static_cast<uint16_t>(std::stoi(lines[i].substr(at + key.size()))));
      }
    }
    return sectors;
  }

  // A day's turns, and last day moved to yesterday unless a death locks him out beyond today: with
  // today 100, a last day of 100 becomes 99, while 102 stays.
  void ResetTurns(DailyRun& run) {
    const int16_t today = run.files.config().CurrentDay();
    UserRecord user;
    for (int u = 1; u <= run.files.max_users(); ++u) {
      run.files.ReadUser(u, user);
      if (!IsFactionPlayer(user, run.CorporationNumber)) continue;
      user.SetTurns(TurnsForTheDay(run.settings.TurnsPerDay));
      if (user.LastDay() <= today) user.SetLastDay(static_cast<int16_t>(today - 1));
      run.files.WriteUser(u, user);
    }
  }

  // Checks each faction player against his own ship in the after snapshot; a ship number of 0
  // means he has none and only the user checks apply.
  void CheckFactionPlayers(DailyRun& run, const Snapshot& after) {
    const OwnerCode faction = CorporationOwnerCode(run.CorporationNumber);
    std::map<uint16_t, int> ships_held;
    int players = 0;
    for (int u = 1; u <= run.files.max_users(); ++u) {
      const auto user = after.At<UserRecord>("TWUSER.DAT", u);
      if (!IsFactionPlayer(user, run.CorporationNumber)) continue;
      ++players;
      SCOPED_TRACE("user " + std::to_string(u));
      EXPECT_GE(user.Turns(), 0);
      EXPECT_LE(user.Turns(), kTurnsPerDay);
      EXPECT_LE(user.Sector(), run.files.max_sectors());
      EXPECT_LE(user.ShipNumber(), run.files.max_ships());
      if (user.ShipNumber() == 0) continue;
      ++ships_held[user.ShipNumber()];
      const auto ship = after.At<ShipRecord>("TWSHIP.DAT", user.ShipNumber());
      EXPECT_EQ(ship.InUse(), 1);
      EXPECT_EQ(ship.Owner(), faction);
      EXPECT_EQ(ship.Sector(), user.Sector()) << "his ship is where he is";
      EXPECT_NE(user.Sector(), 0);
    }
    // The generated universe holds five faction players; a different count means a user record
    // lost or gained the faction.
    EXPECT_EQ(players, 5);
    // A count above 1 would mean two players share one ship record.
    for (const auto& [ship, holders] : ships_held) EXPECT_EQ(holders, 1) << "ship " << ship;
    // Every faction ship in space belongs to one player: none left behind anywhere.
    for (int s = 1; s <= run.files.max_ships(); ++s) {
      const auto ship = after.At<ShipRecord>("TWSHIP.DAT", s);
      if (ship.Owner() == faction && ShipInUse(ship)) {
        EXPECT_EQ(ships_held.count(s), 1u) << s;
      }
    }
  }

  // What changed outside the faction's records lies where a faction ship arrived.
  void CheckReach(DailyRun& run, const Snapshot& before, const Snapshot& after,
                  const std::set<uint16_t>& arrivals) {
    const OwnerCode faction = CorporationOwnerCode(run.CorporationNumber);
    auto arrived = [&](uint16_t sector) { return arrivals.count(sector) != 0; };
    for (const char* name : {"TWUSER.DAT", "TWSHIP.DAT", "TWPLAN.DAT", "TWPORT.DAT", "TWSECT.DAT",
                             "TWCORP.DAT", "TWCFIG.DAT"}) {
      // Equal sizes mean no record was appended and no file was truncated during the day.
      EXPECT_EQ(before.files.at(name).size(), after.files.at(name).size()) << name;
    }
    EXPECT_EQ(before.files.at("TWCORP.DAT"), after.files.at("TWCORP.DAT"));
    EXPECT_EQ(before.files.at("TWCFIG.DAT"), after.files.at("TWCFIG.DAT"));
    // Record 0 of the ship and user files holds no ship or player and must never be written.
    EXPECT_TRUE(before.Same<ShipRecord>(after, "TWSHIP.DAT", 0)) << "ship record 0";
    EXPECT_TRUE(before.Same<UserRecord>(after, "TWUSER.DAT", 0)) << "user record 0";
    // A changed sector must be one a faction ship arrived in, and its warps must stay as they
    // were; only what lies there may change.
    for (int s = 1; s <= run.files.max_sectors(); ++s) {
      if (before.Same<SectorRecord>(after, "TWSECT.DAT", s)) continue;
      EXPECT_TRUE(arrived(static_cast<uint16_t>(s))) << "sector " << s;
      const auto was = before.At<SectorRecord>("TWSECT.DAT", s);
      const auto is = after.At<SectorRecord>("TWSECT.DAT", s);
      for (int slot = 1; slot <= SectorRecord::kWarpSlots; ++slot) {
        EXPECT_EQ(was.Warp(slot), is.Warp(slot)) << "sector " << s;
      }
    }
    for (int p = 1; p <= run.files.max_planets(); ++p) {
      if (before.Same<PlanetRecord>(after, "TWPLAN.DAT", p)) continue;
      EXPECT_TRUE(arrived(before.At<PlanetRecord>("TWPLAN.DAT", p).Sector())) << "planet " << p;
    }
    // Ports are found through the before sector records of the arrival sectors, so a port may
    // change only if it sat where a ship arrived.
    std::set<int> ports_reached;
    for (uint16_t s : arrivals) {
      ports_reached.insert(before.At<SectorRecord>("TWSECT.DAT", s).PortNumber());
    }
    for (int p = 1; p <= run.files.max_ports(); ++p) {
      if (before.Same<PortRecord>(after, "TWPORT.DAT", p)) continue;
      EXPECT_EQ(ports_reached.count(p), 1u) << "port " << p;
    }
    for (int s = 1; s <= run.files.max_ships(); ++s) {
      if (before.Same<ShipRecord>(after, "TWSHIP.DAT", s)) continue;
      const auto was = before.At<ShipRecord>("TWSHIP.DAT", s);
      const auto is = after.At<ShipRecord>("TWSHIP.DAT", s);
      // A faction ship may change anywhere, since it moves itself; any other ship may change only
      // if it stood in an arrival sector before the day.
      const bool faction_ship = was.Owner() == faction || is.Owner() == faction;
      EXPECT_TRUE(faction_ship || arrived(was.Sector())) << "ship " << s;
    }
    for (int u = 1; u <= run.files.max_users(); ++u) {
      if (before.Same<UserRecord>(after, "TWUSER.DAT", u)) continue;
      const auto was = before.At<UserRecord>("TWUSER.DAT", u);
      // Faction players are covered by CheckFactionPlayers; only the other users are checked here.
      if (IsFactionPlayer(was, run.CorporationNumber)) continue;
      // A human changes only when a faction ship met his ship.
      const uint16_t ship = was.ShipNumber();
      const bool met = ship != 0 && ship <= run.files.max_ships() &&
                       arrived(before.At<ShipRecord>("TWSHIP.DAT", ship).Sector());
      EXPECT_TRUE(met) << "user " << u;
    }
  }

  zorv::testing::TempDir tmp_;
  zorv::testing::TestRuntime runtime_;
};

TEST_F(PlayersPropertyTest, ThirtyDaysKeepTheInvariants) {
  FactionUniverseOptions options;
  options.universe.seed = 11;
  options.universe.sectors = 400;
  ModuleSettings settings = zorv::testing::PlayingSettings(Game());
  settings.TurnsPerDay = kTurnsPerDay;
  settings.BestShipClass = 11;  // 3 turns a warp: the players hunt every day
  settings.EnableSound = false;
  settings.AllowFedSpace = false;
  // Writes the generated universe with these settings before FactionDay opens the files.
  testing::InstallFactionUniverse(*runtime_, options, settings, Game(),
                                  (tmp_.path() / "run").string());
  FactionDay day(*runtime_, (tmp_.path() / "run").string());
  DailyRun& run = day.run();
  const int16_t first_day = run.files.config().CurrentDay();

  int warps = 0;
  int chases = 0;
  for (int d = 0; d < kDays; ++d) {
    SCOPED_TRACE("day " + std::to_string(d));
    // Reseeding from d alone makes each day's draws independent of how many draws earlier days
    // used.
    run.random = Random(1000 + static_cast<uint64_t>(d));
    run.files.config().SetCurrentDay(static_cast<int16_t>(first_day + d));
    ResetTurns(run);
    // Taken after the turn reset, so before and after differ only by what the players' phase did.
    const Snapshot before = Take();
    const std::size_t first_line = runtime_.lines().size();

    PlayFactionPlayers(run);

    const Snapshot after = Take();
    const std::set<uint16_t> arrivals = Arrivals(first_line);
    // Adds the distinct arrival sectors of the day, not every warp made.
    warps += static_cast<int>(arrivals.size());
    for (std::size_t i = first_line; i < runtime_.lines().size(); ++i) {
      chases += runtime_.lines()[i].find("Activated Limpet found") != std::string::npos ? 1 : 0;
    }
    CheckFactionPlayers(run, after);
    CheckReach(run, before, after, arrivals);
    // One failing day would tend to make every later day fail too, so the loop stops at the first.
    if (HasFailure()) break;
  }
  // Both counts guard against a pass in which the players did nothing that the checks could catch.
  EXPECT_GT(warps, 100) << "the players moved";
  EXPECT_GT(chases, 0) << "the marked ships were found";
  EXPECT_NE(runtime_.text().find("Removing Limpet Mine from"), std::string::npos);
}

}  // namespace
}  // namespace zorv::daily
