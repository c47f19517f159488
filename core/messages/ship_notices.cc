/*
 * Builds the journal entries and owner messages for ship events and hands each one to SendNotice.
 * Each XNotice function fills a Notice with a journal entry made of a progress line and a coloured
 * text. The two ship-destruction notices also fill a message from sender_code::kGame. Each NotifyX
 * function takes the time from StampNow on the context's files, composes the notice and sends it.
 * It sends with kNoOwner when only the journal is filled, and with the caller's owner when a
 * message is filled too. Because composing is kept apart from sending, the texts can be built for
 * any given stamp without a context.
 */
#include "core/messages/ship_notices.h"

#include <string>

#include "core/messages/notice_pieces.h"

namespace zorv {

// The pieces read as the texts they build.
using notice_piece::AtTimeOnDate;
using notice_piece::BlinkingLightRed;
using notice_piece::Green;
using notice_piece::LightCyan;
using notice_piece::Name;
using notice_piece::Number;
using notice_piece::Progress;
using notice_piece::TimeOnDate;
using notice_piece::TrimmedClass;
using notice_piece::Yellow;

// The journal text reads "<player> self-destructed at <time on date>", with the name in light cyan
// and the rest in green, and no message part is filled.
Notice SelfDestructNotice(const NoticeStamp& stamp, std::string_view player) {
  Notice notice;
  notice.journal = NoticeJournal{
      Progress("Writing Self Destruct Message to Daily Journal... "),
      LightCyan() + Name(player) + Green() + " self-destructed at " + TimeOnDate(stamp)};
  return notice;
}

void NotifySelfDestruct(const NoticeContext& context, std::string_view player) {
  // kNoOwner because only the journal is filled; the stamp is the time of sending.
  SendNotice(context, kNoOwner, SelfDestructNotice(StampNow(context.files), player));
}

// The sector is written as a plain number in yellow, right before AtTimeOnDate(stamp), so the text
// runs "<attacker> DESTROYED the Star Port in sector 123" and then the time.
Notice PortDestroyedNotice(const NoticeStamp& stamp, uint16_t sector, std::string_view attacker) {
  Notice notice;
  notice.journal = NoticeJournal{Progress("Writing Port Destroyed Message to Daily Journal... "),
                                 LightCyan() + Name(attacker) + BlinkingLightRed() + " DESTROYED" +
                                     Green() + " the Star Port in sector " + Yellow() +
                                     Number(sector) + AtTimeOnDate(stamp)};
  return notice;
}

void NotifyPortDestroyed(const NoticeContext& context, uint16_t sector, std::string_view attacker) {
  SendNotice(context, kNoOwner, PortDestroyedNotice(StampNow(context.files), sector, attacker));
}

Notice PhotonLaunchNotice(const NoticeStamp& stamp, std::string_view attacker) {
  Notice notice;
  notice.journal =
      NoticeJournal{"", LightCyan() + Name(attacker) + Green() +
                            " launched a Photon Missle somewhere at " + TimeOnDate(stamp)};
  return notice;
}

void NotifyPhotonLaunch(const NoticeContext& context, std::string_view attacker) {
  SendNotice(context, kNoOwner, PhotonLaunchNotice(StampNow(context.files), attacker));
}

// Neither the target nor the sector is named; the text holds only the attacker and the time.
Notice ShipAttackNotice(const NoticeStamp& stamp, std::string_view attacker) {
  Notice notice;
  notice.journal = NoticeJournal{Progress("Writing Ship Attack Message to Daily Journal... "),
                                 LightCyan() + Name(attacker) + Green() +
                                     " attacked someone in the Federation at " + TimeOnDate(stamp)};
  return notice;
}

void NotifyShipAttack(const NoticeContext& context, std::string_view attacker) {
  SendNotice(context, kNoOwner, ShipAttackNotice(StampNow(context.files), attacker));
}

// Takes no stamp, so the entry carries no time and NotifyRadiationDamage calls no StampNow; target
// is placed as a name after "attacking ".
Notice RadiationDamageNotice(std::string_view attacker, std::string_view target) {
  Notice notice;
  notice.journal =
      NoticeJournal{Progress("Writing Radiation Damage Message to Daily Journal... "),
                    LightCyan() + Name(attacker) + Green() + " took radiation damage attacking " +
                        LightCyan() + Name(target)};
  return notice;
}

void NotifyRadiationDamage(const NoticeContext& context, std::string_view attacker,
                           std::string_view target) {
  SendNotice(context, kNoOwner, RadiationDamageNotice(attacker, target));
}

Notice EnemyShipDestroyedNotice(const NoticeStamp& stamp, std::string_view attacker,
                                std::string_view victim, int victim_class) {
  Notice notice;
  // The owner's message says "your <class>" without naming the victim, while the journal below
  // names the victim with "'s <class>".
  notice.message = NoticeMessage{
      sender_code::kGame, Progress("Sending Destroyed Ship Message to Ship Owner... "),
      LightCyan() + Name(attacker) + BlinkingLightRed() + " DESTROYED" + Green() + " your " +
          TrimmedClass(victim_class) + AtTimeOnDate(stamp)};
  notice.journal = NoticeJournal{Progress("Writing Destroyed Ship Message to Daily Journal... "),
                                 LightCyan() + Name(attacker) + BlinkingLightRed() + " DESTROYED " +
                                     LightCyan() + Name(victim) + Green() + "'s " +
                                     TrimmedClass(victim_class) + AtTimeOnDate(stamp)};
  return notice;
}

void NotifyEnemyShipDestroyed(const NoticeContext& context, OwnerCode owner,
                              std::string_view attacker, std::string_view victim,
                              int victim_class) {
  // Sent to the given owner because this notice fills a message as well as the journal.
  SendNotice(context, owner,
             EnemyShipDestroyedNotice(StampNow(context.files), attacker, victim, victim_class));
}

Notice AttackerDestroyedNotice(const NoticeStamp& stamp, std::string_view attacker,
                               std::string_view victim, int attacker_class, int victim_class) {
  // The shared opening "<attacker>'s <attacker class> was DESTROYED while attacking " is built
  // once; the message finishes it with "your <victim class>" and the stamp, and the journal
  // finishes it with the victim's name and class.
  const std::string lost = LightCyan() + Name(attacker) + Green() + "'s " +
                           TrimmedClass(attacker_class) + Green() + " was " + BlinkingLightRed() +
                           "DESTROYED" + Green() + " while attacking ";
  Notice notice;
  notice.message = NoticeMessage{sender_code::kGame,
                                 Progress("Sending Ship Destroyed Message to Ship Owner... "),
                                 lost + "your " + TrimmedClass(victim_class) + AtTimeOnDate(stamp)};
  notice.journal = NoticeJournal{
      Progress("Writing Ship Destroyed Message to Daily Journal... "),
      lost + LightCyan() + Name(victim) + Green() + "'s " + TrimmedClass(victim_class)};
  return notice;
}

void NotifyAttackerDestroyed(const NoticeContext& context, OwnerCode owner,
                             std::string_view attacker, std::string_view victim, int attacker_class,
                             int victim_class) {
  SendNotice(context, owner,
             AttackerDestroyedNotice(StampNow(context.files), attacker, victim, attacker_class,
                                     victim_class));
}

}  // namespace zorv
