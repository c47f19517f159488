/*
 * Checks KeyDecoder, which turns terminal input bytes into key codes, each with an extended flag.
 * Bytes go in one at a time through Push, and EndOfInput marks the end of a burst so a trailing
 * escape can be settled. Keys come out in order through HasKey and Pop. The cases cover escape
 * sequences from several terminal families, UTF-8 text and input split across calls.
 */
#include "core/runtime/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorv {
namespace {

using Keys = std::vector<KeyCode>;

// Ext builds a key with the extended flag set, as arrows, function and editing keys are given, and
// Key builds a plain character.
KeyCode Ext(uint8_t code) { return KeyCode{code, true}; }
KeyCode Key(uint8_t code) { return KeyCode{code, false}; }

// The keys of a burst of input, as the keyboard hands it over: the bytes, then the end of what
// arrived.
Keys Decode(std::string_view bytes) {
  KeyDecoder decoder;
  for (char c : bytes) decoder.Push(static_cast<uint8_t>(c));
  // Marks the end of the burst, after which a trailing ESC is given as the Escape key.
  decoder.EndOfInput();
  Keys keys;
  while (decoder.HasKey()) keys.push_back(decoder.Pop());
  return keys;
}

struct Case {
  const char* name;
  std::string bytes;
  Keys keys;
};

void ExpectDecoded(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Keys keys = Decode(c.bytes);
    // ASSERT rather than EXPECT so the loop below never indexes past the shorter list.
    ASSERT_EQ(keys.size(), c.keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
      EXPECT_EQ(keys[i].code, c.keys[i].code) << "key " << i;
      EXPECT_EQ(keys[i].extended, c.keys[i].extended) << "key " << i;
    }
  }
}

TEST(KeyDecoderTest, ArrowsAndEditingKeys) {
  // Home and end each have four forms that must all give one code.
  ExpectDecoded({
      {"up", "\x1b[A", {Ext(200)}},
      {"down", "\x1b[B", {Ext(208)}},
      {"right", "\x1b[C", {Ext(205)}},
      {"left", "\x1b[D", {Ext(203)}},
      {"up, application mode", "\x1bOA", {Ext(kKeyUp)}},
      {"down, application mode", "\x1bOB", {Ext(kKeyDown)}},
      {"right, application mode", "\x1bOC", {Ext(kKeyRight)}},
      {"left, application mode", "\x1bOD", {Ext(kKeyLeft)}},
      {"home xterm", "\x1b[H", {Ext(kKeyHome)}},
      {"home application", "\x1bOH", {Ext(kKeyHome)}},
      {"home vt220", "\x1b[1~", {Ext(kKeyHome)}},
      {"home rxvt", "\x1b[7~", {Ext(kKeyHome)}},
      {"end xterm", "\x1b[F", {Ext(kKeyEnd)}},
      {"end application", "\x1bOF", {Ext(kKeyEnd)}},
      {"end vt220", "\x1b[4~", {Ext(kKeyEnd)}},
      {"end rxvt", "\x1b[8~", {Ext(kKeyEnd)}},
      {"page up", "\x1b[5~", {Ext(201)}},
      {"page down", "\x1b[6~", {Ext(209)}},
      {"insert", "\x1b[2~", {Ext(210)}},
      {"delete", "\x1b[3~", {Ext(211)}},
  });
}

TEST(KeyDecoderTest, FunctionKeysOfXtermVt220AndTheLinuxConsole) {
  const char* const xterm[10] = {"\x1bOP",   "\x1bOQ",   "\x1bOR",   "\x1bOS",   "\x1b[15~",
                                 "\x1b[17~", "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~"};
  const char* const vt220[10] = {"\x1b[11~", "\x1b[12~", "\x1b[13~", "\x1b[14~", "\x1b[15~",
                                 "\x1b[17~", "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~"};
  // The Linux console writes F1 to F5 as ESC '[' '[' and a letter; from F6 on, all three families
  // share one form, as xterm and vt220 do from F5.
  const char* const linux_console[10] = {"\x1b[[A",  "\x1b[[B",  "\x1b[[C",  "\x1b[[D",
                                         "\x1b[[E",  "\x1b[17~", "\x1b[18~", "\x1b[19~",
                                         "\x1b[20~", "\x1b[21~"};
  std::vector<Case> cases;
  for (int f = 0; f < 10; ++f) {
    // Function key codes follow one another from kKeyF1.
    const Keys want{Ext(static_cast<uint8_t>(kKeyF1 + f))};
    cases.push_back({"xterm", xterm[f], want});
    cases.push_back({"vt220", vt220[f], want});
    cases.push_back({"linux", linux_console[f], want});
  }
  ExpectDecoded(cases);
  EXPECT_EQ(Decode("\x1bOQ")[0], Ext(188));    // F2
  EXPECT_EQ(Decode("\x1b[21~")[0], Ext(196));  // F10
}

