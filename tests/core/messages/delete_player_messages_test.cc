/*
 * Tests RemoveHostColors and DeletePlayerMessages against game files written to a temporary
 * folder. Deletion walks TWSMF.DAT and frees each record addressed to the user, except the
 * placeholder record 0. For each freed record it prints a header and the colour-stripped text, in
 * record order. A freed record keeps its slot, so the file's record count stays the same here, and
 * that slot is the next one FindEmptyMessage hands out. Users and senders are compared and printed
 * as unsigned 16-bit values.
 */
#include "core/messages/delete_player_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/messages/game_files_fixture.h"

namespace zorv::testing {
namespace {

TEST(RemoveHostColorsTest, EachTildeGoesWithTheCharacterAfterIt) {
  EXPECT_EQ(RemoveHostColors("~c~iHello~B~i!"), "Hello!");
  EXPECT_EQ(RemoveHostColors("Bye~"), "Bye");  // a lone tilde at the end goes alone
  // The first tilde takes the second as its code, which leaves only x.
  EXPECT_EQ(RemoveHostColors("~~x"), "x");
  EXPECT_EQ(RemoveHostColors("plain"), "plain");
  EXPECT_EQ(RemoveHostColors(""), "");
}

// Every test message carries the same fixed time and date, so the expected header lines can spell
// them out.
MessageRecord Message(int16_t recipient, int16_t sender, const std::string& text) {
  MessageRecord message;
  message.SetRecipient(recipient);
  message.SetSender(sender);
  message.SetText(text);
  message.SetTime("01:02:03 AM");
  message.SetDate("06/07/95");
  return message;
}

class DeletePlayerMessagesTest : public GameFilesTest {
 protected:
  // Deletion reports through the runtime's console, whose lines the fixture collects for
  // comparison.
  void Delete(uint16_t user) { DeletePlayerMessages(*files_, runtime_->out, user); }
};

TEST_F(DeletePlayerMessagesTest, FreesTheUsersMessagesInPlaceAndReportsThem) {
  // Ten messages behind the placeholder; user 5 has records 2, 4 and 9, and the placeholder
  // itself names user 5 as well.
  universe.messages[0].SetRecipient(5);
  // n % 3 + 1 only gives users 1 to 3, so none of these ten records is for user 5 until records 2,
  // 4 and 9 are replaced.
  for (int n = 1; n <= 10; ++n) {
    universe.messages.push_back(
        Message(static_cast<int16_t>(n % 3 + 1), 0, "other " + std::to_string(n)));
  }
  universe.messages[2] = Message(5, 7, "~c~iHello~B~i!");
  universe.messages[4] = Message(5, -3, "Bye~");
  universe.messages[9] = Message(5, -2, "plain text");
  const std::vector<MessageRecord> before = universe.messages;
  Open();

  Delete(5);

  // Senders -3 and -2 print as 65533 and 65534, their unsigned 16-bit forms. The placeholder,
  // though addressed to user 5, gives no lines.
  const std::vector<std::string> expected_lines = {
      "  \xAF Message To [5] From [7], Dated [06/07/95] at [01:02:03 AM] Deleted...",
      "Hello!",
      "  \xAF Message To [5] From [65533], Dated [06/07/95] at [01:02:03 AM] Deleted...",
      "Bye",
      "  \xAF Message To [5] From [65534], Dated [06/07/95] at [01:02:03 AM] Deleted...",
      "plain text",
  };
  EXPECT_EQ(lines(), expected_lines);
  // Placeholder plus ten records: deleting does not shrink the file.
  ASSERT_EQ(StoredCount<MessageRecord>("TWSMF.DAT"), 11);
  for (int n = 0; n <= 10; ++n) {
    SCOPED_TRACE(::testing::Message() << "record " << n);
    const MessageRecord stored = Stored<MessageRecord>("TWSMF.DAT", n);
    if (n != 2 && n != 4 && n != 9) {
      EXPECT_EQ(DifferingOffsets(stored.bytes(), before[n].bytes()), NoOffsets());
      continue;
    }
    // A freed record differs from its old image only in recipient, sender, text, time and date,
    // all cleared.
    MessageRecord freed = before[n];
    freed.SetRecipient(0);
    freed.SetSender(0);
    freed.SetText("");
    freed.SetTime("");
    freed.SetDate("");
    EXPECT_EQ(DifferingOffsets(stored.bytes(), freed.bytes()), NoOffsets());
  }
  // A freed text is empty by its length; the characters behind it stay, as the game leaves them.
  EXPECT_EQ(Stored<MessageRecord>("TWSMF.DAT", 9).data()[1], 'p');
}

TEST_F(DeletePlayerMessagesTest, AFreedRecordIsTheNextOneUsed) {
  universe.messages.push_back(Message(4, 0, "keep"));
  universe.messages.push_back(Message(5, 0, "drop"));
  HostFiles& files = Open();
  Delete(5);
  // The records are 0 the placeholder, 1 kept and 2 freed, so 2 is the first empty one.
  EXPECT_EQ(files.FindEmptyMessage(), 2);
}

TEST_F(DeletePlayerMessagesTest, UsersAreComparedAsSixteenBitNumbers) {
  universe.messages.push_back(Message(-1, 0, "to user 65535"));
  Open();
  Delete(65535);
  // Recipient -1 is what a record for user 65535 holds, and it matches.
  EXPECT_EQ(Stored<MessageRecord>("TWSMF.DAT", 1).Recipient(), 0);
  ASSERT_EQ(lines().size(), 2u);
  EXPECT_EQ(lines()[0],
            "  \xAF Message To [65535] From [0], Dated [06/07/95] at [01:02:03 AM] Deleted...");
}

TEST_F(DeletePlayerMessagesTest, AFileWithOnlyThePlaceholderIsLeftAlone) {
  universe.messages[0].SetRecipient(5);
  const MessageRecord placeholder = universe.messages[0];
  Open();
  Delete(5);
  // A placeholder alone is skipped even when it names the user, so nothing is printed or written.
  EXPECT_TRUE(lines().empty());
  ASSERT_EQ(StoredCount<MessageRecord>("TWSMF.DAT"), 1);
  EXPECT_EQ(DifferingOffsets(Stored<MessageRecord>("TWSMF.DAT", 0).bytes(), placeholder.bytes()),
            NoOffsets());
}

}  // namespace
}  // namespace zorv::testing
