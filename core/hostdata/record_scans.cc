/*
 * Implements the free-record searches and counts and the clearing writes that record_scans.h
 * declares. A macro generates a FindEmpty and a CountFree function for each record type. Each one
 * hands the two loop templates a lambda that reads record n through HostFiles, together with that
 * type's in-use test. The Clear functions blank a record with the type's Clear...Fields helper and
 * then write it back at its number.
 */
#include "core/hostdata/record_scans.h"

#include "core/hostdata/records.h"

namespace zorv {
namespace {

// Reads records 1 to count with read, and returns the first that in_use rejects (find) or how
// many it rejects (count).
template <typename Record, typename Read, typename InUse>
uint16_t FirstFree(uint16_t count, Read read, InUse in_use) {
  Record record;
  // The counter is 32-bit so that a count of 65535 still ends the loop; a 16-bit counter would
  // wrap to 0 and never pass it.
  for (uint32_t number = 1; number <= count; ++number) {
    read(static_cast<int32_t>(number), record);
    if (!in_use(record)) return static_cast<uint16_t>(number);
  }
  return 0;
}

template <typename Record, typename Read, typename InUse>
uint16_t Free(uint16_t count, Read read, InUse in_use) {
  Record record;
  uint16_t free = 0;
  for (uint32_t number = 1; number <= count; ++number) {
    read(static_cast<int32_t>(number), record);
    if (!in_use(record)) ++free;
  }
  return free;
}

}  // namespace

// The limit argument is pasted inside each generated function, so files.max_users() and the like
// are evaluated on the files passed in at each call.
#define ZORV_SCANS(Type, Record, limit, InUse)                                \
  uint16_t FindEmpty##Type(HostFiles& files) {                                \
    return FirstFree<Record>(                                                 \
        limit, [&](int32_t n, Record& r) { files.Read##Type(n, r); }, InUse); \
  }                                                                           \
  uint16_t CountFree##Type##s(HostFiles& files) {                             \
    return Free<Record>(                                                      \
        limit, [&](int32_t n, Record& r) { files.Read##Type(n, r); }, InUse); \
  }
ZORV_SCANS(User, UserRecord, files.max_users(), UserInUse)
ZORV_SCANS(Ship, ShipRecord, files.max_ships(), ShipInUse)
ZORV_SCANS(Planet, PlanetRecord, files.max_planets(), PlanetInUse)
ZORV_SCANS(Corp, CorpRecord, kMaxCorporations, CorpInUse)
#undef ZORV_SCANS

void ClearUser(HostFiles& files, const UserRecord& user, int32_t number) {
  // The caller's record is const, so the clearing works on a copy and the caller still holds the
  // record as it was.
  UserRecord copy = user;
  ClearUserFields(copy, files.config().StartDay());
  files.WriteUser(number, copy);
}

void ClearShip(HostFiles& files, ShipRecord& ship, int32_t number) {
  ClearShipFields(ship);
  files.WriteShip(number, ship);
}

void ClearPlanet(HostFiles& files, PlanetRecord& planet, int32_t number) {
  ClearPlanetFields(planet);
  files.WritePlanet(number, planet);
}

void ClearCorp(HostFiles& files, CorpRecord& corp, int32_t number) {
  ClearCorpFields(corp);
  files.WriteCorp(number, corp);
}

}  // namespace zorv
