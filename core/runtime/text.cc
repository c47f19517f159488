#include "core/runtime/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorv {
namespace {

// The longest file name the game's own records and the settings hold.

// Widths beyond the longest text would only pad with spaces that are cut again.
int ClampWidth(int width) { return std::min(width, static_cast<int>(kMaxText)); }

// Code page 437: ASCII letters plus the accented lower-case letters that have an upper-case
// form (or, lacking one, their plain capital).
constexpr std::array<uint8_t, 256> BuildCaseTable() {
  std::array<uint8_t, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = static_cast<uint8_t>(c);
  for (int c = 'a'; c <= 'z'; ++c) table[c] = static_cast<uint8_t>(c - 'a' + 'A');
  constexpr uint8_t kUpperHalf[][2] = {
      {129, 154}, {130, 144}, {131, 65}, {132, 142}, {133, 65}, {134, 143}, {135, 128},
      {136, 69},  {137, 69},  {138, 69}, {139, 73},  {140, 73}, {141, 73},  {145, 146},
      {147, 79},  {148, 153}, {149, 79}, {150, 85},  {151, 85}, {152, 89},  {160, 65},
      {161, 73},  {162, 79},  {163, 85}, {164, 165},
  };
  for (const auto& pair : kUpperHalf) table[pair[0]] = pair[1];
  return table;
}

constexpr std::array<uint8_t, 256> kCaseTable = BuildCaseTable();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Commas between groups of three integer digits, counted leftwards from the decimal point (or
// the end). A comma only goes between two digits, so a sign or a leading label never gets one.
// Each comma eats one leading space, so that a right-aligned figure keeps its width.
std::string GroupThousands(std::string text) {
  std::size_t point = text.find('.');
  if (point == std::string::npos) point = text.size();
  int commas = 0;
  for (std::size_t at = point; at > 3 && IsDigit(text[at - 4]); at -= 3) {
    text.insert(at - 3, 1, ',');
    ++commas;
  }
  while (commas-- > 0 && !text.empty() && text.front() == ' ') text.erase(0, 1);
  return CutText(text);
}

}  // namespace

std::string CutText(std::string_view text, std::size_t capacity) {
  return std::string(text.substr(0, capacity));
}

std::string RepeatChar(int count, char c) {
  if (count <= 0) return {};
  return std::string(std::min<std::size_t>(count, kMaxText), c);
}

std::string RemoveSpaces(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') out.push_back(c);
  }
  return CutText(out);
}

std::string TrimLeft(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : CutText(text.substr(first));
}

std::string TrimRight(std::string_view text) {
  std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : CutText(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

std::string PadText(std::string_view text, int width, bool pad_right) {
  int missing = ClampWidth(width) - static_cast<int>(text.size());
  if (missing <= 0) return CutText(text);
  std::string spaces(missing, ' ');
  return pad_right ? std::string(text) + spaces : spaces + std::string(text);
}

std::string CenterText(std::string_view text, int width) {
  int missing = ClampWidth(width) - static_cast<int>(text.size());
  if (missing <= 0) return CutText(text);
  int left = missing / 2;
  return std::string(left, ' ') + std::string(text) + std::string(missing - left, ' ');
}

uint8_t UpperChar(uint8_t c) { return kCaseTable[c]; }

std::string UpperText(std::string_view text) {
  std::string out = CutText(text);
  for (char& c : out) c = static_cast<char>(UpperChar(static_cast<uint8_t>(c)));
  return out;
}

std::string IntToText(int64_t value, int width) {
  return PadText(std::to_string(value), width, false);
}

std::string FormatThousands(double value, int width, int decimals) {
  decimals = std::clamp(decimals, 0, 24);
  if (value == 0) value = 0;  // no "-0" from a negative zero
  // Fixed notation of the largest double takes 309 digits; 24 decimals and the sign fit too.
  char buffer[400];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string_view plain =
      error == std::errc() ? std::string_view(buffer, end - buffer) : std::string_view("0");
  int missing = ClampWidth(width) - static_cast<int>(plain.size());
  std::string text = std::string(std::max(missing, 0), ' ') + std::string(plain);
  return GroupThousands(std::move(text));
}

std::string InsertThousands(std::string_view numeric_text) {
  return GroupThousands(std::string(numeric_text));
}

int32_t TextToNumber(std::string_view text) {
  std::string digits = RemoveSpaces(text);
  std::string_view rest = digits;
  bool negative = false;
  if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  if (rest.empty()) return 0;
  // Accumulated as a negative number so that -2147483648 is still in range.
  int64_t value = 0;
  for (char c : rest) {
    if (!IsDigit(c)) return 0;
    value = value * 10 - (c - '0');
    if (value < INT32_MIN) return 0;
  }
  if (!negative) {
    if (-value > INT32_MAX) return 0;
    value = -value;
  }
  return static_cast<int32_t>(value);
}

}  // namespace zorv
