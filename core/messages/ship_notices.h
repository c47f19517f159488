#ifndef ZORV_CORE_MESSAGES_SHIP_NOTICES_H_
#define ZORV_CORE_MESSAGES_SHIP_NOTICES_H_

// Notices of what faction ships do as ships: self-destruction, attacks on ports and on other
// ships, and photon missiles. Each XNotice composes the texts; NotifyX composes and sends them.
// Names are taken as the records hold them; the texts show them without trailing spaces.

#include <cstdint>
#include <string_view>

#include "core/hostdata/owner_code.h"
#include "core/messages/notice.h"

namespace zorv {

Notice SelfDestructNotice(const NoticeStamp& stamp, std::string_view player);
void NotifySelfDestruct(const NoticeContext& context, std::string_view player);

Notice PortDestroyedNotice(const NoticeStamp& stamp, uint16_t sector, std::string_view attacker);
void NotifyPortDestroyed(const NoticeContext& context, uint16_t sector, std::string_view attacker);

// The only notice without a progress line.
Notice PhotonLaunchNotice(const NoticeStamp& stamp, std::string_view attacker);
void NotifyPhotonLaunch(const NoticeContext& context, std::string_view attacker);

Notice ShipAttackNotice(const NoticeStamp& stamp, std::string_view attacker);
void NotifyShipAttack(const NoticeContext& context, std::string_view attacker);

// The target text is composed by the caller.
Notice RadiationDamageNotice(std::string_view attacker, std::string_view target);
void NotifyRadiationDamage(const NoticeContext& context, std::string_view attacker,
                           std::string_view target);

Notice EnemyShipDestroyedNotice(const NoticeStamp& stamp, std::string_view attacker,
                                std::string_view victim, int victim_class);
void NotifyEnemyShipDestroyed(const NoticeContext& context, OwnerCode owner,
                              std::string_view attacker, std::string_view victim, int victim_class);

Notice AttackerDestroyedNotice(const NoticeStamp& stamp, std::string_view attacker,
                               std::string_view victim, int attacker_class, int victim_class);
void NotifyAttackerDestroyed(const NoticeContext& context, OwnerCode owner,
                             std::string_view attacker, std::string_view victim, int attacker_class,
                             int victim_class);

}  // namespace zorv

#endif  // ZORV_CORE_MESSAGES_SHIP_NOTICES_H_
