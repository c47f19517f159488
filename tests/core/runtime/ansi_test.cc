/*
 * Checks the ANSI colour helpers and StripAnsi against exact escape text. AnsiColor(foreground,
 * background) builds an SGR sequence from 32 foreground and 8 background indices. Each named
 * shorthand must equal AnsiColor of its index on background 0. DividerLine is a fixed 79-character
 * rule, and StripAnsi removes ESC [ sequences while keeping all other text, stray escapes
 * included.
 */
#include "core/runtime/ansi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zorv {
namespace {

// A one-character string joined to literals, so that a hex escape in a literal cannot swallow a
// following hex digit, as the "b" after an escape in the lone-escape cases would be.
const std::string kEsc(1, '\x1b');

TEST(AnsiColorTest, YellowOnBlackAndBlinkingLightRedAreExact) {
  EXPECT_EQ(AnsiColor(14, 0), kEsc + "[0;1;33;40m");
  EXPECT_EQ(AnsiBlinkLightRed(), kEsc + "[0;1;5;31;40m");
}

TEST(AnsiColorTest, EveryForegroundAndBackgroundHasItsParameterText) {
  // Indices 8 to 15 add ";1" and 16 to 31 add ";5" before the colour, and 24 to 31 have both, so
  // index 14 gives "0;1;33" and 28 gives "0;1;5;31".
  const char* const foreground[32] = {
      "0;30",     "0;34",     "0;32",     "0;36",     "0;31",     "0;35",     "0;33",
      "0;37",     "0;1;30",   "0;1;34",   "0;1;32",   "0;1;36",   "0;1;31",   "0;1;35",
      "0;1;33",   "0;1;37",   "0;5;30",   "0;5;34",   "0;5;32",   "0;5;36",   "0;5;31",
      "0;5;35",   "0;5;33",   "0;5;37",   "0;1;5;30", "0;1;5;34", "0;1;5;32", "0;1;5;36",
      "0;1;5;31", "0;1;5;35", "0;1;5;33", "0;1;5;37",
  };
  const char* const background[8] = {";40", ";44", ";42", ";46", ";41", ";45", ";43", ";47"};
  for (int f = 0; f < 32; ++f) {
    for (int b = 0; b < 8; ++b) {
      SCOPED_TRACE(std::to_string(f) + " on " + std::to_string(b));
      const std::string sequence = AnsiColor(f, b);
      EXPECT_EQ(sequence, kEsc + "[" + foreground[f] + background[b] + "m");
      // The longest case, index 31 on 7, is ESC, "[", "0;1;5;37", ";47" and "m": 1 + 1 + 8 + 3 + 1
      // = 14 characters.
      EXPECT_LE(sequence.size(), 14u);
    }
  }
}

TEST(AnsiColorTest, ShorthandsSelectTheirColourOnBlack) {
  struct Case {
    const char* name;
    const std::string& sequence;
    int color;
  };
  const Case cases[] = {
      {"AnsiGreen", AnsiGreen(), 2},
      {"AnsiRed", AnsiRed(), 4},
      {"AnsiMagenta", AnsiMagenta(), 5},
      {"AnsiLightGray", AnsiLightGray(), 7},
      {"AnsiDarkGray", AnsiDarkGray(), 8},
      {"AnsiLightBlue", AnsiLightBlue(), 9},
      {"AnsiBlinkLightBlue", AnsiBlinkLightBlue(), 25},
      {"AnsiLightGreen", AnsiLightGreen(), 10},
      {"AnsiLightCyan", AnsiLightCyan(), 11},
      {"AnsiLightRed", AnsiLightRed(), 12},
      {"AnsiBlinkLightRed", AnsiBlinkLightRed(), 28},
      {"AnsiLightMagenta", AnsiLightMagenta(), 13},
      {"AnsiYellow", AnsiYellow(), 14},
      {"AnsiWhite", AnsiWhite(), 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.sequence, AnsiColor(c.color, 0));
  }
}

// Even positions hold '-' and odd ones '=', so 79 characters that start and end with '-' give 40
// dashes and 39 equals signs.
TEST(DividerLineTest, AlternatesFortyDashesAndThirtyNineEquals) {
  const std::string& line = DividerLine();
  ASSERT_EQ(line.size(), 79u);
  EXPECT_EQ(std::count(line.begin(), line.end(), '-'), 40);
  EXPECT_EQ(std::count(line.begin(), line.end(), '='), 39);
  for (std::size_t i = 0; i < line.size(); ++i) {
    EXPECT_EQ(line[i], i % 2 == 0 ? '-' : '=') << "at " << i;
  }
}

TEST(StripAnsiTest, RemovesSequencesAndKeepsTheRest) {
  struct Case {
    const char* name;
    std::string text;
    std::string stripped;
  };
  // A sequence is ESC followed by '[' and runs up to a terminator such as m, J, H, K or s, or a
  // carriage return, which all go with it; x, y and z in the middle do not end it, an unterminated
  // one takes the rest of the text, and an ESC not followed by '[' is kept as text.
  const Case cases[] = {
      {"three colours and text",
       AnsiGreen() + "\xAF Planet " + AnsiMagenta() + "Zorva" + AnsiYellow() + " 12",
       "\xAF Planet Zorva 12"},
      {"plain text", "nothing to strip", "nothing to strip"},
      {"empty", "", ""},
      {"cursor commands", kEsc + "[2J" + kEsc + "[5;10Hat" + kEsc + "[K" + kEsc + "[s!", "at!"},
      {"unterminated sequence eats to the end", "abc" + kEsc + "[0;1", "abc"},
      {"bare introducer at the end", "abc" + kEsc + "[", "abc"},
      {"lone escape stays", "a" + kEsc + "b", "a" + kEsc + "b"},
      {"lone escape at the end stays", "a" + kEsc, "a" + kEsc},
      {"lone escape before a sequence", kEsc + "x" + AnsiRed() + "y", kEsc + "xy"},
      {"escape escape bracket", kEsc + kEsc + "[1mZ", kEsc + "Z"},
      {"carriage return ends a sequence", "a" + kEsc + "[12\r\nb", "a\nb"},
      {"letters that end no sequence are eaten", kEsc + "[1xyzm rest", " rest"},
      // The scan stops before the last character; a sequence closing the text goes all the same.
      {"sequence closing the text", "ab" + kEsc + "[1m", "ab"},
      {"only a sequence", AnsiWhite(), ""},
      {"terminator is the last but one", "ab" + kEsc + "[1mc", "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StripAnsi(c.text), c.stripped);
  }
}

}  // namespace
}  // namespace zorv
