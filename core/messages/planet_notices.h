/*
 * Declares the planet notices in pairs. Each XNotice returns the composed texts, which can be
 * compared directly. Each NotifyX takes the same arguments plus a context and an owner, composes
 * the texts with the current stamp and sends them. The owner decides who receives the message;
 * journal lines are written whatever the owner is.
 */
#ifndef ZORV_CORE_MESSAGES_PLANET_NOTICES_H_
#define ZORV_CORE_MESSAGES_PLANET_NOTICES_H_

// Notices of fights at planets: planets destroyed, captured or invaded by a faction ship, and the
// planets' Quasar cannons, shields and fighters against it. Each XNotice composes the texts;
// NotifyX composes and sends them.

#include <cstdint>
#include <string_view>

#include "core/hostdata/owner_code.h"
#include "core/messages/notice.h"

namespace zorv {

// The message to the previous owner names the weapon and the time; the journal line has neither.
Notice PlanetDestroyedNotice(const NoticeStamp& stamp, std::string_view planet,
                             std::string_view attacker);
void NotifyPlanetDestroyed(const NoticeContext& context, OwnerCode owner, std::string_view planet,
                           std::string_view attacker);

// The journal line repeats the message.
Notice PlanetCapturedNotice(const NoticeStamp& stamp, std::string_view planet,
                            std::string_view attacker);
void NotifyPlanetCaptured(const NoticeContext& context, OwnerCode owner, std::string_view planet,
                          std::string_view attacker);

// sector_blast: the cannon fired on the sector rather than from the atmosphere.
Notice QuasarHitNotice(const NoticeStamp& stamp, std::string_view planet, std::string_view victim,
                       int32_t damage, bool sector_blast);
// Only the owner's message carries the damage and the blast kind; the journal line names the
// victim alone.
void NotifyQuasarHit(const NoticeContext& context, OwnerCode owner, std::string_view planet,
                     std::string_view victim, int32_t damage, bool sector_blast);

// The message speaks from the cannon's side; the journal line reports the kill passively and
// without time.
Notice QuasarKillNotice(const NoticeStamp& stamp, std::string_view planet, std::string_view victim,
                        int ship_class);
void NotifyQuasarKill(const NoticeContext& context, OwnerCode owner, std::string_view planet,
                      std::string_view victim, int ship_class);

// The message carries the time; the journal line has the same words without it.
Notice PlanetInvadedNotice(const NoticeStamp& stamp, std::string_view attacker,
                           std::string_view planet);
void NotifyPlanetInvaded(const NoticeContext& context, OwnerCode owner, std::string_view attacker,
                         std::string_view planet);

// Takes no stamp and no owner: it yields only a journal line.
Notice RetreatNotice(std::string_view attacker, std::string_view planet);
// Sends with kNoOwner, so nobody gets a message.
void NotifyRetreat(const NoticeContext& context, std::string_view attacker,
                   std::string_view planet);

// Message only, with no journal line.
Notice ShieldsDestroyedNotice(const NoticeStamp& stamp, std::string_view attacker,
                              std::string_view planet, int32_t shields);
void NotifyShieldsDestroyed(const NoticeContext& context, OwnerCode owner,
                            std::string_view attacker, std::string_view planet, int32_t shields);

// Message only, with no journal line.
Notice PlanetFightersDestroyedNotice(const NoticeStamp& stamp, std::string_view attacker,
                                     std::string_view planet, int32_t fighters);
void NotifyPlanetFightersDestroyed(const NoticeContext& context, OwnerCode owner,
                                   std::string_view attacker, std::string_view planet,
                                   int32_t fighters);

// Here the class name is shown without its padding.
Notice PlanetFighterKillNotice(const NoticeStamp& stamp, std::string_view victim,
                               std::string_view planet, int ship_class);
void NotifyPlanetFighterKill(const NoticeContext& context, OwnerCode owner, std::string_view victim,
                             std::string_view planet, int ship_class);

}  // namespace zorv

#endif  // ZORV_CORE_MESSAGES_PLANET_NOTICES_H_
