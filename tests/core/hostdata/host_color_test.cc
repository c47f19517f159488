/*
 * Tests HostColor, which turns a foreground number and a background number into a string of tilde
 * codes. The cases show that foregrounds 0 to 15 and backgrounds 0 to 7 each have their own code.
 * Foregrounds of 128 and above add one extra code, keeping their colour code only up to 143.
 * Numbers outside these ranges give no code for that part.
 */
#include "core/hostdata/host_color.h"

#include <gtest/gtest.h>

#include <string>

namespace zorv {
namespace {

TEST(HostColorTest, CodesForColourPairs) {
  const struct {
    int foreground, background;
    std::string codes;
  } cases[] = {
      {14, 0, "~D~i"},  {11, 1, "~G~m"},  {137, 0, "~E~8"}, {20, 9, ""},     {0, 0, "~a~i"},
      {2, 0, "~c~i"},   {7, 7, "~h~p"},   {8, 2, "~A~k"},   {12, 4, "~B~j"}, {15, 6, "~H~l"},
      {3, 3, "~g~o"},   {5, 5, "~f~n"},   {13, 8, "~F"},    {16, 0, "~i"},   {127, 7, "~p"},
      {140, 5, "~B~8"}, {128, 0, "~a~8"}, {143, 0, "~H~8"}, {144, 0, "~8"},  {255, 255, "~8"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HostColor(static_cast<uint8_t>(c.foreground), static_cast<uint8_t>(c.background)),
              c.codes)
        << c.foreground << "," << c.background;
  }
}

TEST(HostColorTest, EveryColourHasItsOwnCode) {
  std::string all;
  for (int colour = 0; colour < 16; ++colour) all += HostColor(static_cast<uint8_t>(colour), 99);
  EXPECT_EQ(all, "~a~e~c~g~b~f~d~h~A~E~C~G~B~F~D~H");
  std::string backgrounds;
  for (int background = 0; background < 8; ++background) {
    backgrounds += HostColor(99, static_cast<uint8_t>(background));
  }
  EXPECT_EQ(backgrounds, "~i~m~k~o~j~n~l~p");
}

}  // namespace
}  // namespace zorv
