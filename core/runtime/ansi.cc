/*
 * Builds colour escape sequences from two tables of SGR parameter texts, and caches one string per
 * shorthand colour. StripAnsi removes the sequences again for text that has to be plain. Mark and
 * DividerLine build the fixed pieces of report lines.
 */
#include "core/runtime/ansi.h"

#include <array>

namespace zorv {

std::string Mark(int level) {
  return std::string(static_cast<std::size_t>(level > 0 ? 2 * level : 0), ' ') +
         std::string(kMarker) + " ";
}
namespace {

// Indexed by the Color number, in rows of eight: the second row adds 1, the third adds 5 and the
// fourth adds both. This matches the bright 8-15 and blinking 16-31 ranges. Each entry begins with
// 0, so no earlier attribute carries over.
constexpr std::array<std::string_view, 32> kForeground = {
    "0;30",     "0;34",     "0;32",     "0;36",     "0;31",     "0;35",     "0;33",     "0;37",
    "0;1;30",   "0;1;34",   "0;1;32",   "0;1;36",   "0;1;31",   "0;1;35",   "0;1;33",   "0;1;37",
    "0;5;30",   "0;5;34",   "0;5;32",   "0;5;36",   "0;5;31",   "0;5;35",   "0;5;33",   "0;5;37",
    "0;1;5;30", "0;1;5;34", "0;1;5;32", "0;1;5;36", "0;1;5;31", "0;1;5;35", "0;1;5;33", "0;1;5;37",
};
constexpr std::array<std::string_view, 8> kBackground = {";40", ";44", ";42", ";46",
                                                         ";41", ";45", ";43", ";47"};

// Characters that end a sequence when it is stripped; carriage return ends one too, so that a
// broken sequence never eats the following line.
constexpr std::string_view kStripTerminators = "JDCABHmfsuK\r";

}  // namespace

std::string AnsiColor(int foreground, int background) {
  std::string s(1, kEscape);
  s += '[';
  // The unsigned modulo keeps any int in range: foreground 33 becomes 1, and -1 becomes 31.
  s += kForeground[static_cast<unsigned>(foreground) % kForeground.size()];
  s += kBackground[static_cast<unsigned>(background) % kBackground.size()];
  s += 'm';
  return s;
}

// Each generated function builds its string on its first call and hands out the same reference
// after that.
#define ZORV_SHORTHAND(name, color)                   \
  const std::string& name() {                         \
    static const std::string s = AnsiColor(color, 0); \
    return s;                                         \
  }
ZORV_SHORTHAND(AnsiGreen, kGreen)
ZORV_SHORTHAND(AnsiRed, kRed)
ZORV_SHORTHAND(AnsiMagenta, kMagenta)
ZORV_SHORTHAND(AnsiLightGray, kLightGray)
ZORV_SHORTHAND(AnsiDarkGray, kDarkGray)
ZORV_SHORTHAND(AnsiLightBlue, kLightBlue)
ZORV_SHORTHAND(AnsiBlinkLightBlue, kLightBlue + kBlinkOffset)
ZORV_SHORTHAND(AnsiLightGreen, kLightGreen)
ZORV_SHORTHAND(AnsiLightCyan, kLightCyan)
ZORV_SHORTHAND(AnsiLightRed, kLightRed)
ZORV_SHORTHAND(AnsiBlinkLightRed, kLightRed + kBlinkOffset)
ZORV_SHORTHAND(AnsiLightMagenta, kLightMagenta)
ZORV_SHORTHAND(AnsiYellow, kYellow)
ZORV_SHORTHAND(AnsiWhite, kWhite)
#undef ZORV_SHORTHAND

const std::string& DividerLine() {
  static const std::string line = [] {
    std::string s;
    // The line both starts and ends with '-' because index 78, the last one, is even.
    for (int i = 0; i < 79; ++i) s += (i % 2 == 0) ? '-' : '=';
    return s;
  }();
  return line;
}

std::string StripAnsi(std::string_view text) {
  std::string s(text);
  const std::string introducer{kEscape, '['};
  // Searches again from the start on each pass, since the erases have shifted everything after
  // pos.
  for (auto pos = s.find(introducer); pos != std::string::npos; pos = s.find(introducer)) {
    s.erase(pos, 2);
    // The scan looks no further than the next-to-last character of the shortened text.
    std::size_t end = std::string::npos;
    // In "ESC[1;33mHi" the scan stops at 'm', and the erase removes "1;33m", which leaves "Hi".
    for (std::size_t i = pos; i + 1 < s.size(); ++i) {
      if (kStripTerminators.find(s[i]) != std::string_view::npos) {
        end = i;
        break;
      }
    }
    s.erase(pos, end == std::string::npos ? std::string::npos : end - pos + 1);
  }
  return s;
}

}  // namespace zorv
