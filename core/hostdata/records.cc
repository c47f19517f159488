#include "core/hostdata/records.h"

#include <cstddef>

namespace zorv {
namespace {

constexpr int kLastFedSpaceSector = 10;

bool HasVisitedBit(int sector, uint16_t max_sectors) {
  return sector >= 1 && sector <= max_sectors && sector <= UserRecord::kMaxVisitedSector;
}

std::size_t VisitedByteOffset(int sector) {
  return UserRecord::kSectorsVisited + static_cast<std::size_t>(sector - 1) / 8;
}

uint8_t VisitedBitMask(int sector) { return static_cast<uint8_t>(0x80u >> ((sector - 1) % 8)); }

}  // namespace

bool UserInUse(const UserRecord& user) {
  return user.InUse() == 1 &&
         user.TextLength<UserRecord::kTraderName, UserRecord::kTraderNameCapacity>() > 0 &&
         user.TextLength<UserRecord::kLoginName, UserRecord::kLoginNameCapacity>() > 0;
}

bool ShipInUse(const ShipRecord& ship) { return ship.InUse() == 1 && ship.Sector() != 0; }

bool PlanetInUse(const PlanetRecord& planet) { return planet.InUse() == 1 && planet.Sector() != 0; }

bool PortInUse(const PortRecord& port) { return port.InUse() == 1; }

bool CorpInUse(const CorpRecord& corp) {
  return corp.TextLength<CorpRecord::kCorpName, CorpRecord::kCorpNameCapacity>() > 0 &&
         corp.TextLength<CorpRecord::kCeoName, CorpRecord::kCeoNameCapacity>() > 0;
}

uint16_t WarpWithin(const SectorRecord& sector, int slot, uint16_t max_sectors) {
  const uint16_t warp = sector.Warp(slot);
  return warp <= max_sectors ? warp : 0;
}

uint8_t CountWarps(const SectorRecord& sector) {
  uint8_t count = 0;
  for (int slot = 1; slot <= SectorRecord::kWarpSlots; ++slot) {
    if (sector.Warp(slot) != 0) ++count;
  }
  return count;
}

uint8_t CountWarps(const SectorRecord& sector, uint16_t max_sectors) {
  uint8_t count = 0;
  for (int slot = 1; slot <= SectorRecord::kWarpSlots; ++slot) {
    if (WarpWithin(sector, slot, max_sectors) != 0) ++count;
  }
  return count;
}

void MarkSectorVisited(UserRecord& user, int sector, uint16_t max_sectors) {
  if (!HasVisitedBit(sector, max_sectors)) return;
  const std::size_t offset = VisitedByteOffset(sector);
  user.SetU8(offset, static_cast<uint8_t>(user.U8(offset) | VisitedBitMask(sector)));
}

bool SectorVisited(const UserRecord& user, int sector, uint16_t max_sectors) {
  if (!HasVisitedBit(sector, max_sectors)) return false;
  return (user.U8(VisitedByteOffset(sector)) & VisitedBitMask(sector)) != 0;
}

bool IsFedSpace(int sector, const GameConfigRecord& config) {
  if (sector >= 1 && sector <= kLastFedSpaceSector) return true;
  for (int port = 1; port <= GameConfigRecord::kSpecialPortCount; ++port) {
    if (config.SpecialPort(port) == sector) return true;
  }
  return false;
}

void ClearUserFields(UserRecord& user, int16_t start_day) {
  user.SetTraderName("");
  user.SetLoginName("");
  user.SetKilledBy(kNoOwner);
  user.SetTurns(0);
  // Everything from the game's bytes after Turns to the end is zero: the game's bytes and words,
  // the visited bits, the game's doubles (0.0 is eight zero bytes) and every field from 1397 on,
  // Credits included (a zero Real is six zero bytes).
  user.Fill<UserRecord::kClearedTail, UserRecord::kSize - UserRecord::kClearedTail>(0);
  user.SetLastDay(start_day);
}

void ClearShipFields(ShipRecord& ship) {
  ship.SetShipName("");
  ship.SetDateBuilt("");
  ship.SetPassword("");
  // Every byte from InUse to the end of the record, named or not.
  ship.Fill<ShipRecord::kInUse, ShipRecord::kSize - ShipRecord::kInUse>(0);
}

void ClearPlanetFields(PlanetRecord& planet) {
  planet.SetPlanetName("");
  planet.SetCreatorName("");
  // From the two day words at 84 to the end: stocks, citadel, sector, owner, shields, the
  // citadel's credits (0.0 is eight zero bytes), the word at 138, the interdictor and the 31
  // bytes at 141.
  planet.Fill<PlanetRecord::kClearedTail, PlanetRecord::kSize - PlanetRecord::kClearedTail>(0);
}

void ClearCorpFields(CorpRecord& corp) {
  corp.SetCorpName("");
  corp.SetCeoName("");
  corp.SetDateFounded("        ");
  corp.SetPassword("");
  corp.Fill<CorpRecord::kGameWords102, CorpRecord::kGameWords102Size>(0);
}

}  // namespace zorv
