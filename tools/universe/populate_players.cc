/*
 * Creates the human players of a generated universe. PlacePlayers picks user and ship record
 * numbers, and MakePlayer fills each user and outfits its ship in the user's sector.
 * FoundCorporations then makes the first shuffled players chief executives and lets others join
 * while there is room. Entangle adds limpets and killers between players. Everything writes into
 * the Universe's record tables and draws from one Random. The calendar must already be in
 * u.config, because ship build dates, corporation founding dates and last days are drawn from
 * DaysOf(u.config).
 */
#include <algorithm>

#include "core/hostdata/records.h"
#include "core/hostdata/ship_types.h"
#include "core/runtime/dates.h"
#include "tools/universe/draws.h"
#include "tools/universe/game_days.h"
#include "tools/universe/populate.h"

namespace zorv {
namespace {

constexpr int kCloakedPercent = 10;
constexpr int kLimpetPercent = 8;
constexpr int kJoinCorporationPercent = 50;

// Splits the holds among fuel ore, organics and equipment, with each draw bounded by what is left,
// so the four amounts always add up to holds. With 40 holds, fuel ore might be 12 (at most 20),
// organics 10 (at most 14) and equipment 5 (at most 18), leaving 13 free.
void LoadCargo(ShipRecord& ship, int holds, Random& rng) {
  const int fuel_ore = Between(rng, 0, holds / 2);
  const int organics = Between(rng, 0, (holds - fuel_ore) / 2);
  const int equipment = Between(rng, 0, holds - fuel_ore - organics);
  ship.SetHolds(static_cast<uint8_t>(holds));
  ship.SetFuelOreHolds(static_cast<uint8_t>(fuel_ore));
  ship.SetOrganicsHolds(static_cast<uint8_t>(organics));
  ship.SetEquipmentHolds(static_cast<uint8_t>(equipment));
  ship.SetFreeHolds(static_cast<uint8_t>(holds - fuel_ore - organics - equipment));
}

// A ship of a random class with what that class can carry.
void OutfitShip(ShipRecord& ship, uint16_t owner, uint16_t sector, const GameDays& days,
                NameMaker& names, Random& rng) {
  // Classes run from 1 to kShipClassCount - 1, and the result of FindShipType is dereferenced
  // without a check, so each of these classes must have a type.
  const int ship_class = Between(rng, 1, kShipClassCount - 1);
  const ShipType& type = *FindShipType(ship_class);
  // Capped at 255 because the mine fields are 8-bit.
  const int mines = std::min<int>(type.mines, 255);
  ship.SetShipName(names.ShipName());
  ship.SetDateBuilt(GameDateText(DrawGameDay(days, rng)) + " " + DrawTimeText(rng));
  ship.SetInUse(1);
  ship.SetShields(Between(rng, 0, type.shields));
  // Every ship carries at least one fighter.
  ship.SetFighters(Between(rng, 1, type.fighters));
  LoadCargo(ship, type.holds, rng);
  ship.SetSector(sector);
  ship.SetOwner(static_cast<OwnerCode>(owner));
  ship.SetShipClass(static_cast<uint8_t>(ship_class));
  ship.SetTransWarp(type.trans_warp);
  ship.SetCloaked(rng.Chance(kCloakedPercent) ? 1 : 0);
  // A class with a long-range scanner gets scanner type 1 or 2; any other class gets 0.
  ship.SetLongRangeScanner(static_cast<uint8_t>(type.long_range_scanner ? Between(rng, 1, 2) : 0));
  ship.SetGenesisTorpedoes(static_cast<uint8_t>(Between(rng, 0, type.genesis_torpedoes)));
  ship.SetArmidMines(static_cast<uint8_t>(Between(rng, 0, mines)));
  ship.SetLimpetMines(static_cast<uint8_t>(Between(rng, 0, mines)));
  ship.SetKills(static_cast<int16_t>(Between(rng, 0, 25)));
  ship.SetBeacons(static_cast<uint16_t>(Between(rng, 0, type.beacons)));
  ship.SetPhotonMissiles(static_cast<uint8_t>(type.photon_missiles ? Between(rng, 0, 3) : 0));
  ship.SetCorbomiteDevices(static_cast<int16_t>(Between(rng, 0, 50)));
  ship.SetMineDisruptors(static_cast<int16_t>(Between(rng, 0, 5)));
  ship.SetPlanetScanner(type.planet_scanner);
}

// Every player has seen all of FedSpace and his own sector, plus up to 40 random sectors; repeats
// just mark a sector again. The user's sector must be set before this call.
void MarkTravels(UserRecord& user, int sectors, Random& rng) {
  const uint16_t max_sectors = static_cast<uint16_t>(sectors);
  for (int s = 1; s <= kFedSpaceSectors; ++s) MarkSectorVisited(user, s, max_sectors);
  MarkSectorVisited(user, user.Sector(), max_sectors);
  for (int i = Between(rng, 0, 40); i > 0; --i) {
    MarkSectorVisited(user, Between(rng, 1, sectors), max_sectors);
  }
}

// The ship is placed in the user's sector, and the user number itself becomes the ship's owner
// code.
void MakePlayer(Universe& u, uint16_t number, uint16_t ship_number, NameMaker& names, Random& rng) {
  const GameDays days = DaysOf(u.config);
  UserRecord& user = u.users[number];
  user.SetTraderName(names.TraderName());
  user.SetLoginName(names.LoginName());
  user.SetLastDay(static_cast<int16_t>(DrawGameDay(days, rng)));
  user.SetTurns(static_cast<int16_t>(Between(rng, 0, u.config.GameTurnsPerDay())));
  user.SetSector(static_cast<uint16_t>(Between(rng, 1, u.counts.sectors)));
  user.SetTimesKilled(static_cast<uint8_t>(rng.Chance(20) ? Between(rng, 1, 3) : 0));
  user.SetInUse(1);
  user.SetAlignment(Between(rng, -2000, 2000));
  user.SetExperience(Between(rng, 0, 20000));
  user.SetShipNumber(ship_number);
  user.SetCredits(Between(rng, 1000, 2000000));
  MarkTravels(user, u.counts.sectors, rng);
  OutfitShip(u.ships[ship_number], number, user.Sector(), days, names, rng);
}

// A corporation with room for one more member, searched from a random place; -1 when every one
// is full.
int CorporationWithRoom(const std::vector<int>& members, int limit, Random& rng) {
  // Starts the search at a random corporation and wraps round, so joins spread over corporations
  // rather than filling the first ones. With 3 corporations and start 2, the order is 2, 0, 1.
  // members must not be empty.
  const std::size_t start = rng.Next(static_cast<uint32_t>(members.size()));
  for (std::size_t i = 0; i < members.size(); ++i) {
    const std::size_t c = (start + i) % members.size();
    if (members[c] < limit) return static_cast<int>(c);
  }
  return -1;
}

// players is taken by value, so the shuffle decides the chief executives without disturbing the
// caller's ascending list.
void FoundCorporations(Universe& u, std::vector<uint16_t> players, NameMaker& names, Random& rng) {
  if (u.counts.corporations == 0) return;
  const std::vector<int> numbers = PickDistinctSorted(u.counts.corporations, 1, 50, rng);
  Shuffle(players, rng);
  // Starts each count at 1 because the chief executive is a member.
  std::vector<int> members(numbers.size(), 1);
  for (std::size_t c = 0; c < numbers.size(); ++c) {
    CorpRecord& corp = u.corps[static_cast<std::size_t>(numbers[c])];
    corp.SetCorpName(names.CorporationName());
    corp.SetCeoName(u.users[players[c]].TraderName());
    corp.SetDateFounded(GameDateText(DrawGameDay(DaysOf(u.config), rng)));
    corp.SetPassword(names.Password());
    u.users[players[c]].SetCorporation(static_cast<uint8_t>(numbers[c]));
  }
  // The players after the chief executives each join with a 50 in 100 chance. Once every
  // corporation is full, the loop stops, and the rest stay independent.
  for (std::size_t p = numbers.size(); p < players.size(); ++p) {
    if (!rng.Chance(kJoinCorporationPercent)) continue;
    const int c = CorporationWithRoom(members, u.config.MaxCorpMembers(), rng);
    if (c < 0) break;
    ++members[static_cast<std::size_t>(c)];
    u.users[players[p]].SetCorporation(static_cast<uint8_t>(numbers[static_cast<std::size_t>(c)]));
  }
}

// Draws again until the pick differs from player. It needs at least two distinct players in the
// list, which Entangle checks before calling.
uint16_t OtherPlayer(const std::vector<uint16_t>& players, uint16_t player, Random& rng) {
  uint16_t other = player;
  while (other == player) other = PickOne(players, rng);
  return other;
}

// Limpets of other players on some hulls, and killers for the players who died.
void Entangle(Universe& u, const std::vector<uint16_t>& players, Random& rng) {
  if (players.size() < 2) return;
  for (uint16_t p : players) {
    UserRecord& user = u.users[p];
    if (rng.Chance(kLimpetPercent)) {
      const uint16_t other = OtherPlayer(players, p, rng);
      const uint8_t corp = u.users[other].Corporation();
      // A limpet is put down in the other player's corporation's name only when he has a
      // corporation that is not the victim's own, and then only 30 in 100 times.
      const bool by_corp = corp != 0 && corp != user.Corporation() && rng.Chance(30);
      u.ships[user.ShipNumber()].SetLimpetOwner(by_corp ? CorporationOwnerCode(corp)
                                                        : static_cast<OwnerCode>(other));
    }
    // Only players with at least one death can get a killer, and half of them do.
    if (user.TimesKilled() > 0 && rng.Chance(50)) {
      user.SetKilledBy(static_cast<OwnerCode>(OtherPlayer(players, p, rng)));
    }
  }
}

}  // namespace

std::vector<uint16_t> PlacePlayers(Universe& u, NameMaker& names, Random& rng) {
  const int count = u.counts.players;
  std::vector<uint16_t> players;
  // User numbers are drawn ascending, which is the order returned to the caller.
  for (int n : PickDistinctSorted(count, 1, u.counts.users, rng)) {
    players.push_back(static_cast<uint16_t>(n));
  }
  std::vector<int> ship_numbers = PickDistinctSorted(count, 1, u.counts.ships, rng);
  // Shuffled so that ship numbers do not rise with user numbers.
  Shuffle(ship_numbers, rng);
  for (std::size_t i = 0; i < players.size(); ++i) {
    MakePlayer(u, players[i], static_cast<uint16_t>(ship_numbers[i]), names, rng);
  }
  FoundCorporations(u, players, names, rng);
  Entangle(u, players, rng);
  return players;
}

DrawnOwner DrawOwner(const Universe& u, const std::vector<uint16_t>& players, Random& rng) {
  const uint16_t player = PickOne(players, rng);
  const UserRecord& user = u.users[player];
  const uint8_t corp = user.Corporation();
  // A player in a corporation hands ownership to it 40 in 100 times. Otherwise the owner code is
  // the player's user number. players must not be empty.
  if (corp != 0 && rng.Chance(40)) return {CorporationOwnerCode(corp), u.corps[corp].CorpName()};
  return {static_cast<OwnerCode>(player), user.TraderName()};
}

}  // namespace zorv
