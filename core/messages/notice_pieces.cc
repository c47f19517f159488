/*
 * Builds the colour codes and text fragments that notice texts are joined from. Each function
 * returns a new string, so pieces can be concatenated freely with +.
 */
#include "core/messages/notice_pieces.h"

#include "core/hostdata/host_color.h"
#include "core/hostdata/ship_types.h"
#include "core/messages/ship_class_color.h"
#include "core/runtime/ansi.h"
#include "core/runtime/text.h"

namespace zorv::notice_piece {
namespace {

// Added to a foreground colour to make it blink, as BlinkingLightRed does with light red.
constexpr uint8_t kBlink = 128;

}  // namespace

std::string Green() { return HostColor(kGreen, kBlack); }
std::string Magenta() { return HostColor(kMagenta, kBlack); }
std::string LightRed() { return HostColor(kLightRed, kBlack); }
std::string LightCyan() { return HostColor(kLightCyan, kBlack); }
std::string Yellow() { return HostColor(kYellow, kBlack); }
std::string BlinkingLightRed() { return HostColor(kBlink + kLightRed, kBlack); }

std::string Name(std::string_view name) { return TrimRight(name); }

std::string Number(int64_t value) { return IntToText(value); }

std::string Grouped(int64_t value) { return InsertThousands(IntToText(value)); }

// An unknown class gives an empty name, and ShipClassColor gives empty text for a non-class, so
// the piece can come out empty rather than fail.
std::string Class(int ship_class) {
  const ShipType* type = FindShipType(ship_class);
  return ShipClassColor(ship_class) + std::string(type ? type->name : std::string_view());
}

std::string TrimmedClass(int ship_class) {
  return ShipClassColor(ship_class) + std::string(ShipTypeName(ship_class));
}

std::string AtTimeOnDate(const NoticeStamp& stamp) { return Green() + " at " + TimeOnDate(stamp); }

std::string TimeOnDate(const NoticeStamp& stamp) {
  return Yellow() + stamp.time + Green() + " on " + Yellow() + stamp.date;
}

// Mark(level) is put in front of the text; notices use level 3 unless they pass another.
std::string Progress(std::string_view text, int level) { return Mark(level) + std::string(text); }

}  // namespace zorv::notice_piece
