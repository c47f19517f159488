#ifndef ZORV_CORE_HOSTDATA_OWNER_CODE_H_
#define ZORV_CORE_HOSTDATA_OWNER_CODE_H_

#include <cstdint>

namespace zorv {

// How ship, planet, sector and message fields name an owner: above 0 a user record number, 0
// nobody, -(c + 10) corporation c (corporation 1 is -11). The codes -10 to -1 are not owners;
// a few fields give some of them meanings of their own.
using OwnerCode = int16_t;

inline constexpr OwnerCode kNoOwner = 0;

// Written as the game does, as a 16-bit value; the conversion wraps for numbers no corporation
// file can hold.
constexpr OwnerCode CorporationOwnerCode(uint16_t corporation) {
  return static_cast<OwnerCode>(-(static_cast<int32_t>(corporation) + 10));
}

constexpr bool IsUserOwner(OwnerCode code) { return code > 0; }
constexpr bool IsCorporationOwner(OwnerCode code) { return code < -10; }

// The corporation that a code below -10 names.
constexpr uint16_t CorporationOfOwner(OwnerCode code) {
  return static_cast<uint16_t>(-(static_cast<int32_t>(code) + 10));
}

}  // namespace zorv

#endif  // ZORV_CORE_HOSTDATA_OWNER_CODE_H_
