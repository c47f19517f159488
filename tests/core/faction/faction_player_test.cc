#include "core/faction/faction_player.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

TEST(FactionPlayerTest, AFactionLoginAndTheFactionsCorporationMakeAFactionPlayer) {
  const struct {
    const char* login;
    int corporation;
    bool exact;     // IsFactionPlayer with the capitals of the daily run and the turn reset
    bool any_case;  // ... and with the uninstaller's any letter case
  } cases[] = {
      {"ZOVIRIRADO1", 4, true, true},
      {"MY ZOVIRIRADO", 4, true, true},
      {"zovirirado2", 4, false, true},
      {"ZOVIRIRADO1", 3, false, false},  // a human look-alike in another corporation
      {"ZOVIRIRADO1", 0, false, false},  // ... or in none
      {"HUMAN", 4, false, false},
      {"", 4, false, false},
      {"\x01\x02", 4, false, false},
  };
  for (const auto& c : cases) {
    UserRecord user;
    user.SetLoginName(c.login);
    user.SetCorporation(static_cast<uint8_t>(c.corporation));
    EXPECT_EQ(IsFactionPlayer(user, 4), c.exact) << c.login << " " << c.corporation;
    EXPECT_EQ(IsFactionPlayer(user, 4, LoginCase::kAnyCase), c.any_case)
        << c.login << " " << c.corporation;
  }
}

TEST(FactionPlayerTest, TheTraderNameDoesNotCount) {
  UserRecord user;
  user.SetTraderName("ZOVIRIRADO");
  user.SetLoginName("HUMAN");
  user.SetCorporation(4);
  EXPECT_FALSE(HasFactionLogin(user, LoginCase::kAnyCase));
}

}  // namespace
}  // namespace zorv
