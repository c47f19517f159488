#ifndef ZORV_CORE_MESSAGES_NOTICE_PIECES_H_
#define ZORV_CORE_MESSAGES_NOTICE_PIECES_H_

// The pieces that notice texts are put together from: the game's colour codes on black, names,
// numbers, ship classes, the time-and-date tail and the progress lines.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/messages/notice.h"

namespace zorv::notice_piece {

std::string Green();
std::string Magenta();
std::string LightRed();
std::string LightCyan();
std::string Yellow();
std::string BlinkingLightRed();

// A player, planet or corporation name without its trailing spaces.
std::string Name(std::string_view name);
// Plain decimal, and plain decimal with commas between groups of three digits.
std::string Number(int64_t value);
std::string Grouped(int64_t value);
// The class's colour and its name as the ship-type table stores it, padded to 19 characters;
// and the same with the padding removed.
std::string Class(int ship_class);
std::string TrimmedClass(int ship_class);
// [green] " at " [yellow] time [green] " on " [yellow] date: how most texts end.
std::string AtTimeOnDate(const NoticeStamp& stamp);
// [yellow] time [green] " on " [yellow] date, after a green text that ends in " at " itself.
std::string TimeOnDate(const NoticeStamp& stamp);

// Progress lines stand at level 3 (six spaces); the limpet notice's at level 4.
inline constexpr int kProgressLevel = 3;
inline constexpr int kLimpetProgressLevel = 4;
std::string Progress(std::string_view text, int level = kProgressLevel);

}  // namespace zorv::notice_piece

#endif  // ZORV_CORE_MESSAGES_NOTICE_PIECES_H_
