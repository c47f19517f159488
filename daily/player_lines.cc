/*
 * Builds coloured report fragments: each opens its text with a colour code and closes with green,
 * so fragments join into one line without carrying colour over.
 */
#include "daily/player_lines.h"

#include "core/runtime/ansi.h"
#include "core/runtime/text.h"

namespace zorv::daily::player_line {

std::string Start(int level) { return AnsiGreen() + Mark(level); }

std::string Name(const UserRecord& user) {
  return AnsiLightCyan() + TrimRight(user.TraderName()) + AnsiGreen();
}

std::string Number(int64_t value) { return AnsiYellow() + IntToText(value) + AnsiGreen(); }

std::string TurnsLeft(int64_t turns) { return AnsiLightBlue() + IntToText(turns) + AnsiGreen(); }

std::string Loss(std::string_view word) { return AnsiLightRed() + std::string(word) + AnsiGreen(); }

}  // namespace zorv::daily::player_line
