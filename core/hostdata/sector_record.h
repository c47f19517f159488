#ifndef ZORV_CORE_HOSTDATA_SECTOR_RECORD_H_
#define ZORV_CORE_HOSTDATA_SECTOR_RECORD_H_

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/hostdata/owner_code.h"
#include "core/hostdata/record_bytes.h"

namespace zorv {

// One sector of TWSECT.DAT. The layout is the game's own on-disk format and never changes; the
// bytes between the named fields belong to the game and are carried through untouched.
class SectorRecord : public RecordBytes<128> {
 public:
  static constexpr std::size_t kNebulaName = 0;  // text 41
  static constexpr std::size_t kNebulaNameCapacity = 41;
  static constexpr std::size_t kBeacon = 42;  // text 41
  static constexpr std::size_t kBeaconCapacity = 41;
  static constexpr std::size_t kWarps = 84;          // 6 x 16-bit unsigned
  static constexpr std::size_t kPortNumber = 96;     // 16-bit signed
  static constexpr std::size_t kNavHazard = 98;      // 8-bit percent
  static constexpr std::size_t kFighters = 99;       // 32-bit signed
  static constexpr std::size_t kFighterOwner = 103;  // 16-bit signed owner code
  static constexpr std::size_t kArmidMines = 105;    // 8-bit
  static constexpr std::size_t kLimpetMines = 106;   // 8-bit
  static constexpr std::size_t kMineOwner = 113;     // 16-bit signed owner code
  static constexpr std::size_t kFighterMode = 115;   // 8-bit

  static constexpr int kWarpSlots = 6;

  std::string NebulaName() const { return Text<kNebulaName, kNebulaNameCapacity>(); }
  void SetNebulaName(std::string_view name) { SetText<kNebulaName, kNebulaNameCapacity>(name); }
  std::string Beacon() const { return Text<kBeacon, kBeaconCapacity>(); }
  void SetBeacon(std::string_view beacon) { SetText<kBeacon, kBeaconCapacity>(beacon); }
  // Slots 1 to 6; another slot number is a programming error and throws std::out_of_range.
  uint16_t Warp(int slot) const { return U16(WarpOffset(slot)); }
  void SetWarp(int slot, uint16_t sector) { SetU16(WarpOffset(slot), sector); }
  int16_t PortNumber() const { return S16<kPortNumber>(); }
  void SetPortNumber(int16_t port) { SetS16<kPortNumber>(port); }
  uint8_t NavHazard() const { return U8<kNavHazard>(); }
  void SetNavHazard(uint8_t percent) { SetU8<kNavHazard>(percent); }
  int32_t Fighters() const { return S32<kFighters>(); }
  void SetFighters(int32_t fighters) { SetS32<kFighters>(fighters); }
  OwnerCode FighterOwner() const { return S16<kFighterOwner>(); }
  void SetFighterOwner(OwnerCode owner) { SetS16<kFighterOwner>(owner); }
  uint8_t ArmidMines() const { return U8<kArmidMines>(); }
  void SetArmidMines(uint8_t mines) { SetU8<kArmidMines>(mines); }
  uint8_t LimpetMines() const { return U8<kLimpetMines>(); }
  void SetLimpetMines(uint8_t mines) { SetU8<kLimpetMines>(mines); }
  OwnerCode MineOwner() const { return S16<kMineOwner>(); }
  void SetMineOwner(OwnerCode owner) { SetS16<kMineOwner>(owner); }
  uint8_t FighterMode() const { return U8<kFighterMode>(); }
  void SetFighterMode(uint8_t mode) { SetU8<kFighterMode>(mode); }

 private:
  static std::size_t WarpOffset(int slot) {
    if (slot < 1 || slot > kWarpSlots) {
      throw std::out_of_range("warp slot " + std::to_string(slot) + " is not 1 to 6");
    }
    return kWarps + 2 * static_cast<std::size_t>(slot - 1);
  }
};

}  // namespace zorv

#endif  // ZORV_CORE_HOSTDATA_SECTOR_RECORD_H_
