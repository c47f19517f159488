/*
 * Tests the byte coding of host records: little-endian integers, IEEE doubles, a six-byte Real
 * whose first byte is the exponent and which holds 40 significant bits, and text fields that start
 * with a length byte. Each Encode function writes into a buffer the caller provides, and the
 * matching Decode reads it back. The tests check exact bytes as well as round trips.
 */
#include "core/hostdata/coding.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace zorv {
namespace {

using Bytes6 = std::array<uint8_t, 6>;

// Returns the six bytes by value so that whole encodings can be compared with EXPECT_EQ.
Bytes6 RealBytes(double value) {
  Bytes6 bytes{};
  EncodeReal(bytes.data(), value);
  return bytes;
}

TEST(CodingTest, IntegersAreLittleEndian) {
  std::array<uint8_t, 4> b{};
  EncodeU16(b.data(), 0x1234);
  EXPECT_EQ(b[0], 0x34);
  EXPECT_EQ(b[1], 0x12);
  EXPECT_EQ(DecodeU16(b.data()), 0x1234);

  // -11 is 0xFFF5 in two's complement, stored low byte first.
  EncodeS16(b.data(), -11);
  EXPECT_EQ(b[0], 0xF5);
  EXPECT_EQ(b[1], 0xFF);
  EXPECT_EQ(DecodeS16(b.data()), -11);

  EncodeS32(b.data(), -1000);  // 0xFFFFFC18
  EXPECT_EQ(b, (std::array<uint8_t, 4>{0x18, 0xFC, 0xFF, 0xFF}));
  EXPECT_EQ(DecodeS32(b.data()), -1000);

  EncodeS32(b.data(), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(b, (std::array<uint8_t, 4>{0x00, 0x00, 0x00, 0x80}));
  EXPECT_EQ(DecodeS32(b.data()), std::numeric_limits<int32_t>::min());

  // The same two bytes read as 65535 unsigned and as -1 signed.
  const std::array<uint8_t, 2> high{0xFF, 0xFF};
  EXPECT_EQ(DecodeU16(high.data()), 65535);
  EXPECT_EQ(DecodeS16(high.data()), -1);
}

TEST(CodingTest, DoubleIsIeeeLittleEndian) {
  std::array<uint8_t, 8> b{};
  EncodeDouble(b.data(), 1.0);
  // 1.0 is 0x3FF0000000000000, and little-endian order puts its high bytes last.
  EXPECT_EQ(b, (std::array<uint8_t, 8>{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  EncodeDouble(b.data(), 500000.0);
  EXPECT_EQ(DecodeDouble(b.data()), 500000.0);
  EncodeDouble(b.data(), 0.0);
  EXPECT_EQ(b, (std::array<uint8_t, 8>{}));
}

struct RealCase {
  double value;
  Bytes6 bytes;
};

TEST(CodingTest, RealMatchesTheGameBytes) {
  const RealCase cases[] = {
      {100000.0, {0x91, 0x00, 0x00, 0x00, 0x50, 0x43}},
      {500000.0, {0x93, 0x00, 0x00, 0x00, 0x24, 0x74}},
      {0.0, {0, 0, 0, 0, 0, 0}},
      {1.0, {0x81, 0, 0, 0, 0, 0}},
      {-1.0, {0x81, 0, 0, 0, 0, 0x80}},
      {0.5, {0x80, 0, 0, 0, 0, 0}},
      {-2.5, {0x82, 0, 0, 0, 0, 0xA0}},
      // 0.3 * 2^39 = 164926744166.4, rounded down to 0x2666666666.
      {1.3, {0x81, 0x66, 0x66, 0x66, 0x66, 0x26}},
      {1e20, {0xC3, 0xAC, 0xC5, 0xEB, 0x78, 0x2D}},
  };
  // As 1.0 and -1.0 show, a negative value differs from its positive only in the top bit of the
  // last byte.
  for (const RealCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RealBytes(c.value), c.bytes);
  }
}

TEST(CodingTest, RealRoundTripsWithinItsPrecision) {
  const double values[] = {100000.0, 500000.0, 0.0,   -100000.0, 1.3,   -1.3,     0.6,
                           123.456,  -0.001,   1e-30, 1e30,      41300, 539000.0, 2.0};
  for (double value : values) {
    SCOPED_TRACE(value);
    const Bytes6 bytes = RealBytes(value);
    const double back = DecodeReal(bytes.data());
    // 40 significant bits: the relative error of rounding is at most 2^-40.
    EXPECT_LE(std::fabs(back - value), std::fabs(value) * std::ldexp(1.0, -40));
    EXPECT_EQ(RealBytes(back), bytes);  // a decoded Real encodes to the same bytes
  }
  EXPECT_EQ(DecodeReal(RealBytes(100000.0).data()), 100000.0);  // exact when it fits
}

TEST(CodingTest, RealRoundsToNearestAndCarriesIntoTheExponent) {
  // The last fraction bit is worth 2^-39: 3/4 of it rounds up, 1/4 of it rounds down.
  EXPECT_EQ(RealBytes(1.0 + std::ldexp(3.0, -41)), (Bytes6{0x81, 0x01, 0, 0, 0, 0}));
  EXPECT_EQ(RealBytes(1.0 + std::ldexp(1.0, -41)), (Bytes6{0x81, 0, 0, 0, 0, 0}));
  // Just below 2: the fraction rounds up to 2^39 and becomes the next exponent.
  EXPECT_EQ(RealBytes(2.0 - std::ldexp(1.0, -45)), (Bytes6{0x82, 0, 0, 0, 0, 0}));
}

TEST(CodingTest, RealOutOfRangeIsClamped) {
  const Bytes6 largest{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
  const Bytes6 most_negative{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  // Values too large, infinity included, clamp to the largest magnitude of their sign, while NaN,
  // values too small to hold and negative zero all encode as zero bytes.
  EXPECT_EQ(RealBytes(1e300), largest);
  EXPECT_EQ(RealBytes(std::numeric_limits<double>::infinity()), largest);
  EXPECT_EQ(RealBytes(-std::numeric_limits<double>::infinity()), most_negative);
  EXPECT_EQ(RealBytes(std::numeric_limits<double>::quiet_NaN()), Bytes6{});
  EXPECT_EQ(RealBytes(1e-300), Bytes6{});
  EXPECT_EQ(RealBytes(-0.0), Bytes6{});
  EXPECT_GT(DecodeReal(largest.data()), 1e38);
}

TEST(CodingTest, RealWithZeroExponentIsZeroWhateverTheFraction) {
  const Bytes6 bytes{0x00, 0x12, 0x34, 0x56, 0x78, 0x9A};
  EXPECT_EQ(DecodeReal(bytes.data()), 0.0);
}

TEST(CodingTest, TextReadsItsLengthAndClampsACorruptOne) {
  std::vector<uint8_t> field = {3, 'a', 'b', 'c', 'd', 'e'};
  EXPECT_EQ(DecodeText(field.data(), 5), "abc");
  field[0] = 200;  // more than the capacity of 5
  // A length byte above the capacity is clamped to it, so a corrupt length never reads past the
  // field.
  EXPECT_EQ(DecodeText(field.data(), 5), "abcde");
  EXPECT_EQ(DecodeTextLength(field.data(), 5), 5u);
  field[0] = 0;
  EXPECT_EQ(DecodeText(field.data(), 5), "");
}

TEST(CodingTest, TextWriteCutsToCapacityAndKeepsTheTail) {
  std::vector<uint8_t> field(8, 0xAA);  // a text of capacity 5 and two bytes after it
  EncodeText(field.data(), 5, "xy");
  EXPECT_EQ(field, (std::vector<uint8_t>{2, 'x', 'y', 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}));
  // Longer text is cut to the capacity; bytes after the field, and old characters beyond a shorter
  // new length, are left as they were.
  EncodeText(field.data(), 5, "1234567");
  EXPECT_EQ(field, (std::vector<uint8_t>{5, '1', '2', '3', '4', '5', 0xAA, 0xAA}));
  EncodeText(field.data(), 5, "");
  EXPECT_EQ(field, (std::vector<uint8_t>{0, '1', '2', '3', '4', '5', 0xAA, 0xAA}));
}

TEST(CodingTest, TextKeepsCodePageBytes) {
  std::vector<uint8_t> field(4, 0);
  const std::string text = "\xB0\xDB\xFF";
  // Bytes above 0x7F pass through unchanged, with no character-set conversion.
  EncodeText(field.data(), 3, text);
  EXPECT_EQ(DecodeText(field.data(), 3), text);
}

}  // namespace
}  // namespace zorv
