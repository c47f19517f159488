/*
 * Checks RecordBytes, a fixed-size record whose bytes start at zero and compare as a whole. Its
 * fields are read and written little-endian at offsets given at runtime or as template arguments.
 * Any field that would reach past the last byte throws std::out_of_range and leaves the record
 * unchanged.
 */
#include "core/hostdata/record_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace zorv {
namespace {

using Record16 = RecordBytes<16>;

TEST(RecordBytesTest, FreshRecordIsZeroAndComparesByBytes) {
  Record16 a;
  EXPECT_EQ(Record16::kSize, 16u);
  EXPECT_TRUE(std::all_of(a.bytes().begin(), a.bytes().end(), [](uint8_t b) { return b == 0; }));
  Record16 b;
  EXPECT_EQ(a, b);
  b.SetU8(15, 1);
  EXPECT_NE(a, b);
  EXPECT_EQ(b.data()[15], 1);
}

TEST(RecordBytesTest, RuntimeAndCompileTimeOffsetsAddressTheSameBytes) {
  Record16 r;
  r.SetS16<2>(-2);
  EXPECT_EQ(r.S16(2), -2);
  // -2 is stored as 0xFFFE, so the same two bytes read back as -2 signed and 65535 unsigned.
  EXPECT_EQ(r.U16(2), 0xFFFE);
  r.SetS32(4, 0x01020304);
  EXPECT_EQ(r.S32<4>(), 0x01020304);
  // Little-endian: the lowest byte, 0x04, sits at offset 4 and the highest, 0x01, at offset 7.
  EXPECT_EQ(r.U8(4), 0x04);
  EXPECT_EQ(r.U8<7>(), 0x01);
  r.SetReal<10>(100000.0);
  EXPECT_EQ(r.Real(10), 100000.0);
  EXPECT_EQ(r.U8(10), 0x91);
  r.SetDouble(0, 2.5);
  EXPECT_EQ(r.Double<0>(), 2.5);
}

TEST(RecordBytesTest, TextAndFillByOffset) {
  Record16 r;
  r.Fill(0, 16, 0xAA);
  // A text field takes its length plus one byte, so at offset 3 with length 4 it spans bytes 3 to
  // 7 and bytes 2 and 8 keep 0xAA; longer text is cut to "abcd".
  r.SetText(3, 4, "abcdef");
  EXPECT_EQ(r.Text(3, 4), "abcd");
  EXPECT_EQ((r.Text<3, 4>()), "abcd");
  EXPECT_EQ(r.TextLength(3, 4), 4u);
  EXPECT_EQ(r.U8(2), 0xAA);
  EXPECT_EQ(r.U8(8), 0xAA);
  r.Fill<12, 4>(0);
  EXPECT_EQ(r.U8(11), 0xAA);
  EXPECT_EQ(r.S32(12), 0);
}

TEST(RecordBytesTest, FieldsAtTheEndFitAndFieldsPastItThrow) {
  Record16 r;
  r.SetU8(15, 7);
  r.SetU16(14, 0x0707);
  r.SetS32(12, 1);
  r.SetText(0, 15, "x");
  // A zero-length fill that starts exactly at the end is accepted.
  r.Fill(16, 0, 0xFF);  // nothing to fill, but still inside
  const Record16 before = r;
  EXPECT_THROW(r.U8(16), std::out_of_range);
  EXPECT_THROW(r.SetU16(15, 1), std::out_of_range);
  EXPECT_THROW(r.S32(13), std::out_of_range);
  EXPECT_THROW(r.Double(9), std::out_of_range);
  EXPECT_THROW(r.SetReal(11, 1.0), std::out_of_range);
  // By the same length-plus-one rule, 15 characters fit at offset 0 but not at offset 1.
  EXPECT_THROW(r.Text(1, 15), std::out_of_range);
  EXPECT_THROW(r.SetText(0, 256, "x"), std::out_of_range);
  EXPECT_THROW(r.Fill(10, 7, 0xFF), std::out_of_range);
  // Offsets and counts near the top of size_t must throw rather than wrap around in the bounds
  // check.
  EXPECT_THROW(r.U8(static_cast<std::size_t>(-1)), std::out_of_range);
  EXPECT_THROW(r.Fill(1, static_cast<std::size_t>(-1), 0xFF), std::out_of_range);
  EXPECT_EQ(r, before);  // a refused write touched nothing
}

}  // namespace
}  // namespace zorv
