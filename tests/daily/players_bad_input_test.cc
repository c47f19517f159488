// Damaged or odd records and settings: a clear line and the player sits the day out, or a sound
// default; and day counters at the top of the signed 16-bit range.

#include <functional>

#include "tests/daily/players_day_fixture.h"

namespace zorv::daily {
namespace {

using testing::At;
using testing::kVek;
using testing::Lines;
using testing::PlayersDayFixture;
using testing::ReadFile;

class PlayersBadInputTest;

struct BadInputCase {
  const char* name;
  std::function<void(PlayersBadInputTest&)> shape;
  Lines report;          // his lines, from the first
  bool nothing_written;  // otherwise he gets ship 1, the first free record, and plays
};
// A failing case shows its name, not its bytes.
void PrintTo(const BadInputCase& c, std::ostream* os) { *os << c.name; }

const std::string kDestroyed = At(0, kVek + "'s Ship was destroyed...");
const std::string kNewShip = At(1, "Creating a new ship, [1] for " + kVek + "...");

class PlayersBadInputTest : public PlayersDayFixture,
                            public ::testing::WithParamInterface<BadInputCase> {
 public:
  PlayersBadInputTest() {
    settings.TurnsPerDay = 30;
    AddFactionPlayer(1, 3, 4, 15);
  }
  UserRecord& vek() { return universe.users[3]; }
  ShipRecord& ship() { return universe.ships[4]; }
  void NoShip() {
    vek().SetShipNumber(0);
    ship() = ShipRecord();
  }
  void SetInitialShipClass(uint8_t ship_class) { settings.InitialShipClass = ship_class; }
  void FillEveryShipRecord() {
    for (std::size_t s = 1; s < universe.ships.size(); ++s) {
      universe.ships[s].SetInUse(1);
      universe.ships[s].SetSector(1);
    }
  }
};

const std::vector<BadInputCase> kBadInputCases = {
    {"ShipNumberBeyondMaxShips",
     [](PlayersBadInputTest& t) { t.vek().SetShipNumber(99); },
     {At(1, kVek + "'s Ship number 99 lies beyond the game's 10 ship records..."), kDestroyed,
      kNewShip},
     false},
    {"SectorZero",
     [](PlayersBadInputTest& t) { t.vek().SetSector(0); },
     {kDestroyed, kNewShip},
     false},
    {"SectorBeyondTheUniverse",
     [](PlayersBadInputTest& t) { t.vek().SetSector(25); },
     {At(1, kVek + "'s sector 25 lies beyond the universe's 20 sectors..."), kDestroyed, kNewShip},
     false},
    {"ShipSectorBeyondTheUniverse",
     [](PlayersBadInputTest& t) { t.ship().SetSector(300); },
     {At(1, kVek + "'s Ship's sector 300 lies beyond the universe's 20 sectors..."), kDestroyed,
      kNewShip},
     false},
    {"ShipClassUnknown",
     [](PlayersBadInputTest& t) { t.ship().SetShipClass(25); },
     {At(1,
         kVek +
             "'s Ship [4] is of class 25, which the game does not know; he sits the day out...")},
     true},
    {"NegativeTurns",
     [](PlayersBadInputTest& t) { t.vek().SetTurns(-5); },
     {At(0, kVek + " is out of turns for today...")},
     true},
    {"InitialShipClassNotFlyable",
     [](PlayersBadInputTest& t) {
       t.NoShip();
       t.SetInitialShipClass(0);
     },
     {kDestroyed,
      At(1, "InitialShipClass 0 is not a class the faction can fly; no ship is built...")},
     true},
    {"NoFreeShipRecord",
     [](PlayersBadInputTest& t) {
       t.NoShip();
       t.FillEveryShipRecord();
     },
     {kDestroyed, At(1, "No Ship records currently available...")},
     true},
};

TEST_P(PlayersBadInputTest, ReportsAndSitsOutOrDefaults) {
  const BadInputCase& c = GetParam();
  c.shape(*this);
  Open();
  const std::string users = ReadFile(GameFile("TWUSER.DAT"));
  const std::string ships = ReadFile(GameFile("TWSHIP.DAT"));

  const Lines day = PlayOn(13900, false);

  ASSERT_GE(day.size(), c.report.size() + 1);
  EXPECT_EQ(day[0], "");
  EXPECT_EQ(Lines(day.begin() + 1, day.begin() + 1 + static_cast<long>(c.report.size())), c.report);
  if (c.nothing_written) {
    EXPECT_EQ(day.size(), c.report.size() + 1);
    EXPECT_EQ(ReadFile(GameFile("TWUSER.DAT")), users);
    EXPECT_EQ(ReadFile(GameFile("TWSHIP.DAT")), ships);
  } else {
    EXPECT_TRUE(Has(day, At(0, kVek + " begins his rounds with 30 turns...")));
    EXPECT_EQ(User(3).ShipNumber(), 1);
    EXPECT_EQ(Ship(1).ShipName(), "Kesta-1");
    EXPECT_EQ(Ship(1).InUse(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayersBadInputTest, ::testing::ValuesIn(kBadInputCases),
                         [](const auto& info) { return std::string(info.param.name); });

using PlayersSettingsTest = PlayersDayFixture;

TEST_F(PlayersSettingsTest, ABestShipClassThatIsNoClassLeavesTheShipAsItIs) {
  settings.BestShipClass = 30;
  AddFactionPlayer(1, 3, 4, 15);
  Open();
  const Lines day = PlayOn(13900, false);
  EXPECT_TRUE(Has(day, At(0, "Upgrading " + kVek + "'s Ship...")));
  EXPECT_TRUE(Has(
      day,
      At(1, "BestShipClass 30 is not a class the faction can fly; the ship keeps its class...")));
  EXPECT_EQ(Ship(4).ShipClass(), 10);
}

// Turns are a signed 16-bit field: 40000 would read as negative, so as no turns at all.
TEST_F(PlayersSettingsTest, TurnsPerDayAboveTheFieldGiveItsLargestValue) {
  settings.TurnsPerDay = 40000;
  AddFactionPlayer(1, 3, 4, 15);
  universe.ships[4].SetShipClass(16);  // 15 turns a warp: 2178 steps of hunting
  Open();
  const Lines day = PlayOn(13900, false);
  EXPECT_TRUE(Has(day, At(0, kVek + " begins his rounds with 32767 turns...")));
  const int16_t left = User(3).Turns();
  EXPECT_GE(left, 0);
  EXPECT_LT(left, 32767);
}

// Day counters near the top of the signed range, compared as signed numbers.
struct DayCase {
  const char* name;
  int16_t current_day;
  int16_t last_day;
  int16_t turns;
  std::string first_line;  // after the name
  int16_t last_day_after;
};
// A failing case shows its name, not its bytes.
void PrintTo(const DayCase& c, std::ostream* os) { *os << c.name; }

const std::vector<DayCase> kDayCases = {
    {"DayBefore", 32767, 32766, 100, " begins his rounds with 30 turns...", 32767},
    {"LastDayWrappedBelowZero", 32767, -32768, 100, " begins his rounds with 30 turns...", 32767},
    {"SecondRunOfTheLastDay", 32767, 32767, 40, " begins his rounds with 40 turns...", 32767},
    {"TodayWrappedBelowZero", -32768, 32767, 100, " cannot play for 65535 days...", 32767},
    {"RestingAtTheTop", 32765, 32767, 100, " cannot play for 2 days...", 32767},
};

class PlayersDayCounterTest : public PlayersDayFixture,
                              public ::testing::WithParamInterface<DayCase> {};

TEST_P(PlayersDayCounterTest, ComparesDaysAsSignedNumbers) {
  const DayCase& c = GetParam();
  settings.TurnsPerDay = 30;
  universe.config.SetCurrentDay(c.current_day);
  AddFactionPlayer(1, 3, 4, 15, c.turns).SetLastDay(c.last_day);
  universe.ships[4].SetShipClass(16);  // not upgraded, no warps with 30 turns
  Open();
  const Lines day = PlayOn(c.current_day, false);
  ASSERT_GE(day.size(), 2u);
  EXPECT_EQ(day[1], At(0, kVek + c.first_line));
  EXPECT_EQ(User(3).LastDay(), c.last_day_after);
}

INSTANTIATE_TEST_SUITE_P(TopOfTheRange, PlayersDayCounterTest, ::testing::ValuesIn(kDayCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A self-destruct on the day before the last: today plus a death delay of 2 would wrap below
// zero and end his lock-out at once; it is held at the last day the field holds.
TEST_F(PlayersSettingsTest, ALockOutBeyondTheLastDayIsHeldThere) {
  universe.config.SetCurrentDay(32766);
  AddFactionPlayer(1, 3, 4, 15);
  universe.ships[4].SetShipClass(0);
  Open();
  PlayOn(32766, false);
  EXPECT_EQ(User(3).LastDay(), 32767);
  EXPECT_EQ(User(3).KilledBy(), -2);
}

}  // namespace
}  // namespace zorv::daily
