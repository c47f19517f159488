/*
 * Gives named, typed access to one 156-byte ship record, each accessor reading or writing its
 * field at a fixed offset through the RecordBytes helpers. The three text fields come first. From
 * byte 88 to the end, the named fields and the game's own bytes together cover every byte, and no
 * two of them overlap. The ShipClass byte indexes the ship-type table, and the in-use test and the
 * clearing code in records.cc rely on InUse, Sector and the offset of InUse.
 */
#ifndef ZORV_CORE_HOSTDATA_SHIP_RECORD_H_
#define ZORV_CORE_HOSTDATA_SHIP_RECORD_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/hostdata/owner_code.h"
#include "core/hostdata/record_bytes.h"

namespace zorv {

// One ship of TWSHIP.DAT. The layout is the game's own on-disk format and never changes; the
// bytes between the named fields belong to the game and are carried through untouched.
class ShipRecord : public RecordBytes<156> {
 public:
  // Each text field is followed by its capacity plus one byte before the next offset: 0 + 45 + 1 =
  // 46, 46 + 30 + 1 = 77 and 77 + 10 + 1 = 88, where InUse begins.
  static constexpr std::size_t kShipName = 0;  // text 45
  static constexpr std::size_t kShipNameCapacity = 45;
  static constexpr std::size_t kDateBuilt = 46;  // text 30
  static constexpr std::size_t kDateBuiltCapacity = 30;
  static constexpr std::size_t kPassword = 77;  // text 10
  static constexpr std::size_t kPasswordCapacity = 10;
  // A ship counts as in use only when this byte is exactly 1 and Sector is not 0. ClearShipFields
  // zeroes every byte from here to the end, 156 - 88 = 68 bytes, so a field placed at or after
  // this offset is cleared with it, while the three texts above are only emptied.
  static constexpr std::size_t kInUse = 88;              // 8-bit
  static constexpr std::size_t kShields = 89;            // 32-bit signed
  static constexpr std::size_t kFighters = 93;           // 32-bit signed
  static constexpr std::size_t kHolds = 97;              // 8-bit
  static constexpr std::size_t kFreeHolds = 98;          // 8-bit
  static constexpr std::size_t kFuelOreHolds = 99;       // 8-bit
  static constexpr std::size_t kOrganicsHolds = 100;     // 8-bit
  static constexpr std::size_t kEquipmentHolds = 101;    // 8-bit
  // 0 marks a destroyed ship: ShipInUse treats such a record as free whatever InUse holds.
  static constexpr std::size_t kSector = 102;            // 16-bit unsigned
  static constexpr std::size_t kShelter = 104;           // 16-bit signed
  static constexpr std::size_t kOwner = 106;             // 16-bit signed owner code
  // A single byte, so a damaged record can hold values past class 19. FindShipType returns nullptr
  // and OffensiveOdds returns 0 for those, so look the class up through them rather than indexing
  // the table directly.
  static constexpr std::size_t kShipClass = 112;         // 8-bit
  static constexpr std::size_t kTransWarp = 114;         // 8-bit
  static constexpr std::size_t kCloaked = 116;           // 8-bit
  static constexpr std::size_t kLongRangeScanner = 117;  // 8-bit
  static constexpr std::size_t kGenesisTorpedoes = 118;  // 8-bit
  static constexpr std::size_t kArmidMines = 119;        // 8-bit
  static constexpr std::size_t kLimpetMines = 120;       // 8-bit
  // The 32-bit fields at 89 and 93 and the 16-bit ones at 133 and 137 sit at odd offsets, so the
  // layout packs its fields with no alignment padding.
  static constexpr std::size_t kKills = 127;             // 16-bit signed
  static constexpr std::size_t kBeacons = 129;           // 16-bit unsigned
  static constexpr std::size_t kPhotonMissiles = 131;    // 8-bit
  static constexpr std::size_t kCorbomiteDevices = 133;  // 16-bit signed
  static constexpr std::size_t kMineDisruptors = 137;    // 16-bit signed
  static constexpr std::size_t kPlanetScanner = 140;     // 8-bit
  static constexpr std::size_t kLimpetOwner = 142;       // 16-bit signed owner code

  // Bytes the game keeps for itself: the system only writes the values an outfitted ship holds.
  static constexpr std::size_t kGameLong108 = 108;   // 32-bit signed
  static constexpr std::size_t kGameByte113 = 113;   // 8-bit
  static constexpr std::size_t kGameByte115 = 115;   // 8-bit
  static constexpr std::size_t kGameBytes121 = 121;  // 6 bytes
  static constexpr std::size_t kGameBytes121Size = 6;
  static constexpr std::size_t kGameByte132 = 132;   // 8-bit
  static constexpr std::size_t kGameWord135 = 135;   // 16-bit signed
  static constexpr std::size_t kGameByte139 = 139;   // 8-bit
  static constexpr std::size_t kGameByte141 = 141;   // 8-bit
  static constexpr std::size_t kGameBytes144 = 144;  // 8 bytes
  static constexpr std::size_t kGameBytes144Size = 8;
  static constexpr std::size_t kInterdictorMark = 152;  // 8-bit: 1 on an Interdictor Cruiser
  static constexpr std::size_t kGameBytes153 = 153;     // 3 bytes
  static constexpr std::size_t kGameBytes153Size = 3;

