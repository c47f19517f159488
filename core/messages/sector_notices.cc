/*
 * Composes and sends notices about a faction ship meeting the defences deployed in a sector. Mine
 * and fighter owners get messages built from shared phrases: YourDefences, DamageTo and
 * DestroyedVictim. Kills by mines and by hazards also go to the journal. As with the planet
 * notices, XNotice builds texts without touching the files, and NotifyX reads the stamp through
 * StampNow only when a text shows the time. Each notice sets its own sender code, kGame, kFighters
 * or kDestroyed.
 */
#include "core/messages/sector_notices.h"

#include <string>

#include "core/messages/notice_pieces.h"

namespace zorv {

// The pieces read as the texts they build.
using notice_piece::AtTimeOnDate;
using notice_piece::BlinkingLightRed;
using notice_piece::Class;
using notice_piece::Green;
using notice_piece::Grouped;
using notice_piece::kLimpetProgressLevel;
using notice_piece::LightCyan;
using notice_piece::LightRed;
using notice_piece::Name;
using notice_piece::Number;
using notice_piece::Progress;
using notice_piece::TimeOnDate;
using notice_piece::Yellow;

namespace {

// "Your mines in sector 12" and "Your fighters in sector 12".
std::string YourDefences(std::string_view kind, uint16_t sector) {
  // The sector is plain decimal without commas, so 1234 prints as 1234.
  return Green() + "Your " + std::string(kind) + " in sector " + Yellow() + Number(sector);
}

// " did 1,234 points damage to Victim's <class>".
std::string DamageTo(int32_t damage, std::string_view victim, int ship_class) {
  // Unlike the sector, the damage is grouped: 12345 prints as 12,345.
  return Green() + " did " + LightRed() + Grouped(damage) + Green() + " points damage to " +
         LightCyan() + Name(victim) + Green() + "'s " + Class(ship_class);
}

// " DESTROYED Victim's <class>".
std::string DestroyedVictim(std::string_view victim, int ship_class) {
  // Follows a phrase that names the killer, such as YourDefences. MineKillNotice adds the time
  // after it, and FighterKillNotice does not.
  return BlinkingLightRed() + " DESTROYED " + LightCyan() + Name(victim) + Green() + "'s " +
         Class(ship_class);
}

}  // namespace

Notice LimpetAttachedNotice(const NoticeStamp& stamp, uint16_t sector) {
  Notice notice;
  // The only notice at progress level 4, and one of the two sent with the kDestroyed sender code.
  notice.message = NoticeMessage{
      sender_code::kDestroyed,
      Progress("Sending Message to Limpet Owner... ", kLimpetProgressLevel),
      Green() + "Limpet mine activated in " + Yellow() + Number(sector) + AtTimeOnDate(stamp)};
  return notice;
}

void NotifyLimpetAttached(const NoticeContext& context, OwnerCode owner, uint16_t sector) {
  // The stamp is read once here, before composing.
  SendNotice(context, owner, LimpetAttachedNotice(StampNow(context.files), sector));
}

Notice MinesDisruptedNotice(uint16_t mines, uint16_t sector, std::string_view attacker) {
  Notice notice;
  // No time appears, so no stamp is taken. The mine count is plain decimal, so 1500 prints as
  // 1500, not 1,500.
  notice.message = NoticeMessage{
      sender_code::kGame, Progress("Sending Mines Disrupted Message to Mine Owner... "),
      LightCyan() + Name(attacker) + LightRed() + " disrupted " + Yellow() + Number(mines) +
          Green() + " of your mines in sector " + Yellow() + Number(sector)};
  return notice;
}

void NotifyMinesDisrupted(const NoticeContext& context, OwnerCode owner, uint16_t mines,
                          uint16_t sector, std::string_view attacker) {
  // There is no StampNow call, because the disrupted text carries no time.
  SendNotice(context, owner, MinesDisruptedNotice(mines, sector, attacker));
}

Notice MineDamageNotice(const NoticeStamp& stamp, uint16_t sector, int32_t damage,
                        std::string_view victim, int ship_class) {
  Notice notice;
  // The mine damage message is sent as kGame, while the fighter version below uses kFighters.
  notice.message = NoticeMessage{
      sender_code::kGame, Progress("Sending Damage Message to Mine Owner... "),
      YourDefences("mines", sector) + DamageTo(damage, victim, ship_class) + AtTimeOnDate(stamp)};
  return notice;
}

void NotifyMineDamage(const NoticeContext& context, OwnerCode owner, uint16_t sector,
                      int32_t damage, std::string_view victim, int ship_class) {
  SendNotice(context, owner,
             MineDamageNotice(StampNow(context.files), sector, damage, victim, ship_class));
}

Notice MineKillNotice(const NoticeStamp& stamp, uint16_t sector, std::string_view victim,
                      int ship_class) {
  Notice notice;
  // Both lines show the time: the message through AtTimeOnDate, and the journal line through
  // TimeOnDate after its own "by some mines at ".
  notice.message = NoticeMessage{
      sender_code::kGame, Progress("Sending Ship Destroyed Message to Mine Owner... "),
      YourDefences("mines", sector) + DestroyedVictim(victim, ship_class) + AtTimeOnDate(stamp)};
  notice.journal = NoticeJournal{Progress("Writing Ship Destroyed Message to Daily Journal... "),
                                 LightCyan() + Name(victim) + Green() + "'s " + Class(ship_class) +
                                     Green() + " was " + BlinkingLightRed() + "DESTROYED" +
                                     Green() + " by some mines at " + TimeOnDate(stamp)};
  return notice;
}

void NotifyMineKill(const NoticeContext& context, OwnerCode owner, uint16_t sector,
                    std::string_view victim, int ship_class) {
  SendNotice(context, owner, MineKillNotice(StampNow(context.files), sector, victim, ship_class));
}

Notice FighterDamageNotice(const NoticeStamp& stamp, uint16_t sector, int32_t damage,
                           std::string_view victim, int ship_class) {
  Notice notice;
  // The same text shape as the mine damage notice; only the defence kind and the kFighters sender
  // differ.
  notice.message = NoticeMessage{sender_code::kFighters,
                                 Progress("Sending Fighter Attack Message to Fighter Owner... "),
                                 YourDefences("fighters", sector) +
                                     DamageTo(damage, victim, ship_class) + AtTimeOnDate(stamp)};
  return notice;
}

void NotifyFighterDamage(const NoticeContext& context, OwnerCode owner, uint16_t sector,
                         int32_t damage, std::string_view victim, int ship_class) {
  SendNotice(context, owner,
             FighterDamageNotice(StampNow(context.files), sector, damage, victim, ship_class));
}

Notice FighterKillNotice(uint16_t sector, std::string_view victim, int ship_class) {
  Notice notice;
  // Sent as kDestroyed, with no time and no journal line, so NotifyFighterKill reads no stamp.
  notice.message = NoticeMessage{
      sender_code::kDestroyed, Progress("Sending Ship Destroyed Message to Fighter Owner... "),
      YourDefences("fighters", sector) + DestroyedVictim(victim, ship_class)};
  return notice;
}

void NotifyFighterKill(const NoticeContext& context, OwnerCode owner, uint16_t sector,
                       std::string_view victim, int ship_class) {
  SendNotice(context, owner, FighterKillNotice(sector, victim, ship_class));
}

Notice FightersDestroyedNotice(const NoticeStamp& stamp, std::string_view attacker,
                               int32_t fighters) {
  Notice notice;
  // Names no sector. The count is plain decimal here, while the planet version groups it.
  notice.message = NoticeMessage{
      sender_code::kFighters, Progress("Sending Fighters Destroyed Message to Fighter Owner... "),
      LightCyan() + Name(attacker) + BlinkingLightRed() + " DESTROYED " + Yellow() +
          Number(fighters) + Green() + " of your fighters at " + TimeOnDate(stamp)};
  return notice;
}

void NotifyFightersDestroyed(const NoticeContext& context, OwnerCode owner,
                             std::string_view attacker, int32_t fighters) {
  SendNotice(context, owner, FightersDestroyedNotice(StampNow(context.files), attacker, fighters));
}

Notice HazardKillNotice(std::string_view player, int ship_class) {
  Notice notice;
  // Journal only, so it needs no owner. The word destroyed is lower case here, unlike the other
  // kill lines.
  notice.journal = NoticeJournal{Progress("Writing Ship Destroyed Message to Daily Journal... "),
                                 LightCyan() + Name(player) + Green() + "'s " + Class(ship_class) +
                                     Green() + " was " + BlinkingLightRed() + "destroyed" +
                                     Green() + " by collision with a Navigational Hazzard!"};
  return notice;
}

void NotifyHazardKill(const NoticeContext& context, std::string_view player, int ship_class) {
  // kNoOwner: with no message, the owner plays no part in delivery.
  SendNotice(context, kNoOwner, HazardKillNotice(player, ship_class));
}

}  // namespace zorv
