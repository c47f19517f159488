#ifndef ZORV_CORE_RUNTIME_ANSI_H_
#define ZORV_CORE_RUNTIME_ANSI_H_

// Colour inside texts: report lines carry ANSI colour sequences, built here, which the console's
// interpreter turns into screen attributes and the log strips unless asked to keep them.

#include <string>
#include <string_view>

namespace zorv {

inline constexpr char kEscape = 27;
// "»", the marker that starts every report line (code page 437).
inline constexpr std::string_view kMarker = "\xAF";

// The start of a report line at a level of detail: two spaces a level, the marker and a space,
// "  » " at level 1. Levels below 0 count as 0.
std::string Mark(int level = 0);

// Colour numbers of the PC text screen; 16 to 31 are 0 to 15 blinking.
enum Color : int {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kLightGray = 7,
  kDarkGray = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kYellow = 14,
  kWhite = 15,
  kBlinkOffset = 16,
};

// The escape sequence that selects foreground 0-31 on background 0-7.
std::string AnsiColor(int foreground, int background);

const std::string& AnsiGreen();
const std::string& AnsiRed();
const std::string& AnsiMagenta();
const std::string& AnsiLightGray();
const std::string& AnsiDarkGray();
const std::string& AnsiLightBlue();
const std::string& AnsiBlinkLightBlue();
const std::string& AnsiLightGreen();
const std::string& AnsiLightCyan();
const std::string& AnsiLightRed();
const std::string& AnsiBlinkLightRed();
const std::string& AnsiLightMagenta();
const std::string& AnsiYellow();
const std::string& AnsiWhite();

// "-=-=...=-": 79 characters, the rule above and below the banner and the log's header.
const std::string& DividerLine();

// The text without its escape sequences. An unterminated sequence removes everything from its
// escape to the end; a lone escape not followed by "[" stays.
std::string StripAnsi(std::string_view text);

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_ANSI_H_
