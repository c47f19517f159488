#ifndef ZORV_CORE_HOSTDATA_USER_RECORD_H_
#define ZORV_CORE_HOSTDATA_USER_RECORD_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/hostdata/owner_code.h"
#include "core/hostdata/record_bytes.h"

namespace zorv {

// One player of TWUSER.DAT. The layout is the game's own on-disk format and never changes; the
// bytes between the named fields belong to the game and are carried through untouched.
class UserRecord : public RecordBytes<1426> {
 public:
  static constexpr std::size_t kTraderName = 0;  // text 41
  static constexpr std::size_t kTraderNameCapacity = 41;
  static constexpr std::size_t kLoginName = 42;  // text 41
  static constexpr std::size_t kLoginNameCapacity = 41;
  static constexpr std::size_t kLastDay = 84;         // 16-bit signed
  static constexpr std::size_t kKilledBy = 86;        // 16-bit signed owner code
  static constexpr std::size_t kTurns = 88;           // 16-bit signed
  static constexpr std::size_t kSectorsVisited = 93;  // one bit per sector, 625 bytes
  static constexpr std::size_t kSectorsVisitedSize = 625;
  static constexpr std::size_t kSector = 1401;       // 16-bit unsigned
  static constexpr std::size_t kTimesKilled = 1403;  // 8-bit
  static constexpr std::size_t kCorporation = 1404;  // 8-bit
  static constexpr std::size_t kInUse = 1405;        // 8-bit
  static constexpr std::size_t kAlignment = 1410;    // 32-bit signed
  static constexpr std::size_t kExperience = 1414;   // 32-bit signed
  static constexpr std::size_t kShipNumber = 1418;   // 16-bit unsigned
  static constexpr std::size_t kCredits = 1420;      // Real

  // Bytes the game keeps for itself: the system never reads them, and writes only the values a
  // new or a cleared record must hold.
  static constexpr std::size_t kGameBytes90 = 90;  // 3 bytes
  static constexpr std::size_t kGameBytes90Size = 3;
  static constexpr std::size_t kGameBits718 = 718;  // 625 bytes
  static constexpr std::size_t kGameBits718Size = 625;
  static constexpr std::size_t kGameDouble1343 = 1343;
  static constexpr std::size_t kGameWord1351 = 1351;  // 16-bit signed
  static constexpr std::size_t kGameDouble1353 = 1353;
  static constexpr std::size_t kGameWord1361 = 1361;  // 16-bit signed
  static constexpr std::size_t kGameDouble1363 = 1363;
  static constexpr std::size_t kGameBytes1371 = 1371;  // 26 bytes
  static constexpr std::size_t kGameBytes1371Size = 26;
  static constexpr std::size_t kGameFlag1397 = 1397;  // 8-bit; so are the three bytes after it
  static constexpr std::size_t kGameFlag1398 = 1398;
  static constexpr std::size_t kGameFlag1399 = 1399;
  static constexpr std::size_t kGameFlag1400 = 1400;
  static constexpr std::size_t kGameWord1406 = 1406;    // 16-bit signed
  static constexpr std::size_t kGameSector1408 = 1408;  // 16-bit unsigned; new players: home
  // Everything from here to the end of the record is zero in a cleared user.
  static constexpr std::size_t kClearedTail = kGameBytes90;

  // The visited bits cover this many sectors, which is also the largest universe handled.
  static constexpr uint16_t kMaxVisitedSector = kSectorsVisitedSize * 8;

  std::string TraderName() const { return Text<kTraderName, kTraderNameCapacity>(); }
  void SetTraderName(std::string_view name) { SetText<kTraderName, kTraderNameCapacity>(name); }
  std::string LoginName() const { return Text<kLoginName, kLoginNameCapacity>(); }
  void SetLoginName(std::string_view name) { SetText<kLoginName, kLoginNameCapacity>(name); }
  int16_t LastDay() const { return S16<kLastDay>(); }
  void SetLastDay(int16_t day) { SetS16<kLastDay>(day); }
  OwnerCode KilledBy() const { return S16<kKilledBy>(); }
  void SetKilledBy(OwnerCode killer) { SetS16<kKilledBy>(killer); }
  int16_t Turns() const { return S16<kTurns>(); }
  void SetTurns(int16_t turns) { SetS16<kTurns>(turns); }
  uint16_t Sector() const { return U16<kSector>(); }
  void SetSector(uint16_t sector) { SetU16<kSector>(sector); }
  uint8_t TimesKilled() const { return U8<kTimesKilled>(); }
  void SetTimesKilled(uint8_t times) { SetU8<kTimesKilled>(times); }
  uint8_t Corporation() const { return U8<kCorporation>(); }
  void SetCorporation(uint8_t corporation) { SetU8<kCorporation>(corporation); }
  uint8_t InUse() const { return U8<kInUse>(); }
  void SetInUse(uint8_t in_use) { SetU8<kInUse>(in_use); }
  int32_t Alignment() const { return S32<kAlignment>(); }
  void SetAlignment(int32_t alignment) { SetS32<kAlignment>(alignment); }
  int32_t Experience() const { return S32<kExperience>(); }
  void SetExperience(int32_t experience) { SetS32<kExperience>(experience); }
  uint16_t ShipNumber() const { return U16<kShipNumber>(); }
  void SetShipNumber(uint16_t ship) { SetU16<kShipNumber>(ship); }
  double Credits() const { return Real<kCredits>(); }
  void SetCredits(double credits) { SetReal<kCredits>(credits); }
};

}  // namespace zorv

#endif  // ZORV_CORE_HOSTDATA_USER_RECORD_H_