TEST(KeyDecoderTest, OrdinaryKeysAndTheirTerminalForms) {
  // ESC settles as Escape when the next byte starts no sequence or nothing follows; UTF-8
  // characters become their code page 437 byte, and one with no such byte yields no key at all.
  ExpectDecoded({
      {"letters", "aZ9 ", {Key('a'), Key('Z'), Key('9'), Key(' ')}},
      {"escape alone", "\x1b", {Key(kKeyEscape)}},
      {"escape then a key", "\x1bx", {Key(kKeyEscape), Key('x')}},
      {"escape twice", "\x1b\x1b", {Key(kKeyEscape), Key(kKeyEscape)}},
      {"DEL is backspace", "\x7f", {Key(kKeyBackspace)}},
      {"backspace", "\b", {Key(kKeyBackspace)}},
      {"line feed is enter", "\n", {Key(kKeyEnter)}},
      {"carriage return is enter", "\r", {Key(kKeyEnter)}},
      {"tab", "\t", {Key(kKeyTab)}},
      {"e acute", "\xC3\xA9", {Key(0x82)}},
      {"u umlaut and a letter", "\xC3\xBCx", {Key(0x81), Key('x')}},
      {"light shade, three bytes", "\xE2\x96\x91", {Key(0xB0)}},
      {"euro sign has no code page 437 character", "\xE2\x82\xAC", {}},
      {"key after a sequence", "\x1b[Ab", {Ext(kKeyUp), Key('b')}},
  });
}

TEST(KeyDecoderTest, ModifiersAreIgnored) {
  // A parameter after ';' is skipped, so only the key part of the sequence decides the code.
  ExpectDecoded({
      {"ctrl up", "\x1b[1;5A", {Ext(kKeyUp)}},
      {"shift left", "\x1b[1;2D", {Ext(kKeyLeft)}},
      {"ctrl home", "\x1b[1;5H", {Ext(kKeyHome)}},
      {"ctrl page up", "\x1b[5;5~", {Ext(kKeyPageUp)}},
      {"alt delete", "\x1b[3;3~", {Ext(kKeyDelete)}},
      {"shift F5", "\x1b[15;2~", {Ext(kKeyF5)}},
      {"ctrl F1", "\x1b[1;5P", {Ext(kKeyF1)}},
      {"shift F4", "\x1b[1;2S", {Ext(kKeyF4)}},
  });
}

TEST(KeyDecoderTest, UnknownSequencesAreDropped) {
  // A whole unknown sequence is swallowed, but the key typed after it still comes through.
  ExpectDecoded({
      {"unassigned tilde key", "\x1b[99~a", {Key('a')}},
      {"bracketed paste start", "\x1b[200~", {}},
      {"back tab", "\x1b[Z", {}},
      {"unknown application key", "\x1bOx", {}},
      {"escape bracket alone", "\x1b[", {}},
  });
}

TEST(KeyDecoderTest, ASequenceMayArriveInPieces) {
  KeyDecoder decoder;
  // While a sequence is only begun, no key is ready and InSequence reports the open prefix.
  for (char c : std::string("\x1b[1")) {
    decoder.Push(static_cast<uint8_t>(c));
    EXPECT_FALSE(decoder.HasKey());
    EXPECT_TRUE(decoder.InSequence());
  }
  decoder.Push('5');
  decoder.Push('~');
  ASSERT_TRUE(decoder.HasKey());
  EXPECT_EQ(decoder.Pop(), Ext(kKeyF5));
  EXPECT_FALSE(decoder.InSequence());

  // A UTF-8 lead byte alone also holds back its key until the continuation byte arrives.
  decoder.Push(0xC3);
  EXPECT_FALSE(decoder.HasKey());
  decoder.Push(0xA9);
  EXPECT_EQ(decoder.Pop(), Key(0x82));
}

}  // namespace
}  // namespace zorv
