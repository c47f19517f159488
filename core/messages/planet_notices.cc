/*
 * Composes the texts of notices about fights at planets and sends them. Each XNotice builds a
 * Notice from its arguments and, when a text shows a time, from a NoticeStamp, without touching
 * the files. The matching NotifyX reads the stamp once with StampNow, so a message and its journal
 * line show the same moment, and hands the Notice with the owner to SendNotice. The helpers in the
 * anonymous namespace hold phrases that several notices share. Notices whose journal line stands
 * alone pass kNoOwner.
 */
#include "core/messages/planet_notices.h"

#include <string>

#include "core/messages/notice_pieces.h"

namespace zorv {

// The pieces read as the texts they build.
using notice_piece::AtTimeOnDate;
using notice_piece::BlinkingLightRed;
using notice_piece::Class;
using notice_piece::Green;
using notice_piece::Grouped;
using notice_piece::LightCyan;
using notice_piece::LightRed;
using notice_piece::Magenta;
using notice_piece::Name;
using notice_piece::Progress;
using notice_piece::TimeOnDate;
using notice_piece::TrimmedClass;
using notice_piece::Yellow;

namespace {

// "Attacker DESTROYED the planet Planet" and its captured twin.
std::string DidToPlanet(std::string_view attacker, std::string_view deed, std::string_view planet) {
  // The deed word stands in blinking light red between spaces, and both names lose their trailing
  // spaces, so "Raider   " prints as Raider.
  return LightCyan() + Name(attacker) + BlinkingLightRed() + " " + std::string(deed) + " " +
         Green() + " the planet " + Magenta() + Name(planet);
}

std::string Invaded(std::string_view attacker, std::string_view planet) {
  return LightCyan() + Name(attacker) + BlinkingLightRed() + " invaded " + Magenta() + Name(planet);
}

std::string QuasarOn(std::string_view planet) {
  return Green() + "Quasar Cannon on planet " + Magenta() + Name(planet);
}

// Shared by QuasarKillNotice and PlanetFighterKillNotice, so both kinds of kill announce
// themselves with the same progress lines.
constexpr std::string_view kShipDestroyedToOwner =
    "Sending Ship Destroyed Message to Planet Owner... ";
constexpr std::string_view kShipDestroyedToJournal =
    "Writing Ship Destroyed Message to Daily Journal... ";

}  // namespace

Notice PlanetDestroyedNotice(const NoticeStamp& stamp, std::string_view planet,
                             std::string_view attacker) {
  // The journal line is this text alone, with neither the weapon nor the time; only the message
  // adds both.
  const std::string destroyed = DidToPlanet(attacker, "DESTROYED", planet);
  Notice notice;
  // The phrase ends in "at " with its own space, which is why TimeOnDate follows instead of
  // AtTimeOnDate, giving "...atomic detonator at <time> on <date>".
  notice.message =
      NoticeMessage{sender_code::kGame, Progress("Sending Message to PREVIOUS Planet Owner... "),
                    destroyed + Green() + " with an " + LightRed() + "atomic detonator " + Green() +
                        "at " + TimeOnDate(stamp)};
  notice.journal =
      NoticeJournal{Progress("Writing Planet Destroyed Message to Daily Journal... "), destroyed};
  return notice;
}

void NotifyPlanetDestroyed(const NoticeContext& context, OwnerCode owner, std::string_view planet,
                           std::string_view attacker) {
  // The stamp is read here, once, just before the notice is composed and sent.
  SendNotice(context, owner, PlanetDestroyedNotice(StampNow(context.files), planet, attacker));
}

Notice PlanetCapturedNotice(const NoticeStamp& stamp, std::string_view planet,
                            std::string_view attacker) {
  // Message and journal share this one string, time included, unlike the destroyed notice, whose
  // journal line has no time.
  const std::string text = DidToPlanet(attacker, "CAPTURED", planet) + AtTimeOnDate(stamp);
  Notice notice;
  notice.message = NoticeMessage{sender_code::kGame,
                                 Progress("Sending Message to PREVIOUS Planet Owner... "), text};
  notice.journal = NoticeJournal{Progress("Writing Message to Daily Journal... "), text};
  return notice;
}

void NotifyPlanetCaptured(const NoticeContext& context, OwnerCode owner, std::string_view planet,
                          std::string_view attacker) {
  SendNotice(context, owner, PlanetCapturedNotice(StampNow(context.files), planet, attacker));
}

Notice QuasarHitNotice(const NoticeStamp& stamp, std::string_view planet, std::string_view victim,
                       int32_t damage, bool sector_blast) {
  Notice notice;
  // Damage is grouped, so 12345 prints as 12,345, and the blast kind follows "points" with no
  // space: "points(sect)" or "points(atmos)", then " at " and the time.
  notice.message =
      NoticeMessage{sender_code::kGame, Progress("Sending Quasar Message to Planet Owner... "),
                    QuasarOn(planet) + LightRed() + " blasted " + LightCyan() + Name(victim) +
                        Green() + " for " + LightRed() + Grouped(damage) + Green() + " points(" +
                        (sector_blast ? "sect" : "atmos") + ") at " + TimeOnDate(stamp)};
  // The journal names only the victim; the planet, the damage and the time stay in the owner's
  // message.
  notice.journal =
      NoticeJournal{Progress("Writing Quasar Message to Daily Journal... "),
                    LightCyan() + Name(victim) + Green() + " was blasted by a Quasar Cannon!"};
  return notice;
}

void NotifyQuasarHit(const NoticeContext& context, OwnerCode owner, std::string_view planet,
                     std::string_view victim, int32_t damage, bool sector_blast) {
  SendNotice(context, owner,
             QuasarHitNotice(StampNow(context.files), planet, victim, damage, sector_blast));
}

Notice QuasarKillNotice(const NoticeStamp& stamp, std::string_view planet, std::string_view victim,
                        int ship_class) {
  Notice notice;
  // Class keeps the class name as the table stores it, padding included, so AtTimeOnDate's " at "
  // comes after the padded name.
  notice.message =
      NoticeMessage{sender_code::kGame, Progress(kShipDestroyedToOwner),
                    QuasarOn(planet) + BlinkingLightRed() + " DESTROYED " + LightCyan() +
                        Name(victim) + Green() + "'s " + Class(ship_class) + AtTimeOnDate(stamp)};
  // The journal line is passive, with the victim first and no time.
  notice.journal = NoticeJournal{Progress(kShipDestroyedToJournal),
                                 LightCyan() + Name(victim) + Green() + "'s " + Class(ship_class) +
                                     Green() + " was " + BlinkingLightRed() + "DESTROYED" +
                                     Green() + " by a Quasar Cannon!"};
  return notice;
}

void NotifyQuasarKill(const NoticeContext& context, OwnerCode owner, std::string_view planet,
                      std::string_view victim, int ship_class) {
  SendNotice(context, owner, QuasarKillNotice(StampNow(context.files), planet, victim, ship_class));
}

Notice PlanetInvadedNotice(const NoticeStamp& stamp, std::string_view attacker,
                           std::string_view planet) {
  Notice notice;
  // The same Invaded text serves both lines: the message has the time appended, and the journal
  // line does not.
  notice.message = NoticeMessage{sender_code::kGame,
                                 Progress("Sending Planet Attack Message to Planet Owner... "),
                                 Invaded(attacker, planet) + AtTimeOnDate(stamp)};
  notice.journal = NoticeJournal{Progress("Writing Planet Attack Message to Daily Journal... "),
                                 Invaded(attacker, planet)};
  return notice;
}

void NotifyPlanetInvaded(const NoticeContext& context, OwnerCode owner, std::string_view attacker,
                         std::string_view planet) {
  SendNotice(context, owner, PlanetInvadedNotice(StampNow(context.files), attacker, planet));
}

Notice RetreatNotice(std::string_view attacker, std::string_view planet) {
  Notice notice;
  // Only a journal line is built. With no message, no owner and no stamp are needed.
  notice.journal = NoticeJournal{Progress("Writing Retreat Message to Daily Journal... "),
                                 LightCyan() + Name(attacker) + Green() +
                                     " was defeated invading " + Magenta() + Name(planet)};
  return notice;
}

void NotifyRetreat(const NoticeContext& context, std::string_view attacker,
                   std::string_view planet) {
  // SendNotice takes an owner but uses it only to deliver a message, so with this journal-only
  // notice kNoOwner reaches nobody.
  SendNotice(context, kNoOwner, RetreatNotice(attacker, planet));
}

Notice ShieldsDestroyedNotice(const NoticeStamp& stamp, std::string_view attacker,
                              std::string_view planet, int32_t shields) {
  Notice notice;
  // Message only, with no journal line for this event. Shields are grouped with commas, so 2500
  // prints as 2,500.
  notice.message =
      NoticeMessage{sender_code::kGame,
                    Progress("Sending Planetary Shields Destroyed Message to Planet Owner... "),
                    LightCyan() + Name(attacker) + BlinkingLightRed() + " DESTROYED " + Yellow() +
                        Grouped(shields) + Green() + " shields on " + Magenta() + Name(planet) +
                        AtTimeOnDate(stamp)};
  return notice;
}

void NotifyShieldsDestroyed(const NoticeContext& context, OwnerCode owner,
                            std::string_view attacker, std::string_view planet, int32_t shields) {
  SendNotice(context, owner,
             ShieldsDestroyedNotice(StampNow(context.files), attacker, planet, shields));
}

Notice PlanetFightersDestroyedNotice(const NoticeStamp& stamp, std::string_view attacker,
                                     std::string_view planet, int32_t fighters) {
  Notice notice;
  // Like the shields notice: message only, with the fighter count grouped and no journal line.
  notice.message = NoticeMessage{
      sender_code::kGame, Progress("Sending Fighters Destroyed Message to Planet Owner... "),
      LightCyan() + Name(attacker) + BlinkingLightRed() + " DESTROYED " + Yellow() +
          Grouped(fighters) + Green() + " of your fighters on planet " + Magenta() + Name(planet) +
          AtTimeOnDate(stamp)};
  return notice;
}

void NotifyPlanetFightersDestroyed(const NoticeContext& context, OwnerCode owner,
                                   std::string_view attacker, std::string_view planet,
                                   int32_t fighters) {
  SendNotice(context, owner,
             PlanetFightersDestroyedNotice(StampNow(context.files), attacker, planet, fighters));
}

Notice PlanetFighterKillNotice(const NoticeStamp& stamp, std::string_view victim,
                               std::string_view planet, int ship_class) {
  // Unlike the other kill notices, this one uses TrimmedClass, the class name without padding. The
  // message and the journal line share this phrase.
  const std::string victim_ship =
      LightCyan() + Name(victim) + Green() + "'s " + TrimmedClass(ship_class);
  Notice notice;
  notice.message =
      NoticeMessage{sender_code::kGame, Progress(kShipDestroyedToOwner),
                    Green() + "Your fighters on " + Magenta() + Name(planet) + BlinkingLightRed() +
                        " DESTROYED " + victim_ship + AtTimeOnDate(stamp)};
  // The journal line carries no time; only the message does.
  notice.journal = NoticeJournal{Progress(kShipDestroyedToJournal),
                                 victim_ship + Green() + " was " + BlinkingLightRed() +
                                     "DESTROYED" + Green() + " by some fighters!"};
  return notice;
}

void NotifyPlanetFighterKill(const NoticeContext& context, OwnerCode owner, std::string_view victim,
                             std::string_view planet, int ship_class) {
  SendNotice(context, owner,
             PlanetFighterKillNotice(StampNow(context.files), victim, planet, ship_class));
}

}  // namespace zorv
