#ifndef ZORV_CORE_RUNTIME_CP437_H_
#define ZORV_CORE_RUNTIME_CP437_H_

// The game's texts are code page 437 bytes; everything shown on a Linux terminal or written to
// standard output is UTF-8.

#include <cstdint>
#include <string>
#include <string_view>

namespace zorv {

// The Unicode code point of a code page 437 character (control codes show their glyphs).
char32_t Cp437ToUnicode(uint8_t ch);
void AppendUtf8(std::string& out, uint8_t cp437_char);
std::string Cp437ToUtf8(std::string_view text);

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_CP437_H_
