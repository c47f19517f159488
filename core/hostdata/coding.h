#ifndef ZORV_CORE_HOSTDATA_CODING_H_
#define ZORV_CORE_HOSTDATA_CODING_H_

// The one place where the game's field encodings are turned into values and back. Every integer
// is little-endian and built by shifts, never by copying memory into a struct, so the code does
// not depend on the host's byte order or alignment. The callers pass a pointer to the first byte
// of the field and guarantee that the whole field lies inside their buffer.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorv {

// Field widths of the game's encodings, in bytes.
inline constexpr std::size_t kU8Size = 1;
inline constexpr std::size_t kU16Size = 2;
inline constexpr std::size_t kS16Size = 2;
inline constexpr std::size_t kS32Size = 4;
inline constexpr std::size_t kDoubleSize = 8;
inline constexpr std::size_t kRealSize = 6;  // Turbo Pascal's 48-bit Real
// A text of capacity N takes a length byte and N character bytes.
constexpr std::size_t TextSize(std::size_t capacity) { return capacity + 1; }
// The length byte cannot count past this.
inline constexpr std::size_t kMaxTextCapacity = 255;

inline uint8_t DecodeU8(const uint8_t* p) { return p[0]; }
inline void EncodeU8(uint8_t* p, uint8_t value) { p[0] = value; }

inline uint16_t DecodeU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline void EncodeU16(uint8_t* p, uint16_t value) {
  p[0] = static_cast<uint8_t>(value);
  p[1] = static_cast<uint8_t>(value >> 8);
}

// Signed fields are two's complement; the conversions between the widths are modular in C++20.
inline int16_t DecodeS16(const uint8_t* p) { return static_cast<int16_t>(DecodeU16(p)); }
inline void EncodeS16(uint8_t* p, int16_t value) { EncodeU16(p, static_cast<uint16_t>(value)); }

inline uint32_t DecodeU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline void EncodeU32(uint8_t* p, uint32_t value) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}
inline int32_t DecodeS32(const uint8_t* p) { return static_cast<int32_t>(DecodeU32(p)); }
inline void EncodeS32(uint8_t* p, int32_t value) { EncodeU32(p, static_cast<uint32_t>(value)); }

// 8-byte IEEE 754 double.
double DecodeDouble(const uint8_t* p);
void EncodeDouble(uint8_t* p, double value);

// 6-byte Pascal Real: byte 0 the biased exponent e (0 means the value 0), bytes 1 to 5 a 39-bit
// fraction f, little-endian, with the sign in the top bit of byte 5; the value is
// (-1)^s * (1 + f / 2^39) * 2^(e - 129).
double DecodeReal(const uint8_t* p);
// Rounds the fraction to nearest. Magnitudes too small for the format become 0, too large ones
// (infinities included) the largest Real of the same sign, and NaN becomes 0, so that whatever a
// computation produced, the bytes written are a valid Real.
void EncodeReal(uint8_t* p, double value);

// A text of the given capacity (at most 255): a length byte, then capacity character bytes. A
// corrupt length byte above the capacity reads as the capacity, so a read never leaves the field.
std::string DecodeText(const uint8_t* p, std::size_t capacity);
// Sets the length byte and the characters of the text, cut to the capacity; the character bytes
// behind the text keep what they held, as the game itself leaves them.
void EncodeText(uint8_t* p, std::size_t capacity, std::string_view text);
// The text's length as stored, after the same clamping as DecodeText.
std::size_t DecodeTextLength(const uint8_t* p, std::size_t capacity);

}  // namespace zorv

#endif  // ZORV_CORE_HOSTDATA_CODING_H_
