/*
 * Maps a ship class number to the host colour codes for its name through a fixed table. Numbers
 * that IsShipClass rejects get empty text.
 */
#include "core/messages/ship_class_color.h"

#include <array>
#include <cstdint>

#include "core/hostdata/host_color.h"
#include "core/hostdata/ship_types.h"

namespace zorv {
namespace {

struct ColorPair {
  uint8_t foreground;
  uint8_t background;
};

// Indexed by class; foregrounds from 128 blink.
constexpr std::array<ColorPair, kShipClassCount> kClassColors = {{
    {137, 0},  // escape pod: blinking light blue
    {2, 0},   {5, 0}, {6, 0},  {14, 0}, {4, 0}, {3, 0}, {9, 0},  {10, 0}, {11, 1}, {13, 0},
    {11, 0},  {1, 7}, {12, 0}, {14, 1}, {4, 7}, {0, 4}, {12, 0}, {12, 0}, {12, 0},
}};

}  // namespace

std::string ShipClassColor(int ship_class) {
  // Only numbers that IsShipClass accepts reach the table index below.
  if (!IsShipClass(ship_class)) return {};
  const ColorPair pair = kClassColors[static_cast<std::size_t>(ship_class)];
  return HostColor(pair.foreground, pair.background);
}

}  // namespace zorv
