#ifndef ZORV_CORE_HOSTDATA_RECORDS_H_
#define ZORV_CORE_HOSTDATA_RECORDS_H_

// The record operations that need no file: in-use tests, warp counts, the visited-sector bits,
// the FedSpace test, and the clearing of a record in memory (the caller writes it).

#include <cstdint>

#include "core/hostdata/corp_record.h"
#include "core/hostdata/game_config_record.h"
#include "core/hostdata/planet_record.h"
#include "core/hostdata/port_record.h"
#include "core/hostdata/sector_record.h"
#include "core/hostdata/ship_record.h"
#include "core/hostdata/user_record.h"

namespace zorv {

// InUse 1 with both names set. A record the game half-cleared (flag still set, a name gone) is
// free.
bool UserInUse(const UserRecord& user);
// InUse 1 in a sector: a destroyed ship (sector 0) is free at once.
bool ShipInUse(const ShipRecord& ship);
bool PlanetInUse(const PlanetRecord& planet);
bool PortInUse(const PortRecord& port);
// Both the corporation's name and its chief's name set.
bool CorpInUse(const CorpRecord& corp);

// The warp in a slot as the programs read it: a warp to a sector above max_sectors is an empty
// slot (0), with whatever an empty slot means where it is read.
uint16_t WarpWithin(const SectorRecord& sector, int slot, uint16_t max_sectors);

// The warp slots that are not 0.
uint8_t CountWarps(const SectorRecord& sector);
// The warp slots that lead to a sector of the universe: a slot above max_sectors is no warp.
uint8_t CountWarps(const SectorRecord& sector, uint16_t max_sectors);

// Sector n has the bit 0x80 >> ((n - 1) % 8) of the byte at 93 + (n - 1) / 8. Sectors outside
// 1 to max_sectors, or above the 5000 that the bits cover, are never marked and read as not
// visited.
void MarkSectorVisited(UserRecord& user, int sector, uint16_t max_sectors);
bool SectorVisited(const UserRecord& user, int sector, uint16_t max_sectors);

// Sectors 1 to 10 and the three special-port sectors of the configuration.
bool IsFedSpace(int sector, const GameConfigRecord& config);

// Empties the record as the game expects of a free one. Each touches exactly its own fields;
// the characters behind an emptied name stay, as the game leaves them. A cleared user's LastDay
// is the game's start day, not 0.
void ClearUserFields(UserRecord& user, int16_t start_day);
void ClearShipFields(ShipRecord& ship);
void ClearPlanetFields(PlanetRecord& planet);
// DateFounded becomes eight spaces.
void ClearCorpFields(CorpRecord& corp);

}  // namespace zorv

#endif  // ZORV_CORE_HOSTDATA_RECORDS_H_
