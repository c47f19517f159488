#ifndef ZORV_CORE_RUNTIME_TEXT_H_
#define ZORV_CORE_RUNTIME_TEXT_H_

// Text and number helpers shared by every program. Texts are byte strings in code page 437; a
// result that would pass the longest text the system keeps (255 characters) is cut there.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorv {

inline constexpr std::size_t kMaxText = 255;

// The text cut to at most capacity characters.
std::string CutText(std::string_view text, std::size_t capacity = kMaxText);

std::string RepeatChar(int count, char c);  // empty when count <= 0
std::string RemoveSpaces(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
std::string Trim(std::string_view text);  // both ends
// Spaces added on the right (pad_right) or the left up to width; a text already that wide or
// wider comes back unchanged.
std::string PadText(std::string_view text, int width, bool pad_right);
// floor(d/2) spaces on the left and the rest on the right, d = width - length.
std::string CenterText(std::string_view text, int width);

// Upper case through the code page 437 case table ("a" to "z" and the accented letters).
uint8_t UpperChar(uint8_t c);
std::string UpperText(std::string_view text);

// Decimal text right-aligned with spaces to at least width characters; width 0 gives the plain
// number.
std::string IntToText(int64_t value, int width = 0);
// The value with the given decimals (at most 24) right-aligned in width, with commas between
// groups of three integer digits; leading spaces give way to the commas so the width is kept.
std::string FormatThousands(double value, int width, int decimals);
// The numeric text with commas between groups of three integer digits.
std::string InsertThousands(std::string_view numeric_text);
// Every space removed, then an optional sign and decimal digits; an empty text, any other
// character or a number outside 32 bits gives 0.
int32_t TextToNumber(std::string_view text);

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_TEXT_H_
