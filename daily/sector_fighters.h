#ifndef ZORV_DAILY_SECTOR_FIGHTERS_H_
#define ZORV_DAILY_SECTOR_FIGHTERS_H_

namespace zorv::daily {

struct EncounterState;

// The sector's foreign fighters and the ship's exchange fighters one for one; the sector's whole
// force comes off the strength. The fighters' owner hears of it as he was before the exchange,
// and is the killer if the ship is lost here.
void SectorFighters(EncounterState& state);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_SECTOR_FIGHTERS_H_
