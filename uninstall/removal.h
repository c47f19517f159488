#ifndef ZORV_UNINSTALL_REMOVAL_H_
#define ZORV_UNINSTALL_REMOVAL_H_

// What the removal works with, and its steps. The faction is known by its corporation in
// ZORVASHI.DAT: its owner code names its ships, planets, fighters and mines, and only members of
// that corporation with a faction login are its players.

#include <cstdint>

#include "core/hostdata/owner_code.h"

namespace zorv {
class HostFiles;
class Reporter;
class UninstallReader;
class WarpArray;
}  // namespace zorv

namespace zorv::uninstall {

struct Removal {
  HostFiles& files;
  Reporter& out;
  WarpArray& warps;
  uint16_t corporation;  // of ZORVASHI.DAT

  OwnerCode owner() const { return CorporationOwnerCode(corporation); }
};

// Reads the last record of the user, ship, planet, sector and corporation files, so that a file
// shorter than the configuration says stops the program with its exit code before the removal
// has changed anything.
void CheckFileLengths(HostFiles& files);

// The faction's limpets taken off ships in use.
void RemoveLimpets(const Removal& removal);
// Every planet in use that the faction created or owns.
void DeletePlanets(const Removal& removal);
// Every corporation, record 0 included, whose name holds the faction's; each is copied into
// record 0 before it is cleared, so record 0 ends with the last one.
void DeleteCorporations(const Removal& removal);
// The faction players with their ships and messages; a human with a faction login who is not a
// member of the faction's corporation is kept and named.
void DeletePlayers(const Removal& removal);
// The fighters and mines that the faction deployed.
void DeleteDeployedDefences(const Removal& removal);
// The converted sectors get their old names back and lose beacons and defences. Lines naming no
// sector of this universe are reported and skipped.
void RestoreSectors(const Removal& removal, UninstallReader& record);

// All of the above in order, the warp table loaded first, the sectors restored only when the
// record is open, then the journal line. ZORVASHI.UI itself is the caller's to delete.
void RemoveFaction(const Removal& removal, UninstallReader* record);

}  // namespace zorv::uninstall

#endif  // ZORV_UNINSTALL_REMOVAL_H_
