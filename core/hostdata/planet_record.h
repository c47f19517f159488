#ifndef ZORV_CORE_HOSTDATA_PLANET_RECORD_H_
#define ZORV_CORE_HOSTDATA_PLANET_RECORD_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/hostdata/owner_code.h"
#include "core/hostdata/record_bytes.h"

namespace zorv {

// One planet of TWPLAN.DAT. The layout is the game's own on-disk format and never changes; the
// bytes between the named fields belong to the game and are carried through untouched.
class PlanetRecord : public RecordBytes<172> {
 public:
  static constexpr std::size_t kPlanetName = 0;  // text 41
  static constexpr std::size_t kPlanetNameCapacity = 41;
  static constexpr std::size_t kCreatorName = 42;  // text 41
  static constexpr std::size_t kCreatorNameCapacity = 41;
  static constexpr std::size_t kColonistsFuelOre = 88;    // 32-bit signed
  static constexpr std::size_t kColonistsOrganics = 92;   // 32-bit signed
  static constexpr std::size_t kColonistsEquipment = 96;  // 32-bit signed
  static constexpr std::size_t kFuelOre = 100;            // 32-bit signed
  static constexpr std::size_t kOrganics = 104;           // 32-bit signed
  static constexpr std::size_t kEquipment = 108;          // 32-bit signed
  static constexpr std::size_t kMilitaryReaction = 112;   // 8-bit
  static constexpr std::size_t kQuasarAtmosphere = 113;   // 8-bit
  static constexpr std::size_t kQuasarSector = 114;       // 8-bit
  static constexpr std::size_t kPlanetType = 115;         // 8-bit, 0 to 6
  static constexpr std::size_t kFighters = 116;           // 32-bit signed
  static constexpr std::size_t kCitadelLevel = 120;       // 8-bit
  static constexpr std::size_t kSector = 121;             // 16-bit unsigned
  static constexpr std::size_t kInUse = 123;              // 8-bit
  static constexpr std::size_t kCitadelBuildDays = 124;   // 16-bit signed
  static constexpr std::size_t kOwner = 126;              // 16-bit signed owner code
  static constexpr std::size_t kPlanetaryShields = 128;   // 16-bit unsigned
  static constexpr std::size_t kCitadelCredits = 130;     // double
  static constexpr std::size_t kInterdictor = 140;        // 8-bit

  // Bytes the game keeps for itself: the system only writes the values a new planet holds.
  static constexpr std::size_t kGameDay84 = 84;      // 16-bit signed: the game day of creation
  static constexpr std::size_t kGameDay86 = 86;      // 16-bit signed: the same
  static constexpr std::size_t kGameWord138 = 138;   // 16-bit signed
  static constexpr std::size_t kGameBytes141 = 141;  // 31 bytes
  static constexpr std::size_t kGameBytes141Size = 31;
  // Everything from here to the end of the record is zero in a cleared planet.
  static constexpr std::size_t kClearedTail = kGameDay84;

  std::string PlanetName() const { return Text<kPlanetName, kPlanetNameCapacity>(); }
  void SetPlanetName(std::string_view name) { SetText<kPlanetName, kPlanetNameCapacity>(name); }
  std::string CreatorName() const { return Text<kCreatorName, kCreatorNameCapacity>(); }
  void SetCreatorName(std::string_view name) { SetText<kCreatorName, kCreatorNameCapacity>(name); }
  int32_t ColonistsFuelOre() const { return S32<kColonistsFuelOre>(); }
  void SetColonistsFuelOre(int32_t colonists) { SetS32<kColonistsFuelOre>(colonists); }
  int32_t ColonistsOrganics() const { return S32<kColonistsOrganics>(); }
  void SetColonistsOrganics(int32_t colonists) { SetS32<kColonistsOrganics>(colonists); }
  int32_t ColonistsEquipment() const { return S32<kColonistsEquipment>(); }
  void SetColonistsEquipment(int32_t colonists) { SetS32<kColonistsEquipment>(colonists); }
  int32_t FuelOre() const { return S32<kFuelOre>(); }
  void SetFuelOre(int32_t amount) { SetS32<kFuelOre>(amount); }
  int32_t Organics() const { return S32<kOrganics>(); }
  void SetOrganics(int32_t amount) { SetS32<kOrganics>(amount); }
  int32_t Equipment() const { return S32<kEquipment>(); }
  void SetEquipment(int32_t amount) { SetS32<kEquipment>(amount); }
  uint8_t MilitaryReaction() const { return U8<kMilitaryReaction>(); }
  void SetMilitaryReaction(uint8_t percent) { SetU8<kMilitaryReaction>(percent); }
  uint8_t QuasarAtmosphere() const { return U8<kQuasarAtmosphere>(); }
  void SetQuasarAtmosphere(uint8_t percent) { SetU8<kQuasarAtmosphere>(percent); }
  uint8_t QuasarSector() const { return U8<kQuasarSector>(); }
  void SetQuasarSector(uint8_t percent) { SetU8<kQuasarSector>(percent); }
  uint8_t PlanetType() const { return U8<kPlanetType>(); }
  void SetPlanetType(uint8_t type) { SetU8<kPlanetType>(type); }
  int32_t Fighters() const { return S32<kFighters>(); }
  void SetFighters(int32_t fighters) { SetS32<kFighters>(fighters); }
  uint8_t CitadelLevel() const { return U8<kCitadelLevel>(); }
  void SetCitadelLevel(uint8_t level) { SetU8<kCitadelLevel>(level); }
  uint16_t Sector() const { return U16<kSector>(); }
  void SetSector(uint16_t sector) { SetU16<kSector>(sector); }
  uint8_t InUse() const { return U8<kInUse>(); }
  void SetInUse(uint8_t in_use) { SetU8<kInUse>(in_use); }
  int16_t CitadelBuildDays() const { return S16<kCitadelBuildDays>(); }
  void SetCitadelBuildDays(int16_t days) { SetS16<kCitadelBuildDays>(days); }
  OwnerCode Owner() const { return S16<kOwner>(); }
  void SetOwner(OwnerCode owner) { SetS16<kOwner>(owner); }
  uint16_t PlanetaryShields() const { return U16<kPlanetaryShields>(); }
  void SetPlanetaryShields(uint16_t shields) { SetU16<kPlanetaryShields>(shields); }
  double CitadelCredits() const { return Double<kCitadelCredits>(); }
  void SetCitadelCredits(double credits) { SetDouble<kCitadelCredits>(credits); }
  uint8_t Interdictor() const { return U8<kInterdictor>(); }
  void SetInterdictor(uint8_t on) { SetU8<kInterdictor>(on); }
};

}  // namespace zorv

#endif  // ZORV_CORE_HOSTDATA_PLANET_RECORD_H_
