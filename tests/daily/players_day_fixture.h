#ifndef ZORV_TESTS_DAILY_PLAYERS_DAY_FIXTURE_H_
#define ZORV_TESTS_DAILY_PLAYERS_DAY_FIXTURE_H_

// Whole days of the faction players' phase on the fixture's universe: the game's day moved on,
// the turns reset by hand as the turn reset program does it, and the account of each day apart.

#include <string>

#include "daily/faction_player.h"
#include "daily/players.h"
#include "tests/daily/players_fixture.h"

namespace zorv::daily::testing {

class PlayersDayFixture : public PlayersFixture {
 protected:
  // What the turn reset does for a faction player: a day's turns, and last on the day before
  // unless a death locks him out beyond today.
  void ResetTurns() {
    const int16_t today = run().files.config().CurrentDay();
    for (int u = 1; u <= run().files.max_users(); ++u) {
      UserRecord user;
      run().files.ReadUser(u, user);
      if (!IsFactionPlayer(user, run().CorporationNumber)) continue;
      user.SetTurns(TurnsForTheDay(run().settings.TurnsPerDay));
      if (user.LastDay() <= today) user.SetLastDay(static_cast<int16_t>(today - 1));
      run().files.WriteUser(u, user);
    }
  }
  // The players' phase on the day, after the turn reset unless it is a second run of the day.
  // Returns the day's account.
  Lines PlayOn(int16_t day, bool reset_turns = true) {
    run().files.config().SetCurrentDay(day);
    if (reset_turns) ResetTurns();
    const std::size_t first = lines().size();
    PlayFactionPlayers(run());
    return Lines(lines().begin() + static_cast<long>(first), lines().end());
  }
  static bool Has(const Lines& day, const std::string& line) {
    return std::find(day.begin(), day.end(), line) != day.end();
  }
  static int CountWith(const Lines& day, const std::string& text) {
    int n = 0;
    for (const std::string& l : day) n += l.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
};

}  // namespace zorv::daily::testing

#endif  // ZORV_TESTS_DAILY_PLAYERS_DAY_FIXTURE_H_
