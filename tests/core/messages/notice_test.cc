/*
 * Drives the notice senders end to end. Each case sends through a NoticeContext over opened game
 * files, then compares the log, the console, TWSMF.DAT and TWOPENG.DAT. The log is started after
 * Open, so it holds only the progress lines the sender writes, each prefixed with green; the
 * console shows the same lines trimmed on the right. Message records follow the placeholder, one
 * per recipient chosen by the owner code, each cut to 160 characters and stamped from the test
 * clock, while journal records start at index 0.
 */
#include "core/messages/notice.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/messages/planet_notices.h"
#include "core/messages/sector_notices.h"
#include "core/messages/ship_notices.h"
#include "core/runtime/ansi.h"
#include "core/runtime/text.h"
#include "tests/core/messages/game_files_fixture.h"
#include "tests/core/messages/notice_expect.h"

namespace zorv::testing {
namespace {

// Notices sent through the files, and the records that reached TWSMF.DAT and TWOPENG.DAT.

const std::string kTimeOnDate = kY + std::string(kTestTime) + kG + " on " + kY + kTestDate;
// The tail of each stamped text: green " at ", then the yellow time, green " on " and the yellow
// date from the test clock.
const std::string kAt = kG + " at " + kTimeOnDate;
// 30 characters: long enough to carry a message past the 160 that a record holds.
const std::string kLongName = "Commander Zebediah Q. Thelonis";

// One expected record in TWSMF.DAT, compared byte for byte after its text is cut.
struct StoredMessage {
  int16_t recipient;
  int16_t sender;
  std::string text;  // as composed; the record holds the first 160 characters
};

// A named case: the call that sends, the expected progress lines in order, the message records
// after the placeholder and the journal texts.
struct StoredCase {
  const char* name;
  std::function<void(NoticeContext&)> send;
  std::vector<std::string> progress;
  std::vector<StoredMessage> messages;
  std::vector<std::string> journal;
};

// The owner name given as "Grimes   " shows trimmed, class 1's name keeps its padding to 19
// characters, and 1234567 is grouped with commas.
const std::string kMineDamage = kG + "Your mines in sector " + kY + "12" + kG + " did " + kLR +
                                "1,234,567" + kG + " points damage to " + kLC + "Grimes" + kG +
                                "'s ~c~iMerchant Cruiser   " + kAt;
// This text ends with no time, and the case expects sender -3 on each corporation member's record.
const std::string kFighterKill = kG + "Your fighters in sector " + kY + "300" + kBLR +
                                 " DESTROYED " + kLC + "Grimes" + kG + "'s ~F~iHavoc GunStar      ";
const std::string kCaptured =
    kLC + "Vek Halkor" + kBLR + " CAPTURED " + kG + " the planet " + kM + "NEW HOPE" + kAt;
// where is "sect" or "atmos", chosen by the last argument of NotifyQuasarHit.
std::string QuasarHit(const std::string& where) {
  return kG + "Quasar Cannon on planet " + kM + "ZORVASHIA" + kLR + " blasted " + kLC + "Grimes" +
         kG + " for " + kLR + "2,500" + kG + " points(" + where + ") at " + kTimeOnDate;
}
const std::string kQuasarJournal = kLC + "Grimes" + kG + " was blasted by a Quasar Cannon!";
// With the 30-character name the full message passes 160 characters, so the stored record holds
// only its first 160.
const std::string kAttackerLost = kLC + kLongName + kG + "'s ~F~iHavoc GunStar" + kG + " was " +
                                  kBLR + "DESTROYED" + kG + " while attacking ";
// 150 x's and three spaces; the journal line shows the x's without the spaces and still passes 160
// characters.
const std::string kLongTarget = std::string(150, 'x') + "   ";

// The owner 0 case still prints its progress line but stores no message. The photon launch writes
// a journal line with no progress line. The limpet progress line is indented by eight.
const StoredCase kCases[] = {
    {"UserOwnerGetsOneMessage",
     [](NoticeContext& c) { NotifyMineDamage(c, 7, 12, 1234567, "Grimes   ", 1); },
     {ProgressLine("Sending Damage Message to Mine Owner... ")},
     {{7, 0, kMineDamage}},
     {}},
    {"CorporationMembersInUserOrder",
     [](NoticeContext& c) { NotifyFighterKill(c, -12, 300, "Grimes", 10); },
     {ProgressLine("Sending Ship Destroyed Message to Fighter Owner... ")},
     {{2, -3, kFighterKill}, {5, -3, kFighterKill}, {9, -3, kFighterKill}},
     {}},
    {"OwnerZeroStoresNoMessage",
     [](NoticeContext& c) { NotifyPlanetCaptured(c, 0, "NEW HOPE  ", "Vek Halkor"); },
     {ProgressLine("Sending Message to PREVIOUS Planet Owner... "),
      ProgressLine("Writing Message to Daily Journal... ")},
     {},
     {kCaptured}},
    {"SectorBlast",
     [](NoticeContext& c) { NotifyQuasarHit(c, 7, "ZORVASHIA", "Grimes", 2500, true); },
     {ProgressLine("Sending Quasar Message to Planet Owner... "),
      ProgressLine("Writing Quasar Message to Daily Journal... ")},
     {{7, 0, QuasarHit("sect")}},
     {kQuasarJournal}},
    {"AtmosphereBlastToACorporation",
     [](NoticeContext& c) { NotifyQuasarHit(c, -12, "ZORVASHIA", "Grimes", 2500, false); },
     {ProgressLine("Sending Quasar Message to Planet Owner... "),
      ProgressLine("Writing Quasar Message to Daily Journal... ")},
     {{2, 0, QuasarHit("atmos")}, {5, 0, QuasarHit("atmos")}, {9, 0, QuasarHit("atmos")}},
     {kQuasarJournal}},
    {"MessageCutAt160",
     [](NoticeContext& c) { NotifyAttackerDestroyed(c, 7, kLongName, "Grimes", 10, 16); },
     {ProgressLine("Sending Ship Destroyed Message to Ship Owner... "),
      ProgressLine("Writing Ship Destroyed Message to Daily Journal... ")},
     {{7, 0, kAttackerLost + "your ~a~jInterdictor Cruisor" + kAt}},
     {kAttackerLost + kLC + "Grimes" + kG + "'s ~a~jInterdictor Cruisor"}},
    {"LimpetProgressIndentedByEight",
     [](NoticeContext& c) { NotifyLimpetAttached(c, 7, 1234); },
     {ProgressLine("Sending Message to Limpet Owner... ", 8)},
     {{7, -3, kG + "Limpet mine activated in " + kY + "1234" + kAt}},
     {}},
    {"PhotonLaunchHasNoProgressLine",
     [](NoticeContext& c) { NotifyPhotonLaunch(c, "Vek Tarsik"); },
     {},
     {},
     {kLC + "Vek Tarsik" + kG + " launched a Photon Missle somewhere at " + kTimeOnDate}},
    {"JournalCutAt160",
     [](NoticeContext& c) { NotifyRadiationDamage(c, "Vek Halkor", kLongTarget); },
     {ProgressLine("Writing Radiation Damage Message to Daily Journal... ")},
     {},
     {kLC + "Vek Halkor" + kG + " took radiation damage attacking " + kLC + std::string(150, 'x')}},
};

// Gives corporation 2 users 2, 5 and 9 and corporation 1 user 3, so owner -12 reaches three
// records and -11 one.
class StoredNoticeTest : public GameFilesTest, public ::testing::WithParamInterface<StoredCase> {
 protected:
  StoredNoticeTest() {
    for (int number : {2, 5, 9}) universe.users[number].SetCorporation(2);
    universe.users[3].SetCorporation(1);
  }
};

TEST_P(StoredNoticeTest, RecordsAndProgressLines) {
  const StoredCase& c = GetParam();
  // Open clears the console lines, so only what the sender prints is compared.
  NoticeContext context{Open(), runtime_->out};
  StartLog();
  c.send(context);

  // The log keeps the lines as they were written, colour and trailing space included; the
  // screen shows them without the trailing space.
  std::vector<std::string> logged;
  std::vector<std::string> shown;
  // Each line is logged as written, green prefix and trailing space included; the screen version
  // is trimmed.
  for (const std::string& line : c.progress) {
    logged.push_back(AnsiGreen() + line);
    shown.push_back(TrimRight(line));
  }
  EXPECT_EQ(LogLines(), logged);
  EXPECT_EQ(lines(), shown);
  // One record is the placeholder, so the case's messages start at index 1.
  ASSERT_EQ(StoredCount<MessageRecord>("TWSMF.DAT"), 1 + static_cast<int>(c.messages.size()));
  for (std::size_t i = 0; i < c.messages.size(); ++i) {
    MessageRecord expected;
    expected.SetText(c.messages[i].text.substr(0, 160));
    expected.SetRecipient(c.messages[i].recipient);
    expected.SetSender(c.messages[i].sender);
    expected.SetTime(kTestTime);
    expected.SetDate(kTestDate);
    EXPECT_EQ(DifferingOffsets(Stored<MessageRecord>("TWSMF.DAT", static_cast<int>(i) + 1).bytes(),
                               expected.bytes()),
              NoOffsets())
        << "message " << i;
  }
  // TWOPENG.DAT holds no placeholder, so its count equals the number of journal lines.
  ASSERT_EQ(StoredCount<JournalRecord>("TWOPENG.DAT"), static_cast<int>(c.journal.size()));
  for (std::size_t i = 0; i < c.journal.size(); ++i) {
    JournalRecord expected;
    expected.SetText(c.journal[i].substr(0, 160));
    expected.SetTime(kTestTime);
    expected.SetDate(kTestDate);
    EXPECT_EQ(DifferingOffsets(Stored<JournalRecord>("TWOPENG.DAT", static_cast<int>(i)).bytes(),
                               expected.bytes()),
              NoOffsets())
        << "journal line " << i;
  }
}

// Each instance takes the name of its case, which must therefore be a valid test name.
INSTANTIATE_TEST_SUITE_P(Notices, StoredNoticeTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoredNoticeCaseTest, TheCutCasesReallyPassTheLimit) {
  // The two cut cases only prove the cut while their texts are longer than a record holds.
  EXPECT_GT((kAttackerLost + "your ~a~jInterdictor Cruisor" + kAt).size(), 160u);
  EXPECT_GT(
      (kLC + "Vek Halkor" + kG + " took radiation damage attacking " + kLC + std::string(150, 'x'))
          .size(),
      160u);
}

}  // namespace
}  // namespace zorv::testing
