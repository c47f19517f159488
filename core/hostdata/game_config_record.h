#ifndef ZORV_CORE_HOSTDATA_GAME_CONFIG_RECORD_H_
#define ZORV_CORE_HOSTDATA_GAME_CONFIG_RECORD_H_

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/hostdata/record_bytes.h"

namespace zorv {

// The single record of TWCFIG.DAT: the game's settings and counters. The layout is the game's
// own on-disk format and never changes; we read a handful of fields and write the record back
// with every other byte as it was read.
class GameConfigRecord : public RecordBytes<354> {
 public:
  static constexpr std::size_t kStartDay = 61;              // 16-bit signed
  static constexpr std::size_t kMaxSectors = 124;           // 16-bit unsigned
  static constexpr std::size_t kMaxUsers = 127;             // 16-bit unsigned
  static constexpr std::size_t kMaxShips = 129;             // 16-bit unsigned
  static constexpr std::size_t kMaxPorts = 131;             // 16-bit unsigned
  static constexpr std::size_t kMaxPlanets = 133;           // 16-bit unsigned
  static constexpr std::size_t kGameTurnsPerDay = 136;      // 16-bit signed
  static constexpr std::size_t kCurrentDay = 148;           // 16-bit signed
  static constexpr std::size_t kMaxPlanetsPerSector = 161;  // 8-bit
  static constexpr std::size_t kMaxCorpMembers = 162;       // 8-bit
  static constexpr std::size_t kSpecialPorts = 201;         // 3 x 16-bit unsigned
  static constexpr std::size_t kDeathDelay = 308;           // 16-bit unsigned

  static constexpr int kSpecialPortCount = 3;

  int16_t StartDay() const { return S16<kStartDay>(); }
  void SetStartDay(int16_t day) { SetS16<kStartDay>(day); }
  uint16_t MaxSectors() const { return U16<kMaxSectors>(); }
  void SetMaxSectors(uint16_t count) { SetU16<kMaxSectors>(count); }
  uint16_t MaxUsers() const { return U16<kMaxUsers>(); }
  void SetMaxUsers(uint16_t count) { SetU16<kMaxUsers>(count); }
  uint16_t MaxShips() const { return U16<kMaxShips>(); }
  void SetMaxShips(uint16_t count) { SetU16<kMaxShips>(count); }
  uint16_t MaxPorts() const { return U16<kMaxPorts>(); }
  void SetMaxPorts(uint16_t count) { SetU16<kMaxPorts>(count); }
  uint16_t MaxPlanets() const { return U16<kMaxPlanets>(); }
  void SetMaxPlanets(uint16_t count) { SetU16<kMaxPlanets>(count); }
  int16_t GameTurnsPerDay() const { return S16<kGameTurnsPerDay>(); }
  void SetGameTurnsPerDay(int16_t turns) { SetS16<kGameTurnsPerDay>(turns); }
  int16_t CurrentDay() const { return S16<kCurrentDay>(); }
  void SetCurrentDay(int16_t day) { SetS16<kCurrentDay>(day); }
  uint8_t MaxPlanetsPerSector() const { return U8<kMaxPlanetsPerSector>(); }
  void SetMaxPlanetsPerSector(uint8_t count) { SetU8<kMaxPlanetsPerSector>(count); }
  uint8_t MaxCorpMembers() const { return U8<kMaxCorpMembers>(); }
  void SetMaxCorpMembers(uint8_t count) { SetU8<kMaxCorpMembers>(count); }
  // Ports 1 to 3; another number is a programming error and throws std::out_of_range.
  uint16_t SpecialPort(int index) const { return U16(SpecialPortOffset(index)); }
  void SetSpecialPort(int index, uint16_t sector) { SetU16(SpecialPortOffset(index), sector); }
  uint16_t DeathDelay() const { return U16<kDeathDelay>(); }
  void SetDeathDelay(uint16_t days) { SetU16<kDeathDelay>(days); }

 private:
  static std::size_t SpecialPortOffset(int index) {
    if (index < 1 || index > kSpecialPortCount) {
      throw std::out_of_range("special port " + std::to_string(index) + " is not 1 to 3");
    }
    return kSpecialPorts + 2 * static_cast<std::size_t>(index - 1);
  }
};

}  // namespace zorv

#endif  // ZORV_CORE_HOSTDATA_GAME_CONFIG_RECORD_H_
