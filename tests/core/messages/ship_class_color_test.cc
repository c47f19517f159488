#include "core/messages/ship_class_color.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

TEST(ShipClassColorTest, EachClassHasTheGamesColours) {
  const char* const kExpected[] = {
      "~E~8",  // 0: blinking light blue; a blinking colour has no background code
      "~c~i", "~f~i", "~d~i", "~D~i", "~b~i", "~g~i", "~E~i", "~C~i",
      "~G~m",  // 9: light cyan on blue
      "~F~i", "~G~i",
      "~e~p",  // 12: blue on light grey
      "~B~i",  // 13: light red, like 17 to 19
      "~D~m", "~b~p",
      "~a~j",  // 16: black on red
      "~B~i", "~B~i", "~B~i"};
  for (int ship_class = 0; ship_class < 20; ++ship_class) {
    EXPECT_EQ(ShipClassColor(ship_class), kExpected[ship_class]) << "class " << ship_class;
  }
}

TEST(ShipClassColorTest, ANumberThatIsNoClassHasNoColour) {
  EXPECT_EQ(ShipClassColor(20), "");
  EXPECT_EQ(ShipClassColor(255), "");
  EXPECT_EQ(ShipClassColor(-1), "");
}

}  // namespace
}  // namespace zorv
