#ifndef ZORV_CORE_HOSTDATA_PORT_RECORD_H_
#define ZORV_CORE_HOSTDATA_PORT_RECORD_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/hostdata/record_bytes.h"

namespace zorv {

// One port of TWPORT.DAT. The layout is the game's own on-disk format and never changes. Only the
// name and the in-use flag are ours to read; every other byte is the game's.
class PortRecord : public RecordBytes<120> {
 public:
  // The name's characters lie in the 104 bytes between its length byte and InUse.
  static constexpr std::size_t kPortName = 0;  // text 104
  static constexpr std::size_t kPortNameCapacity = 104;
  static constexpr std::size_t kInUse = 105;  // 8-bit

  std::string PortName() const { return Text<kPortName, kPortNameCapacity>(); }
  void SetPortName(std::string_view name) { SetText<kPortName, kPortNameCapacity>(name); }
  uint8_t InUse() const { return U8<kInUse>(); }
  void SetInUse(uint8_t in_use) { SetU8<kInUse>(in_use); }
};

}  // namespace zorv

#endif  // ZORV_CORE_HOSTDATA_PORT_RECORD_H_
