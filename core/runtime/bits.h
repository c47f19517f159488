#ifndef ZORV_CORE_RUNTIME_BITS_H_
#define ZORV_CORE_RUNTIME_BITS_H_

#include <cstdint>

namespace zorv {

// Bit n (0 to 7, 0 the lowest) of a byte.
inline void SetBit(uint8_t& byte, int n) { byte = static_cast<uint8_t>(byte | (1u << n)); }
inline void ClearBit(uint8_t& byte, int n) { byte = static_cast<uint8_t>(byte & ~(1u << n)); }
inline bool TestBit(uint8_t byte, int n) { return (byte >> n) & 1u; }

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_BITS_H_
