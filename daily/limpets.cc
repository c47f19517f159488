/*
 * Deals with limpet mines both ways for the faction player. An enemy limpet on his own ship is
 * removed and its owner is sent a taunt. Ships elsewhere that carry his or his corporation's
 * limpet are chased in ship-record order: a course is plotted with the navigator and walked, and
 * after a catch with turns left he heads for HomeSector. The taunt is two padded lines in one host
 * colour, cut to the message's text capacity.
 */
#include "daily/limpets.h"

#include "core/faction/faction_data.h"
#include "core/hostdata/host_color.h"
#include "core/hostdata/message_record.h"
#include "core/hostdata/owner_code.h"
#include "core/hostdata/records.h"
#include "core/hostdata/ship_record.h"
#include "core/runtime/ansi.h"
#include "core/runtime/text.h"
#include "daily/daily_run.h"
#include "daily/movement.h"
#include "daily/player_in_play.h"
#include "daily/player_lines.h"

namespace zorv::daily {
namespace {

constexpr std::string_view kTauntFirst =
    "Nice try human, but did you really think that with all of our technological";
constexpr std::string_view kTauntSecond =
    "superiorities, we could not detect one of your lousy Limpet tracking mines?";
constexpr int kTauntLineWidth = 80;
constexpr uint8_t kTauntColor = 9;  // light blue on black

// A faction limpet is the player's own or his corporation's.
bool IsFactionCode(OwnerCode code, const PlayerInPlay& player) {
  return code == static_cast<OwnerCode>(player.user_number) ||
         code == CorporationOwnerCode(player.user.Corporation());
}

bool CarriesFactionLimpet(const ShipRecord& ship, const PlayerInPlay& player) {
  // Only a ship in use that belongs to someone else counts, so his own or his corporation's ships
  // carrying their own limpets are never chased.
  return IsFactionCode(ship.LimpetOwner(), player) && !IsFactionCode(ship.Owner(), player) &&
         ship.InUse() == 1;
}

void SendTaunt(DailyRun& run, const PlayerInPlay& player, OwnerCode limpet_owner) {
  MessageRecord message;
  message.SetRecipient(limpet_owner);
  // The sender is his user number, so the taunt comes from the faction player himself.
  message.SetSender(static_cast<int16_t>(player.user_number));
  message.SetDate(run.files.DateText());
  message.SetTime(run.files.TimeText());
  message.SetText(LimpetTaunt());
  run.files.PostMessage(message);
}

// His ship back in the working record before he moves.
void ReadOwnShip(DailyRun& run, PlayerInPlay& player) {
  // With ship number 0 the working record is left as it stands.
  if (player.ship_number() != 0) run.files.ReadShip(player.ship_number(), player.ship);
}

void GoHomeAfterChase(DailyRun& run, PlayerInPlay& player) {
  UserRecord& user = player.user;
  run.out.Line(player_line::Start() + player_line::Name(user) + " has " +
               player_line::Number(user.Turns()) + " turns left;  Attempting to get home...");
  // The path runs from his current sector to HomeSector for his ship's class, and WalkCourse then
  // follows it one warp at a time.
  run.navigator.ComputeShortestPath(user.Sector(), run.HomeSector, player.ship.ShipClass());
  WalkCourse(run, player, WalkMode::kPerWarp, run.HomeSector);
}

}  // namespace

std::string LimpetTaunt() {
  const std::string color = HostColor(kTauntColor, 0);
  // Each line is padded to 80 columns, so the second starts on a fresh line. The colour is
  // repeated so the second line keeps it. CutText then caps the whole text at the message record's
  // capacity, which may shorten the second line.
  return CutText(color + PadText(kTauntFirst, kTauntLineWidth, true) + color +
                     PadText(kTauntSecond, kTauntLineWidth, true),
                 MessageRecord::kTextCapacity);
}

void SweepLimpets(DailyRun& run, PlayerInPlay& player) {
  const UserRecord& user = player.user;
  run.out.Line(player_line::Start() + "Scanning " + player_line::Name(user) + "'s Ship for " +
               player_line::Loss("ENEMY ") + "Limpet Mines...");
  // The scanning line is shown even when he has no ship; there is nothing to scan then.
  if (player.ship_number() == 0) return;
  // The ship is re-read so that the limpet owner is the one now in the file, not a stale working
  // copy.
  run.files.ReadShip(player.ship_number(), player.ship);
  const OwnerCode limpet_owner = player.ship.LimpetOwner();
  if (limpet_owner == kNoOwner) return;
  run.out.Line(player_line::Start(1) + "Removing Limpet Mine from " + player_line::Name(user) +
               "'s Ship...");
  run.out.Line(player_line::Start(1) + "Sending Message to Limpet Owner... ");
  SendTaunt(run, player, limpet_owner);
  // The limpet is cleared only after its owner has been messaged, then the ship is written back.
  player.ship.SetLimpetOwner(kNoOwner);
  run.files.WriteShip(player.ship_number(), player.ship);
}

void ChaseActivatedLimpets(DailyRun& run, PlayerInPlay& player) {
  const UserRecord& user = player.user;
  run.out.Line(player_line::Start() + "Scanning for Activated Limpets belonging to " +
               std::string(kFactionCorpName));
  ShipRecord marked;
  const int max_ships = run.files.max_ships();
  for (int s = 1; s <= max_ships; ++s) {
    run.runtime.slicer.Release();
    run.files.ReadShip(s, marked);
    if (!CarriesFactionLimpet(marked, player)) continue;
    const uint16_t target = marked.Sector();
    run.out.Line(player_line::Start(1) + "Activated Limpet found in Sector " +
                 player_line::Number(target) + ", on Ship [" + player_line::Number(s) + "]...");
    // A target in FedSpace is passed over unless AllowFedSpace is set.
    if (IsFedSpace(target, run.files.config()) && !run.settings.AllowFedSpace) {
      run.out.Line(player_line::Start(2) + "Lucky for him he's hiding in Fedspace, " +
                   player_line::Name(user) + "~c" + " thinks to himself...");
      continue;
    }
    run.out.Line(player_line::Start(2) + player_line::Name(user) + " plots a course to sector " +
                 player_line::Number(target) + "...");
    run.navigator.ComputeShortestPath(user.Sector(), target, player.ship.ShipClass());
    ReadOwnShip(run, player);
    // When WalkCourse returns false, the scan goes on to the next marked ship.
    if (!WalkCourse(run, player, WalkMode::kChase, target)) continue;
    // With no turns left the whole chase stops. Otherwise he heads home, and the scan then
    // continues, plotting the next course from wherever that walk left him.
    if (user.Turns() <= 0) return;
    GoHomeAfterChase(run, player);
  }
}

}  // namespace zorv::daily
