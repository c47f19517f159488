#include "core/runtime/key_decoder.h"

#include <map>
#include <string_view>

#include "core/runtime/cp437.h"

namespace zorv {
namespace {

// Escape sequences (after the escape) and their extended codes.
const std::map<std::string_view, uint8_t>& SequenceTable() {
  static const std::map<std::string_view, uint8_t> table = {
      {"[A", kKeyUp},      {"[B", kKeyDown},    {"[C", kKeyRight},   {"[D", kKeyLeft},
      {"OA", kKeyUp},      {"OB", kKeyDown},    {"OC", kKeyRight},   {"OD", kKeyLeft},
      {"[H", kKeyHome},    {"OH", kKeyHome},    {"[1~", kKeyHome},   {"[7~", kKeyHome},
      {"[F", kKeyEnd},     {"OF", kKeyEnd},     {"[4~", kKeyEnd},    {"[8~", kKeyEnd},
      {"[2~", kKeyInsert}, {"[3~", kKeyDelete}, {"[5~", kKeyPageUp}, {"[6~", kKeyPageDown},
      {"OP", kKeyF1},      {"OQ", kKeyF2},      {"OR", kKeyF3},      {"OS", kKeyF4},
      {"[11~", kKeyF1},    {"[12~", kKeyF2},    {"[13~", kKeyF3},    {"[14~", kKeyF4},
      {"[[A", kKeyF1},     {"[[B", kKeyF2},     {"[[C", kKeyF3},     {"[[D", kKeyF4},
      {"[[E", kKeyF5},     {"[15~", kKeyF5},    {"[17~", kKeyF6},    {"[18~", kKeyF7},
      {"[19~", kKeyF8},    {"[20~", kKeyF9},    {"[21~", kKeyF10},
  };
  return table;
}

bool IsFinalByte(uint8_t b) { return b >= 0x40 && b <= 0x7E; }

// A key with modifiers (ESC [ 1 ; 5 A) reads as the key without them. F1 to F4, which are
// ESC O P to ESC O S unmodified, come as ESC [ 1 ; 5 P to ESC [ 1 ; 5 S with modifiers.
std::string WithoutModifiers(const std::string& body) {
  const auto semicolon = body.find(';');
  if (semicolon == std::string::npos) return body;
  std::string plain = body.substr(0, semicolon);
  const char final_byte = body.back();
  if (plain == "[1") plain = (final_byte >= 'P' && final_byte <= 'S') ? "O" : "[";
  return plain + final_byte;
}

uint8_t UnicodeToCp437(char32_t cp) {
  for (int c = 128; c < 256; ++c) {
    if (Cp437ToUnicode(static_cast<uint8_t>(c)) == cp) return static_cast<uint8_t>(c);
  }
  return 0;
}

std::size_t Utf8Length(uint8_t lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

}  // namespace

void KeyDecoder::Push(uint8_t byte) {
  if (pending_.empty()) {
    if (byte == kKeyEscape || byte >= 0x80) {
      pending_ += static_cast<char>(byte);
      if (byte >= 0x80) DecodeUtf8();
      return;
    }
    if (byte == 127) byte = kKeyBackspace;  // most terminals send DEL for Backspace
    if (byte == '\n') byte = kKeyEnter;
    Emit(byte, false);
    return;
  }
  pending_ += static_cast<char>(byte);
  if (static_cast<uint8_t>(pending_[0]) == kKeyEscape) {
    DecodeSequence();
  } else {
    DecodeUtf8();
  }
}

void KeyDecoder::DecodeSequence() {
  const std::string body = pending_.substr(1);
  if (body.size() == 1 && body[0] != '[' && body[0] != 'O') {
    // Escape followed by an ordinary key: both keys, as typed.
    pending_.clear();
    Emit(kKeyEscape, false);
    Push(static_cast<uint8_t>(body[0]));
    return;
  }
  const uint8_t last = static_cast<uint8_t>(body.back());
  const bool finished = body.size() >= 2 && IsFinalByte(last) && !(body == "[[");
  if (!finished && body.size() < 16) return;
  pending_.clear();
  const auto& table = SequenceTable();
  const auto it = table.find(WithoutModifiers(body));
  if (it != table.end()) Emit(it->second, true);  // unknown sequences are dropped
}

void KeyDecoder::DecodeUtf8() {
  const auto lead = static_cast<uint8_t>(pending_[0]);
  if (pending_.size() < Utf8Length(lead)) return;
  char32_t cp = 0;
  if (pending_.size() == 1) {
    cp = lead;  // a stray byte: take it as code page 437 already
    pending_.clear();
    Emit(lead, false);
    return;
  }
  cp = lead & (0x7F >> pending_.size());
  for (std::size_t i = 1; i < pending_.size(); ++i) cp = (cp << 6) | (pending_[i] & 0x3F);
  pending_.clear();
  if (const uint8_t c = UnicodeToCp437(cp)) Emit(c, false);
}

void KeyDecoder::EndOfInput() {
  if (pending_ == std::string(1, static_cast<char>(kKeyEscape))) Emit(kKeyEscape, false);
  pending_.clear();
}

KeyCode KeyDecoder::Pop() {
  const KeyCode key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace zorv
