/*
 * Turns a colour pair into the game's tilde codes, each letter looked up by its colour index; a
 * blinking foreground drops the background.
 */
#include "core/hostdata/host_color.h"

#include <string_view>

namespace zorv {
namespace {

constexpr std::string_view kForegroundLetters = "aecgbfdhAECGBFDH";  // colours 0 to 15
constexpr std::string_view kBackgroundLetters = "imkojnlp";          // backgrounds 0 to 7
constexpr int kBlink = 128;

void AppendCode(std::string& text, std::string_view letters, int colour) {
  // A colour past the table, such as a background of 8 or more, adds no code.
  if (colour >= static_cast<int>(letters.size())) return;
  text += '~';
  text += letters[static_cast<std::size_t>(colour)];
}

}  // namespace

std::string HostColor(uint8_t foreground, uint8_t background) {
  std::string codes;
  if (foreground >= kBlink) {
    // Foreground 130, for example, gives "~c" and then "~8".
    AppendCode(codes, kForegroundLetters, foreground - kBlink);
    codes += "~8";
  } else {
    AppendCode(codes, kForegroundLetters, foreground);
    AppendCode(codes, kBackgroundLetters, background);
  }
  return codes;
}

}  // namespace zorv
