/*
 * Tests SendUserMessage and SendToOwner through the file layer. The fixture gives users 1 to 10
 * names and sets their corporations. Each check reads back the recipients of the records appended
 * to TWSMF.DAT after the placeholder. Owner codes -11, -12 and -13 reach the members of
 * corporations 1, 2 and 3 in user order, a positive code reaches that one user, and 0, -10 and -3
 * store nothing.
 */
#include "core/messages/message_delivery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/messages/game_files_fixture.h"

namespace zorv::testing {
namespace {

class MessageDeliveryTest : public GameFilesTest {
 protected:
  MessageDeliveryTest() {
    // Corporation 2 (code -12) has users 2, 5 and 9; corporation 1 has user 3; user 7 has none.
    for (int number : {2, 5, 9}) universe.users[number].SetCorporation(2);
    universe.users[3].SetCorporation(1);
    for (int number = 1; number <= 10; ++number) {
      universe.users[number].SetInUse(1);
      universe.users[number].SetTraderName("Trader " + std::to_string(number));
      universe.users[number].SetLoginName("T" + std::to_string(number));
    }
  }

  // Reads the records from index first to the end of the file, so a case sees only what it
  // appended.
  std::vector<int16_t> RecipientsFrom(int first) const {
    std::vector<int16_t> recipients;
    for (int n = first; n < StoredCount<MessageRecord>("TWSMF.DAT"); ++n) {
      recipients.push_back(Stored<MessageRecord>("TWSMF.DAT", n).Recipient());
    }
    return recipients;
  }
};

TEST_F(MessageDeliveryTest, AUserMessageIsStampedAndCutAt160) {
  HostFiles& files = Open();
  // 170 characters: the record keeps the 150 a's and the first 10 b's.
  const std::string text = std::string(150, 'a') + std::string(20, 'b');
  SendUserMessage(files, -3, 7, text);

  MessageRecord expected;
  expected.SetText(text.substr(0, 160));
  expected.SetRecipient(7);
  expected.SetSender(-3);
  expected.SetTime(kTestTime);
  expected.SetDate(kTestDate);
  // One record for the placeholder and one for the message.
  ASSERT_EQ(StoredCount<MessageRecord>("TWSMF.DAT"), 2);
  EXPECT_EQ(DifferingOffsets(Stored<MessageRecord>("TWSMF.DAT", 1).bytes(), expected.bytes()),
            NoOffsets());
}

TEST_F(MessageDeliveryTest, TheOwnerCodeChoosesTheRecipients) {
  struct Case {
    OwnerCode owner;
    std::vector<int16_t> recipients;
  };
  const Case cases[] = {
      {7, {7}},
      {-12, {2, 5, 9}},  // every member, in user order
      {-11, {3}},
      {-13, {}},  // a corporation without members
      {0, {}},
      // -10 would be "corporation 0": every user without a corporation, free records too.
      {-10, {}},
      {-3, {}},
  };
  HostFiles& files = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "owner " << c.owner);
    // Counting before each send keeps one case's records out of the next case's check.
    const int first = StoredCount<MessageRecord>("TWSMF.DAT");
    SendToOwner(files, 0, c.owner, "hello");
    EXPECT_EQ(RecipientsFrom(first), c.recipients);
  }
}

}  // namespace
}  // namespace zorv::testing