  std::string ShipName() const { return Text<kShipName, kShipNameCapacity>(); }
  void SetShipName(std::string_view name) { SetText<kShipName, kShipNameCapacity>(name); }
  std::string DateBuilt() const { return Text<kDateBuilt, kDateBuiltCapacity>(); }
  void SetDateBuilt(std::string_view date) { SetText<kDateBuilt, kDateBuiltCapacity>(date); }
  std::string Password() const { return Text<kPassword, kPasswordCapacity>(); }
  void SetPassword(std::string_view password) { SetText<kPassword, kPasswordCapacity>(password); }
  uint8_t InUse() const { return U8<kInUse>(); }
  void SetInUse(uint8_t in_use) { SetU8<kInUse>(in_use); }
  int32_t Shields() const { return S32<kShields>(); }
  void SetShields(int32_t shields) { SetS32<kShields>(shields); }
  int32_t Fighters() const { return S32<kFighters>(); }
  void SetFighters(int32_t fighters) { SetS32<kFighters>(fighters); }
  uint8_t Holds() const { return U8<kHolds>(); }
  void SetHolds(uint8_t holds) { SetU8<kHolds>(holds); }
  uint8_t FreeHolds() const { return U8<kFreeHolds>(); }
  void SetFreeHolds(uint8_t holds) { SetU8<kFreeHolds>(holds); }
  uint8_t FuelOreHolds() const { return U8<kFuelOreHolds>(); }
  void SetFuelOreHolds(uint8_t holds) { SetU8<kFuelOreHolds>(holds); }
  uint8_t OrganicsHolds() const { return U8<kOrganicsHolds>(); }
  void SetOrganicsHolds(uint8_t holds) { SetU8<kOrganicsHolds>(holds); }
  uint8_t EquipmentHolds() const { return U8<kEquipmentHolds>(); }
  void SetEquipmentHolds(uint8_t holds) { SetU8<kEquipmentHolds>(holds); }
  // Stored unsigned, so any value up to 65535 survives a read and write unchanged; nothing here
  // checks it against the size of the universe.
  uint16_t Sector() const { return U16<kSector>(); }
  void SetSector(uint16_t sector) { SetU16<kSector>(sector); }
  int16_t Shelter() const { return S16<kShelter>(); }
  void SetShelter(int16_t shelter) { SetS16<kShelter>(shelter); }
  // Owner and LimpetOwner hold the same 16-bit signed OwnerCode that the sector and user records
  // use, so values pass between them without conversion.
  OwnerCode Owner() const { return S16<kOwner>(); }
  void SetOwner(OwnerCode owner) { SetS16<kOwner>(owner); }
  uint8_t ShipClass() const { return U8<kShipClass>(); }
  void SetShipClass(uint8_t ship_class) { SetU8<kShipClass>(ship_class); }
  uint8_t TransWarp() const { return U8<kTransWarp>(); }
  void SetTransWarp(uint8_t trans_warp) { SetU8<kTransWarp>(trans_warp); }
  uint8_t Cloaked() const { return U8<kCloaked>(); }
  void SetCloaked(uint8_t cloaked) { SetU8<kCloaked>(cloaked); }
  uint8_t LongRangeScanner() const { return U8<kLongRangeScanner>(); }
  void SetLongRangeScanner(uint8_t scanner) { SetU8<kLongRangeScanner>(scanner); }
  uint8_t GenesisTorpedoes() const { return U8<kGenesisTorpedoes>(); }
  void SetGenesisTorpedoes(uint8_t torpedoes) { SetU8<kGenesisTorpedoes>(torpedoes); }
  uint8_t ArmidMines() const { return U8<kArmidMines>(); }
  void SetArmidMines(uint8_t mines) { SetU8<kArmidMines>(mines); }
  uint8_t LimpetMines() const { return U8<kLimpetMines>(); }
  void SetLimpetMines(uint8_t mines) { SetU8<kLimpetMines>(mines); }
  int16_t Kills() const { return S16<kKills>(); }
  void SetKills(int16_t kills) { SetS16<kKills>(kills); }
  uint16_t Beacons() const { return U16<kBeacons>(); }
  void SetBeacons(uint16_t beacons) { SetU16<kBeacons>(beacons); }
  uint8_t PhotonMissiles() const { return U8<kPhotonMissiles>(); }
  void SetPhotonMissiles(uint8_t missiles) { SetU8<kPhotonMissiles>(missiles); }
  int16_t CorbomiteDevices() const { return S16<kCorbomiteDevices>(); }
  void SetCorbomiteDevices(int16_t devices) { SetS16<kCorbomiteDevices>(devices); }
  int16_t MineDisruptors() const { return S16<kMineDisruptors>(); }
  void SetMineDisruptors(int16_t disruptors) { SetS16<kMineDisruptors>(disruptors); }
  uint8_t PlanetScanner() const { return U8<kPlanetScanner>(); }
  void SetPlanetScanner(uint8_t scanner) { SetU8<kPlanetScanner>(scanner); }
  OwnerCode LimpetOwner() const { return S16<kLimpetOwner>(); }
  void SetLimpetOwner(OwnerCode owner) { SetS16<kLimpetOwner>(owner); }
};

}  // namespace zorv

#endif  // ZORV_CORE_HOSTDATA_SHIP_RECORD_H_
