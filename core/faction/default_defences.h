#ifndef ZORV_CORE_FACTION_DEFAULT_DEFENCES_H_
#define ZORV_CORE_FACTION_DEFAULT_DEFENCES_H_

// The installer's last steps: the fighters and mines that guard the new territory, and the
// announcement of the faction in the daily journal.

#include <cstdint>

#include "core/faction/faction_context.h"
#include "core/hostdata/host_files.h"

namespace zorv {

// Every sector of the home nebula gets the Initial territorial defences, the home sector the
// Initial home-sector ones, and each sector that the home sector's warps lead to half the
// territorial fighters on top of what it has, with the home sector's mines. Warp slots are taken
// in order up to the first empty one; a warp beyond the universe is no warp. Fighter sums are held
// at the largest count the field holds.
void SetUpDefaultDefences(const FactionContext& context, uint16_t corporation,
                          uint16_t home_sector);

// Two lines in the daily journal, in the game's colours.
void AnnounceFaction(HostFiles& files);

}  // namespace zorv

#endif  // ZORV_CORE_FACTION_DEFAULT_DEFENCES_H_
