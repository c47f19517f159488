/*
 * Declares the sector notices as pairs of a composing XNotice and a sending NotifyX. The notices
 * whose texts show no time (mines disrupted, fighter kill and hazard kill) take no stamp. The
 * hazard notice is journal only, so it takes no owner either.
 */
#ifndef ZORV_CORE_MESSAGES_SECTOR_NOTICES_H_
#define ZORV_CORE_MESSAGES_SECTOR_NOTICES_H_

// Notices of what happens to a faction ship in a sector: the mines and fighters deployed there
// (the owner of the mines or fighters hears of it), limpet mines and navigational hazards. Each
// XNotice composes the texts; NotifyX composes and sends them.

#include <cstdint>
#include <string_view>

#include "core/hostdata/owner_code.h"
#include "core/messages/notice.h"

namespace zorv {

// Message only, to the limpet's owner, at a deeper progress level.
Notice LimpetAttachedNotice(const NoticeStamp& stamp, uint16_t sector);
void NotifyLimpetAttached(const NoticeContext& context, OwnerCode owner, uint16_t sector);

// Takes no stamp, because the text shows no time.
Notice MinesDisruptedNotice(uint16_t mines, uint16_t sector, std::string_view attacker);
void NotifyMinesDisrupted(const NoticeContext& context, OwnerCode owner, uint16_t mines,
                          uint16_t sector, std::string_view attacker);

// Message only; the fighter version below takes the same arguments.
Notice MineDamageNotice(const NoticeStamp& stamp, uint16_t sector, int32_t damage,
                        std::string_view victim, int ship_class);
void NotifyMineDamage(const NoticeContext& context, OwnerCode owner, uint16_t sector,
                      int32_t damage, std::string_view victim, int ship_class);

// Sends both a message to the mine owner and a journal line, each with the time.
Notice MineKillNotice(const NoticeStamp& stamp, uint16_t sector, std::string_view victim,
                      int ship_class);
void NotifyMineKill(const NoticeContext& context, OwnerCode owner, uint16_t sector,
                    std::string_view victim, int ship_class);

Notice FighterDamageNotice(const NoticeStamp& stamp, uint16_t sector, int32_t damage,
                           std::string_view victim, int ship_class);
void NotifyFighterDamage(const NoticeContext& context, OwnerCode owner, uint16_t sector,
                         int32_t damage, std::string_view victim, int ship_class);

// Takes no stamp and writes no journal line.
Notice FighterKillNotice(uint16_t sector, std::string_view victim, int ship_class);
void NotifyFighterKill(const NoticeContext& context, OwnerCode owner, uint16_t sector,
                       std::string_view victim, int ship_class);

// Takes no sector: the text names only the attacker and the count.
Notice FightersDestroyedNotice(const NoticeStamp& stamp, std::string_view attacker,
                               int32_t fighters);
void NotifyFightersDestroyed(const NoticeContext& context, OwnerCode owner,
                             std::string_view attacker, int32_t fighters);

// Journal only, naming the player whose ship hit the hazard.
Notice HazardKillNotice(std::string_view player, int ship_class);
void NotifyHazardKill(const NoticeContext& context, std::string_view player, int ship_class);

}  // namespace zorv

#endif  // ZORV_CORE_MESSAGES_SECTOR_NOTICES_H_
