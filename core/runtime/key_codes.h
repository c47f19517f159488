#ifndef ZORV_CORE_RUNTIME_KEY_CODES_H_
#define ZORV_CORE_RUNTIME_KEY_CODES_H_

#include <cstdint>

namespace zorv {

// A key as the programs see it: ordinary keys give their character (code page 437); keys without
// a character give their PC keyboard scan code plus 128, with the extended flag set.
struct KeyCode {
  uint8_t code = 0;
  bool extended = false;
  bool operator==(const KeyCode&) const = default;
};

inline constexpr uint8_t kKeyBackspace = 8;
inline constexpr uint8_t kKeyTab = 9;
inline constexpr uint8_t kKeyEnter = 13;
inline constexpr uint8_t kKeyEscape = 27;

// Extended codes.
inline constexpr uint8_t kKeyF1 = 187;
inline constexpr uint8_t kKeyF2 = 188;
inline constexpr uint8_t kKeyF3 = 189;
inline constexpr uint8_t kKeyF4 = 190;
inline constexpr uint8_t kKeyF5 = 191;
inline constexpr uint8_t kKeyF6 = 192;
inline constexpr uint8_t kKeyF7 = 193;
inline constexpr uint8_t kKeyF8 = 194;
inline constexpr uint8_t kKeyF9 = 195;
inline constexpr uint8_t kKeyF10 = 196;
inline constexpr uint8_t kKeyHome = 199;
inline constexpr uint8_t kKeyUp = 200;
inline constexpr uint8_t kKeyPageUp = 201;
inline constexpr uint8_t kKeyLeft = 203;
inline constexpr uint8_t kKeyRight = 205;
inline constexpr uint8_t kKeyEnd = 207;
inline constexpr uint8_t kKeyDown = 208;
inline constexpr uint8_t kKeyPageDown = 209;
inline constexpr uint8_t kKeyInsert = 210;
inline constexpr uint8_t kKeyDelete = 211;

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_KEY_CODES_H_
