/*
 * Checks RecordFile, which reads and writes fixed-size records of a file by number and returns an
 * io_error code from each call. Open and Create must come first; Read, Write, PeekU16 and
 * RecordCount then work on the file as it stood at opening plus every write since, and Close ends
 * that. A partial record at the end is not counted. A write reaches the disk at once, a write past
 * the end fills the gap with zero records, and a failed write is taken back.
 */
#include "core/hostdata/record_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/runtime/io_error.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/mini_universe.h"
#include "tests/support/temp_dir.h"

namespace zorv {
namespace {

using testing::ReadFile;
using testing::RecordCountOf;
using testing::TempDir;
using testing::WriteFile;

constexpr std::size_t kSize = 8;
using Record = std::vector<uint8_t>;

Record Filled(uint8_t value) { return Record(kSize, value); }

// Three records of 8 bytes, 0x10, 0x11 and 0x12, and a partial record of three bytes.
std::string ThreeRecordsAndAHalf() {
  // 3 * 8 bytes plus "xyz" make 27 bytes, of which three whole records count.
  std::string content;
  for (char c : {'\x10', '\x11', '\x12'}) content += std::string(kSize, c);
  return content + "xyz";
}

class RecordFileTest : public ::testing::Test {
 protected:
  TempDir tmp_;
  std::string path_ = tmp_.File("TEST.DAT");
};

// The cause of each failure picks the code: no file, no folder, or a folder where the file should
// be.
TEST_F(RecordFileTest, OpenFailuresCarryTheGameErrorNumbers) {
  std::filesystem::create_directory(tmp_.File("FOLDER"));
  const struct {
    std::string path;
    int error;
  } cases[] = {
      {tmp_.File("MISSING.DAT"), io_error::kFileNotFound},
      {tmp_.File("NOFOLDER/TEST.DAT"), io_error::kPathNotFound},
      {tmp_.File("FOLDER"), io_error::kAccessDenied},
  };
  for (const auto& c : cases) {
    RecordFile file("TEST.DAT", kSize);
    EXPECT_EQ(file.Open(c.path), c.error) << c.path;
    EXPECT_FALSE(file.is_open());
    EXPECT_EQ(file.path(), c.path);  // the report names what was tried
  }
}

TEST_F(RecordFileTest, ReadsWholeRecordsAndFailsPastTheEnd) {
  WriteFile(path_, ThreeRecordsAndAHalf());
  RecordFile file("TEST.DAT", kSize);
  ASSERT_EQ(file.Open(path_), io_error::kNone);
  EXPECT_EQ(file.RecordCount(), 3);  // the partial record does not count
  Record record(kSize);
  EXPECT_EQ(file.Read(2, record.data()), io_error::kNone);
  EXPECT_EQ(record, Filled(0x12));
  record = Filled(0x55);
  // -1 is refused with the same read error as a number past the end.
  for (int32_t past : {3, 4, 1000000, -1}) {
    EXPECT_EQ(file.Read(past, record.data()), io_error::kDiskReadError) << past;
  }
  EXPECT_EQ(record, Filled(0x55));  // a failed read leaves the caller's record alone
}

TEST_F(RecordFileTest, WriteInPlaceChangesOnlyThatRecordOnDisk) {
  WriteFile(path_, ThreeRecordsAndAHalf());
  RecordFile file("TEST.DAT", kSize);
  ASSERT_EQ(file.Open(path_), io_error::kNone);
  ASSERT_EQ(file.Write(1, Filled(0xA1).data()), io_error::kNone);

  std::string expected = ThreeRecordsAndAHalf();
  // Only bytes 8 to 15 change; the records around them and the three trailing bytes stay.
  expected.replace(kSize, kSize, std::string(kSize, '\xA1'));
  EXPECT_EQ(ReadFile(path_), expected);  // on disk at once, the partial tail kept
  Record record(kSize);
  ASSERT_EQ(file.Read(1, record.data()), io_error::kNone);
  EXPECT_EQ(record, Filled(0xA1));
}

TEST_F(RecordFileTest, WritePastTheEndExtendsTheFileWithZeroRecords) {
  WriteFile(path_, std::string(kSize, '\x10'));
  RecordFile file("TEST.DAT", kSize);
  ASSERT_EQ(file.Open(path_), io_error::kNone);
  // The file holds one record, so writing record 3 adds records 1 and 2 as zeros: 32 bytes, four
  // records.
  ASSERT_EQ(file.Write(3, Filled(0x33).data()), io_error::kNone);

  EXPECT_EQ(file.RecordCount(), 4);
  EXPECT_EQ(RecordCountOf(path_, kSize), 4);
  EXPECT_EQ(ReadFile(path_),
            std::string(kSize, '\x10') + std::string(2 * kSize, '\0') + std::string(kSize, '\x33'));
  // What the scans see is what the disk holds.
  for (int32_t n = 0; n < 4; ++n) {
    Record in_memory(kSize);
    ASSERT_EQ(file.Read(n, in_memory.data()), io_error::kNone);
    EXPECT_EQ(in_memory, testing::ReadRawRecord(path_, kSize, n)) << "record " << n;
  }
}

TEST_F(RecordFileTest, CreateReplacesAnOldFileWithAnEmptyOne) {
  WriteFile(path_, ThreeRecordsAndAHalf());
  RecordFile file("TEST.DAT", kSize);
  // Create empties an existing file rather than opening what it held.
  ASSERT_EQ(file.Create(path_), io_error::kNone);
  EXPECT_TRUE(file.is_open());
  EXPECT_EQ(file.RecordCount(), 0);
  EXPECT_EQ(ReadFile(path_), "");
  ASSERT_EQ(file.Write(0, Filled(0x01).data()), io_error::kNone);
  EXPECT_EQ(ReadFile(path_), std::string(kSize, '\x01'));
}

TEST_F(RecordFileTest, EveryOperationOnAClosedFileFailsAsNotOpen) {
  WriteFile(path_, ThreeRecordsAndAHalf());
  RecordFile file("TEST.DAT", kSize);
  Record record(kSize);
  EXPECT_EQ(file.CheckOpen(), io_error::kFileNotOpen);  // never opened
  ASSERT_EQ(file.Open(path_), io_error::kNone);
  EXPECT_EQ(file.CheckOpen(), io_error::kNone);
  ASSERT_EQ(file.Close(), io_error::kNone);

  EXPECT_EQ(file.CheckOpen(), io_error::kFileNotOpen);
  EXPECT_EQ(file.Read(0, record.data()), io_error::kFileNotOpen);
  EXPECT_EQ(file.Write(0, Filled(0x77).data()), io_error::kFileNotOpen);
  EXPECT_EQ(file.Close(), io_error::kFileNotOpen);
  // A closed file reports no records rather than an error code.
  EXPECT_EQ(file.RecordCount(), 0);
  EXPECT_EQ(ReadFile(path_), ThreeRecordsAndAHalf());
}

TEST_F(RecordFileTest, ReopeningLoadsTheFileAsItIsNow) {
  WriteFile(path_, std::string(kSize, '\x10'));
  RecordFile file("TEST.DAT", kSize);
  ASSERT_EQ(file.Open(path_), io_error::kNone);
  ASSERT_EQ(file.Close(), io_error::kNone);
  WriteFile(path_, ThreeRecordsAndAHalf());
  ASSERT_EQ(file.Open(path_), io_error::kNone);
  EXPECT_EQ(file.RecordCount(), 3);
  Record record(kSize);
  ASSERT_EQ(file.Read(2, record.data()), io_error::kNone);
  EXPECT_EQ(record, Filled(0x12));
}

TEST_F(RecordFileTest, AFailedWriteChangesNothingInMemoryNorOnDisk) {
  WriteFile(path_, "");
  RecordFile file("TEST.DAT", kSize);
  ASSERT_EQ(file.Open(path_), io_error::kNone);
  // The limit of 4 bytes lets half of the 8-byte record through, so the write fails partway.
  const testing::FileSizeLimit disk_full(kSize / 2);  // half a record fits
  EXPECT_EQ(file.Write(0, Filled(0x01).data()), io_error::kDiskWriteError);
  // The failed write must not count as a record, so reading record 0 still fails.
  EXPECT_EQ(file.RecordCount(), 0);
  Record record(kSize);
  EXPECT_EQ(file.Read(0, record.data()), io_error::kDiskReadError);
  EXPECT_EQ(ReadFile(path_), "") << "the half record at the end is taken back";
}

TEST_F(RecordFileTest, ANegativeWriteIsRefused) {
  WriteFile(path_, std::string(kSize, '\x10'));
  RecordFile file("TEST.DAT", kSize);
  ASSERT_EQ(file.Open(path_), io_error::kNone);
  // A negative number is refused with the write error itself, and the file is left as it was.
  EXPECT_EQ(file.Write(-1, Filled(0x01).data()), io_error::kDiskWriteError);
  EXPECT_EQ(ReadFile(path_), std::string(kSize, '\x10'));
}

// A peek gives what a read would, for exactly the records a read would give.
TEST_F(RecordFileTest, APeekGivesTheFieldAReadWouldGive) {
  WriteFile(path_, ThreeRecordsAndAHalf());
  RecordFile file("TEST.DAT", kSize);
  uint16_t value = 0;
  EXPECT_FALSE(file.PeekU16(0, 0, value)) << "not open";
  ASSERT_EQ(file.Open(path_), io_error::kNone);
  EXPECT_TRUE(file.PeekU16(1, 6, value));
  // Record 1 is all 0x11, so bytes 6 and 7 read as 0x1111.
  EXPECT_EQ(value, 0x1111);
  Record changed = Filled(0x12);
  changed[6] = 0x34;
  changed[7] = 0x02;
  ASSERT_EQ(file.Write(2, changed.data()), io_error::kNone);
  EXPECT_TRUE(file.PeekU16(2, 6, value));
  EXPECT_EQ(value, 0x0234) << "little-endian, as written";
  for (int32_t past : {3, 4, 1000000, -1}) EXPECT_FALSE(file.PeekU16(past, 0, value)) << past;
  // Offset 7 plus two bytes would end at 9, past the 8-byte record.
  EXPECT_FALSE(file.PeekU16(0, kSize - 1, value)) << "a field beyond the record";
  // None of the failed peeks changed the value left by the last good one.
  EXPECT_EQ(value, 0x0234);
}

}  // namespace
}  // namespace zorv
