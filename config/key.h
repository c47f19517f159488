#ifndef ZORV_CONFIG_KEY_H_
#define ZORV_CONFIG_KEY_H_

// A key press as the editor's widgets take it: a plain value, so that tests can type whole key
// sequences without a terminal.

namespace zorv::config {

enum class KeyKind {
  kChar,  // a printable character, in `ch`
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kPageUp,
  kPageDown,
  kEnter,
  kEscape,
  kTab,
  kBackTab,
  kBackspace,
  kDelete,
  kF2,
  kSpace,
  kOther,  // anything else: resizes, unknown sequences
};

struct Key {
  KeyKind kind = KeyKind::kOther;
  char32_t ch = 0;

  static constexpr Key Char(char32_t c) {
    return c == U' ' ? Key{KeyKind::kSpace, c} : Key{KeyKind::kChar, c};
  }
  bool operator==(const Key&) const = default;
};

inline constexpr Key kUpKey{KeyKind::kUp};
inline constexpr Key kDownKey{KeyKind::kDown};
inline constexpr Key kLeftKey{KeyKind::kLeft};
inline constexpr Key kRightKey{KeyKind::kRight};
inline constexpr Key kHomeKey{KeyKind::kHome};
inline constexpr Key kEndKey{KeyKind::kEnd};
inline constexpr Key kEnterKey{KeyKind::kEnter};
inline constexpr Key kEscapeKey{KeyKind::kEscape};
inline constexpr Key kTabKey{KeyKind::kTab};
inline constexpr Key kBackTabKey{KeyKind::kBackTab};
inline constexpr Key kBackspaceKey{KeyKind::kBackspace};
inline constexpr Key kDeleteKey{KeyKind::kDelete};
inline constexpr Key kF2Key{KeyKind::kF2};
inline constexpr Key kSpaceKey{KeyKind::kSpace, U' '};

// Tab and Shift-Tab move like the arrows, as in any terminal form.
inline bool IsUp(const Key& key) {
  return key.kind == KeyKind::kUp || key.kind == KeyKind::kBackTab;
}
inline bool IsDown(const Key& key) {
  return key.kind == KeyKind::kDown || key.kind == KeyKind::kTab;
}

}  // namespace zorv::config

#endif  // ZORV_CONFIG_KEY_H_
