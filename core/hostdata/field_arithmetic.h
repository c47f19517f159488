#ifndef ZORV_CORE_HOSTDATA_FIELD_ARITHMETIC_H_
#define ZORV_CORE_HOSTDATA_FIELD_ARITHMETIC_H_

// Arithmetic on the values of record fields that never wraps: a result beyond what the field can
// hold stays at the field's end. A counter that wrapped would turn a run of deaths back to none;
// a strength that wrapped would raise a dead ship. The one exception is a sector's hazard, which
// the game keeps as a byte with no upper bound enforced: it wraps, everywhere alike.

#include <cmath>
#include <cstdint>
#include <limits>

namespace zorv {

// value + delta, held within the range of the field's type.
template <typename Field>
constexpr Field HeldSum(Field value, int64_t delta) {
  const int64_t sum = static_cast<int64_t>(value) + delta;
  if (sum > static_cast<int64_t>(std::numeric_limits<Field>::max())) {
    return std::numeric_limits<Field>::max();
  }
  if (sum < static_cast<int64_t>(std::numeric_limits<Field>::min())) {
    return std::numeric_limits<Field>::min();
  }
  return static_cast<Field>(sum);
}

// A sector's NavHazard raised by delta percent, wrapping as its byte does (250 + 25 is 19).
constexpr uint8_t WrappedHazard(uint8_t hazard, int delta) {
  return static_cast<uint8_t>(hazard + delta);
}

// A wide value held within the 32-bit signed range.
constexpr int32_t HeldInt32(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// A floating-point value cut toward zero, and rounded half away from zero, as 32-bit signed
// numbers held within their range (not-a-number gives 0).
inline int32_t TruncToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(std::trunc(value));
}
inline int32_t RoundToInt32(double value) {
  if (std::isnan(value)) return 0;
  return TruncToInt32(std::round(value));
}

// A count read from a record: a negative count holds nothing.
constexpr int32_t CountOf(int32_t value) { return value < 0 ? 0 : value; }

}  // namespace zorv

#endif  // ZORV_CORE_HOSTDATA_FIELD_ARITHMETIC_H_
