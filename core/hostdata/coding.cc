/*
 * Holds the encoders that are more than plain shifts: the double, the 6-byte Real and the
 * length-prefixed text. The double's bytes are gathered little-endian and reinterpreted with
 * bit_cast. EncodeReal splits the value with frexp into the Real's exponent and fraction and
 * clamps whatever the format cannot hold, and DecodeReal rebuilds the value with ldexp. Both text
 * functions clamp the length to the capacity, which is itself held to 255.
 */
#include "core/hostdata/coding.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace zorv {
namespace {

constexpr int kRealFractionBits = 39;
constexpr uint64_t kRealFractionMask = (uint64_t{1} << kRealFractionBits) - 1;
constexpr int kRealExponentBias = 129;
constexpr int kRealMaxExponent = 255;
constexpr uint8_t kRealSignBit = 0x80;

// The fraction fills 39 of the 40 bits in bytes 1 to 5, so the top bit of byte 5 is left free for
// the sign.
void EncodeRealParts(uint8_t* p, int exponent, uint64_t fraction, bool negative) {
  p[0] = static_cast<uint8_t>(exponent);
  for (int i = 0; i < 5; ++i) p[1 + i] = static_cast<uint8_t>(fraction >> (8 * i));
  if (negative) p[5] = static_cast<uint8_t>(p[5] | kRealSignBit);
}

std::size_t UsableCapacity(std::size_t capacity) { return std::min(capacity, kMaxTextCapacity); }

}  // namespace

double DecodeDouble(const uint8_t* p) {
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(p[i]) << (8 * i);
  return std::bit_cast<double>(bits);
}

void EncodeDouble(uint8_t* p, double value) {
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(bits >> (8 * i));
}

double DecodeReal(const uint8_t* p) {
  const int exponent = p[0];
  // An exponent of 0 means zero, whatever the fraction and sign bytes hold.
  if (exponent == 0) return 0.0;
  uint64_t fraction = p[5] & ~kRealSignBit;
  for (int i = 4; i >= 1; --i) fraction = (fraction << 8) | p[i];
  // 1 + f / 2^39 needs 40 bits, so a double holds it exactly.
  const double significand = 1.0 + std::ldexp(static_cast<double>(fraction), -kRealFractionBits);
  const double magnitude = std::ldexp(significand, exponent - kRealExponentBias);
  return (p[5] & kRealSignBit) ? -magnitude : magnitude;
}

void EncodeReal(uint8_t* p, double value) {
  if (std::isnan(value) || value == 0.0) {
    EncodeRealParts(p, 0, 0, false);
    return;
  }
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  if (std::isinf(magnitude)) {
    EncodeRealParts(p, kRealMaxExponent, kRealFractionMask, negative);
    return;
  }
  int binary_exponent = 0;
  // magnitude = m * 2^b with m in [0.5, 1), that is (2m) * 2^(b - 1) with 2m in [1, 2).
  const double m = std::frexp(magnitude, &binary_exponent);
  // For 3.0, frexp gives m = 0.75 and b = 2, so the exponent is 2 - 1 + 129 = 130 and the fraction
  // is 0.5 * 2^39 = 2^38, which makes byte 5 equal 0x40.
  int exponent = binary_exponent - 1 + kRealExponentBias;
  uint64_t fraction =
      static_cast<uint64_t>(std::llround(std::ldexp(2.0 * m - 1.0, kRealFractionBits)));
  // For instance, 2m - 1 = 1 - 2^-41 rounds to 2^39, which no 39-bit fraction can hold; the value
  // is then 2^b, stored as fraction 0 with the exponent one higher.
  if (fraction > kRealFractionMask) {  // rounded up to the next power of two
    fraction = 0;
    ++exponent;
  }
  if (exponent < 1) {
    EncodeRealParts(p, 0, 0, false);
  } else if (exponent > kRealMaxExponent) {
    EncodeRealParts(p, kRealMaxExponent, kRealFractionMask, negative);
  } else {
    EncodeRealParts(p, exponent, fraction, negative);
  }
}

std::size_t DecodeTextLength(const uint8_t* p, std::size_t capacity) {
  return std::min<std::size_t>(p[0], UsableCapacity(capacity));
}

std::string DecodeText(const uint8_t* p, std::size_t capacity) {
  const std::size_t length = DecodeTextLength(p, capacity);
  return std::string(reinterpret_cast<const char*>(p + 1), length);
}

void EncodeText(uint8_t* p, std::size_t capacity, std::string_view text) {
  const std::size_t length = std::min(text.size(), UsableCapacity(capacity));
  p[0] = static_cast<uint8_t>(length);
  // An empty string_view may have a null data pointer, and memcpy must not be given one even with
  // length 0.
  if (length > 0) std::memcpy(p + 1, text.data(), length);
}

}  // namespace zorv
