// Messages and the daily journal through the file layer.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/hostdata/host_files.h"
#include "core/runtime/dates.h"
#include "core/runtime/exit_codes.h"
#include "tests/core/hostdata/host_files_fixture.h"
#include "tests/support/file_size_limit.h"

namespace zorv {
namespace {

namespace fs = std::filesystem;
using testing::ExitCodeOf;
using testing::Lines;
using testing::ReadRecordAt;
using testing::RecordCountOf;

// Only the recipient and the text are set, so two results compare equal when those two fields
// agree.
MessageRecord MessageTo(int16_t recipient, const std::string& text = "") {
  MessageRecord message;
  message.SetRecipient(recipient);
  message.SetText(text);
  return message;
}

class MessagesTest : public testing::HostFilesTest {
 protected:
  // The recipients of the records of TWSMF.DAT as they are on disk.
  std::vector<int16_t> RecipientsOnDisk() const {
    std::vector<int16_t> recipients;
    // Counts records from the path of TWSMF.DAT and the record size, then reads each record
    // straight from disk, independent of the file layer.
    const int count = RecordCountOf(PathOf("TWSMF.DAT"), MessageRecord::kSize);
    for (int n = 0; n < count; ++n) {
      recipients.push_back(ReadRecordAt<MessageRecord>(PathOf("TWSMF.DAT"), n).Recipient());
    }
    return recipients;
  }
};

TEST_F(MessagesTest, PostMessageFillsTheLowestFreeRecordsThenAppends) {
  // Record 0 is free by its recipient, yet never taken.
  universe.messages = {MessageTo(0), MessageTo(3), MessageTo(0, "old"), MessageTo(5), MessageTo(0)};
  HostFiles& files = Open();
  EXPECT_EQ(files.MessageCount(), 5);
  // Record 0 is skipped, so the lowest free record is 2.
  EXPECT_EQ(files.FindEmptyMessage(), 2);

  files.PostMessage(MessageTo(7, "first"));
  EXPECT_EQ(RecipientsOnDisk(), (std::vector<int16_t>{0, 3, 7, 5, 0}));
  EXPECT_EQ(ReadRecordAt<MessageRecord>(PathOf("TWSMF.DAT"), 2), MessageTo(7, "first"));
  files.PostMessage(MessageTo(8, "second"));
  // Records 2 and 4 are now taken, so 0 means no record is free, and the next message is appended
  // as record 5.
  EXPECT_EQ(files.FindEmptyMessage(), 0);
  files.PostMessage(MessageTo(9, "third"));
  EXPECT_EQ(RecipientsOnDisk(), (std::vector<int16_t>{0, 3, 7, 5, 8, 9}));
  EXPECT_EQ(ReadRecordAt<MessageRecord>(PathOf("TWSMF.DAT"), 5), MessageTo(9, "third"));
  EXPECT_EQ(files.MessageCount(), 6);

  // A freed record is found again.
  files.WriteMessage(1, MessageTo(0));
  // Writing recipient 0 frees a record, and that record is found again as the lowest free one.
  EXPECT_EQ(files.FindEmptyMessage(), 1);
  EXPECT_TRUE(lines().empty());
}

TEST_F(MessagesTest, AFileOfOnlyRecordZeroGetsItsFirstMessageAtRecordOne) {
  universe.messages = {MessageTo(0)};
  HostFiles& files = Open();
  // 0 again means nothing is free, so the first message goes after record 0, into record 1.
  EXPECT_EQ(files.FindEmptyMessage(), 0);
  files.PostMessage(MessageTo(4, "hello"));
  EXPECT_EQ(RecipientsOnDisk(), (std::vector<int16_t>{0, 4}));
}

TEST_F(MessagesTest, AnEmptyMessageFileGetsThePlaceholderBeforeTheFirstMessage) {
  // A message in record 0 would never be read: an emptied file starts over as a new one does.
  universe.messages.clear();
  HostFiles& files = Open();
  EXPECT_EQ(files.MessageCount(), 0);
  files.PostMessage(MessageTo(4, "hello"));
  // Record 0 gets a placeholder addressed to recipient 1. It is stamped with the time from the
  // test runtime's clock and the date of the configuration's current day, and the message follows
  // as record 1.
  EXPECT_EQ(RecipientsOnDisk(), (std::vector<int16_t>{1, 4}));
  MessageRecord placeholder;
  placeholder.SetRecipient(1);
  placeholder.SetTime("07:05:09 PM");
  placeholder.SetDate(GameDateText(static_cast<uint16_t>(universe.config.CurrentDay())));
  EXPECT_EQ(ReadRecordAt<MessageRecord>(PathOf("TWSMF.DAT"), 0), placeholder);
  EXPECT_EQ(ReadRecordAt<MessageRecord>(PathOf("TWSMF.DAT"), 1), MessageTo(4, "hello"));
  EXPECT_EQ(lines(), Lines{});
}

TEST_F(MessagesTest, ResetMessagesTakesItsOwnFailure) {
  HostFiles& files = Open();
  EXPECT_TRUE(files.ResetMessages());
  files.CloseGameFiles();
  // Once the files are closed, the reset fails without printing anything.
  EXPECT_FALSE(files.ResetMessages());
  EXPECT_TRUE(lines().empty());
  EXPECT_FALSE(files.CheckIO("nothing pending"));  // the failure was taken
  EXPECT_TRUE(lines().empty());
}

using JournalTest = testing::HostFilesTest;

TEST_F(JournalTest, LinesAreAppendedCutAt160AndStamped) {
  JournalRecord earlier;
  earlier.SetText("yesterday");
  universe.journal = {earlier, earlier};
  universe.config.SetCurrentDay(static_cast<int16_t>(34500));
  HostFiles& files = Open();
  const std::string long_line = std::string(150, 'a') + std::string(50, 'b');
  // Each line is stamped and appended after the existing records, so the file grows from 2 records
  // to 4.
  files.WriteJournal("~CA ship was destroyed");
  files.WriteJournal(long_line);

  const std::string path = PathOf("TWOPENG.DAT");
  ASSERT_EQ(RecordCountOf(path, JournalRecord::kSize), 4);
  EXPECT_EQ(ReadRecordAt<JournalRecord>(path, 1), earlier);
  JournalRecord expected;
  expected.SetText("~CA ship was destroyed");
  expected.SetTime("07:05:09 PM");
  expected.SetDate(GameDateText(34500));  // the configuration's current day
  EXPECT_EQ(ReadRecordAt<JournalRecord>(path, 2), expected);
  // The 200-character line keeps only its first 160 characters: all 150 'a' characters and 10 'b'
  // characters.
  expected.SetText(long_line.substr(0, 160));
  EXPECT_EQ(ReadRecordAt<JournalRecord>(path, 3), expected);
  EXPECT_TRUE(lines().empty());
}

TEST_F(JournalTest, AJournalThatCannotBeWrittenStopsWithExitCodeOne) {
  // A full disk takes nothing. (A journal that cannot be opened stops the opening of the files.)
  universe.Write(tmp_.path().string());
  fs::remove(PathOf("TWOPENG.DAT"));
  HostFiles& files = OpenWritten();
  // With a size limit of 0, writing to the journal, which was removed before opening, fails. The
  // layer prints an error naming record 1 and the file, then stops with exit code kFailure.
  testing::FileSizeLimit disk_full(0);
  EXPECT_EQ(ExitCodeOf([&] { files.WriteJournal("A line"); }), exit_code::kFailure);
  EXPECT_EQ(lines(), (Lines{"**ERROR** [101] - Disk write error.",
                            "This error occurred: WRITING Record #1, " + PathOf("TWOPENG.DAT")}));
}

}  // namespace
}  // namespace zorv
