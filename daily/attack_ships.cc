#include "daily/attack_ships.h"

#include <string>

#include "core/hostdata/field_arithmetic.h"
#include "core/hostdata/record_scans.h"
#include "core/hostdata/ship_types.h"
#include "core/messages/ship_notices.h"
#include "core/runtime/ansi.h"
#include "core/runtime/text.h"
#include "daily/encounter_state.h"
#include "daily/faction_loss.h"
#include "daily/ship_strength.h"

namespace zorv::daily {
namespace {

constexpr int32_t kCorbomiteDamage = 20;
constexpr uint8_t kCloaked = 1;

// One attacked ship: its record, who owns it and who flies it.
struct Target {
  uint16_t number = 0;
  ShipRecord ship;
  UserRecord pilot;
  CorpRecord corp;
  uint16_t pilot_number = 0;  // the user who flies it; 0 when nobody was found
  OwnerCode owner() const { return ship.Owner(); }
  // Owners that get notices: users and corporations.
  bool told() const { return IsUserOwner(owner()) || IsCorporationOwner(owner()); }
};

// A foreign ship in use in open space in the sector, owned by nobody, a user or a corporation
// that the game's files hold, of a class the game knows.
bool IsTarget(const EncounterState& state, const ShipRecord& ship) {
  const OwnerCode owner = ship.Owner();
  const HostFiles& files = state.run.files;
  const bool owner_exists = IsUserOwner(owner) ? owner <= files.max_users()
                                               : !IsCorporationOwner(owner) ||
                                                     CorporationOfOwner(owner) <= kMaxCorporations;
  return ship.Sector() == state.sector_number && ship.InUse() == 1 && ship.Shelter() == 0 &&
         state.IsForeign(owner) && owner_exists && IsShipClass(ship.ShipClass());
}

// Every ship in range is drawn for; a cloaked one (1) is found with FindCloakedPlayerOdds, any
// other cloak value is never found.
bool Found(EncounterState& state, const ShipRecord& ship) {
  const bool found = state.run.random.Chance(state.run.settings.FindCloakedPlayerOdds);
  return ship.Cloaked() == 0 || (ship.Cloaked() == kCloaked && found);
}

// "<owner>'s, [<code>]" for a user or corporation owner; the owner's record is read first.
std::string OwnerPiece(EncounterState& state, Target& target, std::string_view after_number) {
  std::string owner_name;
  if (IsUserOwner(target.owner())) {
    state.run.files.ReadUser(target.owner(), target.pilot);
    owner_name = TrimRight(target.pilot.TraderName());
  } else {
    state.run.files.ReadCorp(CorporationOfOwner(target.owner()), target.corp);
    owner_name = TrimRight(target.corp.CorpName());
  }
  return line::Player(owner_name) + line::Words("'s") + line::Words(", [") +
         line::Number(target.owner()) + line::Words(after_number) +
         std::string(ShipTypeName(target.ship.ShipClass())) + line::Words(", [") +
         line::Number(target.number) + line::Words("]...");
}

void FindPilot(EncounterState& state, Target& target) {
  for (uint16_t v = 1; v <= state.run.files.max_users(); ++v) {
    if (v == state.player.user_number) continue;
    state.run.files.ReadUser(v, target.pilot);
    if (target.pilot.ShipNumber() == target.number) {
      target.pilot_number = v;
      return;
    }
    target.pilot = UserRecord();
  }
}

// The victim text of the radiation notice.
std::string RadiationVictim(const Target& target) {
  if (IsUserOwner(target.owner())) return target.pilot.TraderName();
  if (IsCorporationOwner(target.owner())) {
    const ShipType* type = FindShipType(target.ship.ShipClass());
    return target.corp.CorpName() + "'s" + std::string(type ? type->name : "");
  }
  return "";
}

void EnemyBlow(EncounterState& state, Target& target) {
  int32_t blow = EnemyStrength(target.ship);
  state.ApplyDamage(blow);
  state.Report(line::Receives(state, blow, "the attack...", 4));
  const int16_t corbomite = target.ship.CorbomiteDevices();
  if (corbomite <= 0) return;
  blow = HeldSum<int32_t>(blow, int64_t{kCorbomiteDamage} * corbomite);
  state.LoseStrength(int64_t{kCorbomiteDamage} * corbomite);
  state.Report(line::Words(Mark(3) + "Enemy ship booby-trapped with Corbomite devices... "));
  NotifyRadiationDamage(state.notices(), state.player.user.TraderName(), RadiationVictim(target));
  target.ship.SetCorbomiteDevices(0);
}

// The faction ship's own fighters and shields, as they were before the blow, come off the
// enemy's.
void LoseTo(EncounterState& state, Target& target, int32_t fighters, int32_t shields) {
  ShipRecord& enemy = target.ship;
  enemy.SetFighters(CountOf(HeldSum<int32_t>(enemy.Fighters(), -int64_t{fighters})));
  enemy.SetShields(CountOf(HeldSum<int32_t>(enemy.Shields(), -int64_t{shields})));
  state.run.files.WriteShip(target.number, enemy);
  if (target.told()) {
    NotifyAttackerDestroyed(state.notices(), target.owner(), state.player.user.TraderName(),
                            target.pilot.TraderName(), state.player.ship.ShipClass(),
                            enemy.ShipClass());
  }
  FactionShipLost(state, 1, target.owner());
}

// The pilot found aboard dies, and his standing passes in part to the player.
void KillPilot(EncounterState& state, Target& target) {
  UserRecord& user = state.player.user;
  UserRecord& pilot = target.pilot;
  const int32_t alignment = pilot.Alignment();
  const int64_t change = alignment < 0 ? -(int64_t{alignment} / 4) : -(int64_t{alignment} / 2);
  user.SetAlignment(HeldSum<int32_t>(user.Alignment(), change));
  user.SetExperience(HeldSum<int32_t>(user.Experience(), pilot.Experience() / 2));
  const GameConfigRecord& config = state.run.files.config();
  if (state.run.settings.UseDeathDelay) {
    pilot.SetSector(0);
    pilot.SetLastDay(HeldSum<int16_t>(config.CurrentDay(), config.DeathDelay()));
    pilot.SetTurns(0);
  } else {
    pilot.SetSector(1);
  }
  pilot.SetKilledBy(static_cast<OwnerCode>(state.player.user_number));
  pilot.SetTimesKilled(HeldSum<uint8_t>(pilot.TimesKilled(), 1));
  state.run.files.WriteUser(target.pilot_number, pilot);
}

void Win(EncounterState& state, Target& target) {
  if (target.pilot_number > 0) {
    KillPilot(state, target);
  } else if (target.told()) {
    state.Report(line::Lead(state) + line::Loss(" DESTROYS ") + OwnerPiece(state, target, "]"));
  }
  ShipRecord& ship = state.player.ship;
  ship.SetKills(HeldSum<int16_t>(ship.Kills(), 1));
  state.WriteShip();
  if (target.told()) {
    NotifyEnemyShipDestroyed(state.notices(), target.owner(), state.player.user.TraderName(),
                             target.pilot.TraderName(), target.ship.ShipClass());
  }
  const bool photons = target.ship.PhotonMissiles() > 0;
  if (photons) {
    state.Report(line::Words(Mark(3) + "Photon Detonation on Enemy Ship! ") +
                 line::Player(state.name) + line::Words(" looses remaining turns..."));
    state.player.user.SetTurns(0);
    state.WriteUser();
  }
  ClearShip(state.run.files, target.ship, target.number);
  if (photons) state.ended = true;
}

void Attack(EncounterState& state, Target& target) {
  state.Sound(kHighPitch, 4);
  if (target.told()) {
    state.Report(line::Lead(state) + line::Loss(" attacks ") + OwnerPiece(state, target, "] "));
  }
  NotifyShipAttack(state.notices(), state.player.user.TraderName());
  FindPilot(state, target);
  const int32_t fighters = state.player.ship.Fighters();
  const int32_t shields = state.player.ship.Shields();
  EnemyBlow(state, target);
  if (state.Strength <= 0) {
    LoseTo(state, target, CountOf(fighters), CountOf(shields));
  } else {
    Win(state, target);
  }
}

}  // namespace

void AttackShips(EncounterState& state) {
  const uint16_t own = state.player.ship_number();
  Target target;
  for (uint16_t s = 1; s <= state.run.files.max_ships(); ++s) {
    if (s == own) continue;
    state.ReleaseTimeSlice();
    // A ship elsewhere is no target (IsTarget), and draws no cloak odds.
    if (state.run.files.ShipElsewhere(s, state.sector_number)) continue;
    state.run.files.ReadShip(s, target.ship);
    if (!IsTarget(state, target.ship) || !Found(state, target.ship)) continue;
    target.number = s;
    target.pilot = UserRecord();
    target.corp = CorpRecord();
    target.pilot_number = 0;
    Attack(state, target);
    if (state.ended) return;
  }
}

}  // namespace zorv::daily
