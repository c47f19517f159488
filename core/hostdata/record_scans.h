#ifndef ZORV_CORE_HOSTDATA_RECORD_SCANS_H_
#define ZORV_CORE_HOSTDATA_RECORD_SCANS_H_

// Searches and counts over the game's files, and the clearing of a record on disk. The scans read
// into a record of their own, never into the caller's, and never look at record 0.

#include <cstdint>

#include "core/hostdata/host_files.h"

namespace zorv {

// The first record, 1 to the game configuration's count for the file (MaxUsers and the rest),
// that is not in use; 0 when every one is. The file's own length does not count: a shorter file
// fails at its first missing record.
uint16_t FindEmptyUser(HostFiles& files);
uint16_t FindEmptyShip(HostFiles& files);
uint16_t FindEmptyPlanet(HostFiles& files);
uint16_t FindEmptyCorp(HostFiles& files);  // records 1 to 50 only

// The records, 1 to the configuration's count, that are not in use.
uint16_t CountFreeUsers(HostFiles& files);
uint16_t CountFreeShips(HostFiles& files);
uint16_t CountFreePlanets(HostFiles& files);
uint16_t CountFreeCorps(HostFiles& files);

// Empties a copy of the user record (LastDay becomes the game's start day) and writes it.
void ClearUser(HostFiles& files, const UserRecord& user, int32_t number);
// Empty the given record itself and write it; the caller's record is left cleared.
void ClearShip(HostFiles& files, ShipRecord& ship, int32_t number);
void ClearPlanet(HostFiles& files, PlanetRecord& planet, int32_t number);
void ClearCorp(HostFiles& files, CorpRecord& corp, int32_t number);

}  // namespace zorv

#endif  // ZORV_CORE_HOSTDATA_RECORD_SCANS_H_
