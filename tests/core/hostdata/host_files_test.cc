/*
 * Checks how HostFiles starts up and shuts down. Make builds it with default limits.
 * ReadGameConfig loads TWCFIG.DAT, refuses an unsupported sector count and fills in a zero current
 * day in memory. OpenGameFiles opens the six record files in a fixed order and only then creates a
 * missing message file or journal and writes the day back. CloseGameFiles releases them. Each
 * failure is checked for its two report lines, its exit code, and for leaving the game's files as
 * they were.
 */
#include "core/hostdata/host_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/runtime/dates.h"
#include "core/runtime/exit_codes.h"
#include "tests/core/hostdata/host_files_fixture.h"

namespace zorv {
namespace {

namespace fs = std::filesystem;
using testing::ExitCodeOf;
using testing::HostFilesTest;
using testing::Lines;
using testing::ReadFile;
using testing::ReadRecordAt;
using testing::RecordCountOf;
using testing::WriteFile;

// The game's day counters lie above 32767 in a field that is signed.
const int16_t kStartDay = static_cast<int16_t>(34410);

// A configuration whose uninterpreted bytes are all set, so that a rewrite that loses one shows.
GameConfigRecord PatternedConfig(int16_t current_day, uint16_t max_sectors) {
  GameConfigRecord config;
  for (std::size_t i = 0; i < GameConfigRecord::kSize; ++i) {
    // Byte i starts as (7 * i + 3) mod 256, giving 3, 10, 17 and on, before the named fields below
    // are set over it.
    config.bytes()[i] = static_cast<uint8_t>(i * 7 + 3);
  }
  // kStartDay holds 34410 - 65536 = -31126, the same two bytes as day 34410.
  config.SetStartDay(kStartDay);
  config.SetCurrentDay(current_day);
  config.SetMaxSectors(max_sectors);
  config.SetMaxUsers(7);
  config.SetMaxShips(9);
  config.SetMaxPorts(13);
  config.SetMaxPlanets(11);
  return config;
}

using ConfigTest = HostFilesTest;

TEST_F(ConfigTest, LimitsHoldTheGameDefaultsUntilTheConfigurationIsRead) {
  universe.config = PatternedConfig(kStartDay + 3, 30);
  universe.Write(tmp_.path().string());
  HostFiles& files = Make(tmp_.path().string());
  // Before ReadGameConfig the limits are the fixed defaults, whatever the file on disk says.
  EXPECT_EQ(files.max_sectors(), 1000);
  EXPECT_EQ(files.max_users(), 150);
  EXPECT_EQ(files.max_ships(), 800);
  EXPECT_EQ(files.max_ports(), 400);
  EXPECT_EQ(files.max_planets(), 200);

  // The checks after it depend on the read having succeeded.
  ASSERT_TRUE(files.ReadGameConfig());
  EXPECT_EQ(files.max_sectors(), 30);
  EXPECT_EQ(files.max_users(), 7);
  EXPECT_EQ(files.max_ships(), 9);
  EXPECT_EQ(files.max_ports(), 13);
  EXPECT_EQ(files.max_planets(), 11);
  EXPECT_EQ(files.config(), universe.config);
  EXPECT_TRUE(lines().empty());
}

TEST_F(ConfigTest, FailuresToReadAreReportedAndReturnFalse) {
  fs::create_directories(tmp_.path() / "short");
  // 353 bytes fall short of a full configuration record, so opening works and reading fails.
  WriteFile(PathOf("short/TWCFIG.DAT"), std::string(353, '\1'));
  // A folder named TWCFIG.DAT can be found but not opened as a file, hence access denied.
  fs::create_directories(tmp_.path() / "folder" / "TWCFIG.DAT");
  const struct {
    std::string dir;
    Lines report;
  } cases[] = {
      {Dir(),
       {"**ERROR** [2] - File not found.", "This error occurred: Opening " + Dir() + "TWCFIG.DAT"}},
      {Dir() + "none/",
       {"**ERROR** [3] - Path not found.",
        "This error occurred: Opening " + Dir() + "none/TWCFIG.DAT"}},
      {Dir() + "short/",
       {"**ERROR** [100] - Disk read error.",
        "This error occurred: Reading " + Dir() + "short/TWCFIG.DAT"}},
      {Dir() + "folder/",
       {"**ERROR** [5] - File access denied.",
        "This error occurred: Opening " + Dir() + "folder/TWCFIG.DAT"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dir);
    ClearLines();
    HostFiles& files = Make(c.dir);
    EXPECT_FALSE(files.ReadGameConfig());
    EXPECT_EQ(lines(), c.report);
    // A failed read leaves the default limits in place.
    EXPECT_EQ(files.max_sectors(), 1000);
  }
  EXPECT_EQ(ReadFile(PathOf("short/TWCFIG.DAT")), std::string(353, '\1'));
}

TEST_F(ConfigTest, CurrentDayZeroBecomesTheStartDayOnceAndOnlyThatFieldChanges) {
  universe.config = PatternedConfig(0, 30);
  universe.Write(tmp_.path().string());
  const std::string path = PathOf("TWCFIG.DAT");
  std::string expected = ReadFile(path);
  // The expected file is the old one with the two start-day bytes copied over the current-day
  // field.
  expected[GameConfigRecord::kCurrentDay] = ReadFile(path)[GameConfigRecord::kStartDay];
  expected[GameConfigRecord::kCurrentDay + 1] = ReadFile(path)[GameConfigRecord::kStartDay + 1];

  const std::string before = ReadFile(path);
  ASSERT_TRUE(Make(tmp_.path().string()).ReadGameConfig());
  // The day is fixed up in memory at once, but the file is written only once every game file has
  // opened.
  EXPECT_EQ(files_->config().CurrentDay(), kStartDay);
  // Written only once every game file opened: a run stopped at start-up changes nothing.
  EXPECT_EQ(ReadFile(path), before);
  files_->OpenGameFiles();
  EXPECT_EQ(ReadFile(path), expected);
  EXPECT_TRUE(lines().empty());

  // The next run finds the day set and leaves the file alone, not even rewriting it.
  const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
  // Setting the modification time a year back lets the check below show that the second run did
  // not rewrite the file at all.
  fs::last_write_time(path, long_ago);
  ASSERT_TRUE(Make(tmp_.path().string()).ReadGameConfig());
  EXPECT_EQ(files_->config().CurrentDay(), kStartDay);
  EXPECT_EQ(fs::last_write_time(path), long_ago);
  EXPECT_EQ(ReadFile(path), expected);
}

TEST_F(ConfigTest, AUniverseAbove5000SectorsIsRefusedBeforeAnythingIsWritten) {
  for (uint16_t sectors : {0, 5001, 65535}) {
    SCOPED_TRACE(sectors);
    ClearLines();
    // A sector count of 0 or above 5000 is refused, and the file stays unchanged even though its
    // day would otherwise be written.
    universe.config = PatternedConfig(0, sectors);  // a day to fix up, were it accepted
    universe.Write(tmp_.path().string());
    const std::string before = ReadFile(PathOf("TWCFIG.DAT"));
    EXPECT_FALSE(Make(tmp_.path().string()).ReadGameConfig());
    // The report says "no" for zero rather than printing the number.
    const std::string size = sectors == 0 ? "no" : std::to_string(sectors);
    EXPECT_EQ(lines(), Lines{"This universe has " + size +
                             " sectors; at most 5000 are supported.  Unable to continue..."});
    EXPECT_EQ(ReadFile(PathOf("TWCFIG.DAT")), before);
  }
  ClearLines();
  // 5000 itself is the highest count accepted.
  universe.config = PatternedConfig(kStartDay, 5000);
  universe.Write(tmp_.path().string());
  EXPECT_TRUE(Make(tmp_.path().string()).ReadGameConfig());
  EXPECT_TRUE(lines().empty());
}

TEST_F(ConfigTest, WriteGameConfigWritesTheRecordAndReportsAFailure) {
  HostFiles& files = Make(tmp_.path().string());
  files.config() = PatternedConfig(kStartDay, 30);
  // There is no TWCFIG.DAT yet, so this write creates the file holding exactly one record.
  EXPECT_TRUE(files.WriteGameConfig());  // a missing file is created
  EXPECT_EQ(ReadFile(PathOf("TWCFIG.DAT")),
            std::string(files.config().bytes().begin(), files.config().bytes().end()));
  // Later writes go into record 0 of the same file: its inode and any bytes behind it stay.
  WriteFile(PathOf("TWCFIG.DAT"), ReadFile(PathOf("TWCFIG.DAT")) + "tail");
  struct stat before {};
  ASSERT_EQ(stat(PathOf("TWCFIG.DAT").c_str(), &before), 0);
  files.config().SetMaxCorpMembers(6);
  EXPECT_TRUE(files.WriteGameConfig());
  EXPECT_EQ(ReadRecordAt<GameConfigRecord>(PathOf("TWCFIG.DAT"), 0), files.config());
  struct stat after {};
  ASSERT_EQ(stat(PathOf("TWCFIG.DAT").c_str(), &after), 0);
  // The same inode and the kept tail show record 0 was overwritten in place.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(ReadFile(PathOf("TWCFIG.DAT")).substr(GameConfigRecord::kSize), "tail");
  EXPECT_TRUE(lines().empty());

  // The folder is given without a trailing slash, and the report still shows "none/TWCFIG.DAT".
  HostFiles& nowhere = Make(Dir() + "none");
  EXPECT_FALSE(nowhere.WriteGameConfig());
  EXPECT_EQ(lines(), (Lines{"**ERROR** [3] - Path not found.",
                            "This error occurred: Creating " + Dir() + "none/TWCFIG.DAT"}));
}

using OpenTest = HostFilesTest;

TEST_F(OpenTest, AMissingRecordFileStopsWithItsExitCode) {
  // In the order of opening; each case also lacks every file after it, so the first missing
  // file is the one reported.
  const struct {
    const char* name;
    int exit_code;
  } files_in_order[] = {{"TWUSER.DAT", 9}, {"TWSHIP.DAT", 8}, {"TWPLAN.DAT", 5},
                        {"TWCORP.DAT", 2}, {"TWPORT.DAT", 6}, {"TWSECT.DAT", 7}};
  const int count = static_cast<int>(std::size(files_in_order));
  for (int first = 0; first < count; ++first) {
    const auto& missing = files_in_order[first];
    SCOPED_TRACE(missing.name);
    ClearLines();
    universe.Write(tmp_.path().string());
    // Files before the first missing one stay, so the first file opened that is absent is the one
    // reported.
    for (int i = first; i < count; ++i) fs::remove(PathOf(files_in_order[i].name));
    HostFiles& files = Make(tmp_.path().string());
    ASSERT_TRUE(files.ReadGameConfig());
    EXPECT_EQ(ExitCodeOf([&] { files.OpenGameFiles(); }), missing.exit_code);
    EXPECT_EQ(lines(), (Lines{"**ERROR** [2] - File not found.",
                              "This error occurred: OPENING " + PathOf(missing.name)}));
  }
}

TEST_F(OpenTest, AMissingFolderIsPathNotFound) {
  const fs::path game = tmp_.path() / "game";
  fs::create_directory(game);
  universe.Write(game.string());
  HostFiles& files = Make(game.string());
  ASSERT_TRUE(files.ReadGameConfig());
  // Moving the folder after the configuration is read makes the first file opened, TWUSER.DAT,
  // fail with path not found under its old path.
  fs::rename(game, tmp_.path() / "moved");
  EXPECT_EQ(ExitCodeOf([&] { files.OpenGameFiles(); }), exit_code::kUserFile);
  EXPECT_EQ(lines(), (Lines{"**ERROR** [3] - Path not found.",
                            "This error occurred: OPENING " + Dir() + "game/TWUSER.DAT"}));
}

TEST_F(OpenTest, AMissingMessageFileStartsWithThePlaceholder) {
  // The first run of a game: the day is fixed up before the placeholder is dated.
  universe.config.SetCurrentDay(0);
  universe.config.SetStartDay(kStartDay);
  universe.Write(tmp_.path().string());
  fs::remove(PathOf("TWSMF.DAT"));
  HostFiles& files = OpenWritten();

  MessageRecord placeholder;
  placeholder.SetRecipient(1);
  placeholder.SetTime("07:05:09 PM");
  // Casting back to uint16_t turns -31126 into 34410 again, the day the placeholder is dated with.
  placeholder.SetDate(GameDateText(static_cast<uint16_t>(kStartDay)));
  ASSERT_EQ(RecordCountOf(PathOf("TWSMF.DAT"), MessageRecord::kSize), 1);
  EXPECT_EQ(ReadRecordAt<MessageRecord>(PathOf("TWSMF.DAT"), 0), placeholder);

  EXPECT_EQ(files.FindEmptyMessage(), 0);
  MessageRecord message;
  message.SetText("Welcome");
  message.SetRecipient(3);
  // The posted message goes to record 1 and the placeholder at record 0 stays.
  files.PostMessage(message);
  ASSERT_EQ(RecordCountOf(PathOf("TWSMF.DAT"), MessageRecord::kSize), 2);
  EXPECT_EQ(ReadRecordAt<MessageRecord>(PathOf("TWSMF.DAT"), 1), message);
  EXPECT_EQ(ReadRecordAt<MessageRecord>(PathOf("TWSMF.DAT"), 0), placeholder);
}

TEST_F(OpenTest, AMissingJournalIsCreatedEmptyAndStartsAtRecordZero) {
  universe.Write(tmp_.path().string());
  fs::remove(PathOf("TWOPENG.DAT"));
  HostFiles& files = OpenWritten();
  ASSERT_TRUE(fs::exists(PathOf("TWOPENG.DAT")));
  EXPECT_EQ(fs::file_size(PathOf("TWOPENG.DAT")), 0u);
  // The created journal is empty, so the first line takes record 0.
  files.WriteJournal("First line");
  ASSERT_EQ(RecordCountOf(PathOf("TWOPENG.DAT"), JournalRecord::kSize), 1);
  EXPECT_EQ(ReadRecordAt<JournalRecord>(PathOf("TWOPENG.DAT"), 0).Text(), "First line");
  EXPECT_TRUE(lines().empty());
}

TEST_F(OpenTest, MessageAndJournalFilesThatCannotBeOpenedOrCreated) {
  // A folder in a file's place cannot be opened; nothing is created at the far end of a link.
  const struct {
    const char* name;
    bool folder;
    int exit_code;
    Lines report;
  } cases[] = {
      {"TWSMF.DAT",
       true,
       4,
       {"**ERROR** [5] - File access denied.",
        "This error occurred: OPENING " + PathOf("TWSMF.DAT")}},
      {"TWSMF.DAT",
       false,
       4,
       {"**ERROR** [5] - File access denied.",
        "This error occurred: RESETTING " + PathOf("TWSMF.DAT") + " in FindEmptyMessage()"}},
      // A journal that is there but cannot be opened stops the run before anything is written.
      {"TWOPENG.DAT",
       true,
       11,
       {"**ERROR** [5] - File access denied.",
        "This error occurred: OPENING " + PathOf("TWOPENG.DAT")}},
      {"TWOPENG.DAT",
       false,
       11,
       {"**ERROR** [5] - File access denied.",
        "This error occurred: OPENING " + PathOf("TWOPENG.DAT")}},
  };
  for (const auto& c : cases) {
    // A folder fails at opening; a link into a folder that does not exist fails for the message
    // file only when it is reset in FindEmptyMessage, and for the journal at opening.
    SCOPED_TRACE(std::string(c.name) + (c.folder ? " folder" : " link"));
    ClearLines();
    universe.Write(tmp_.path().string());
    fs::remove(PathOf(c.name));
    if (c.folder) {
      fs::create_directory(PathOf(c.name));
    } else {
      // The link points into a folder that does not exist, so following it to create the file
      // would need that folder.
      fs::create_symlink(Dir() + "none/" + c.name, PathOf(c.name));
    }
    HostFiles& files = Make(tmp_.path().string());
    ASSERT_TRUE(files.ReadGameConfig());
    EXPECT_EQ(ExitCodeOf([&] { files.OpenGameFiles(); }), c.exit_code);
    EXPECT_EQ(lines(), c.report);
    EXPECT_FALSE(fs::exists(Dir() + "none")) << "nothing made at the far end of the link";
    // Each case removes its folder or link so the next one starts from a freshly written universe.
    fs::remove(PathOf(c.name));
  }
}

// Only regular files are game files: anything else in a game file's place, itself or behind a
// link, is refused as a folder is, before anything is read or written.
TEST_F(OpenTest, AFifoOrALinkToOneIsNoGameFile) {
  for (bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "link to a FIFO" : "FIFO");
    ClearLines();
    universe.Write(tmp_.path().string());
    fs::remove(PathOf("TWSHIP.DAT"));
    const std::string fifo = linked ? PathOf("elsewhere.fifo") : PathOf("TWSHIP.DAT");
    // The FIFO is made either in TWSHIP.DAT's place or elsewhere with TWSHIP.DAT linked to it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    if (linked) fs::create_symlink(fifo, PathOf("TWSHIP.DAT"));
    HostFiles& files = Make(tmp_.path().string());
    ASSERT_TRUE(files.ReadGameConfig());
    EXPECT_EQ(ExitCodeOf([&] { files.OpenGameFiles(); }), exit_code::kShipFile);
    EXPECT_EQ(lines(), (Lines{"**ERROR** [5] - File access denied.",
                              "This error occurred: OPENING " + PathOf("TWSHIP.DAT")}));
    // The FIFO is left as it was, not replaced by a regular file.
    EXPECT_TRUE(fs::is_fifo(fifo));
    fs::remove(PathOf("TWSHIP.DAT"));
    fs::remove(fifo);
  }
}

// A run that stops at start-up leaves the game as it was: the missing message file and journal
// are not created and the day is not written while a later file cannot be opened.
TEST_F(OpenTest, NothingIsCreatedOrWrittenBeforeEveryFileOpens) {
  universe.config.SetCurrentDay(0);
  universe.config.SetStartDay(kStartDay);
  universe.Write(tmp_.path().string());
  fs::remove(PathOf("TWSMF.DAT"));
  fs::remove(PathOf("TWOPENG.DAT"));
  // TWSECT.DAT is the last of the six files opened, so every other record file opens before the
  // run stops.
  fs::remove(PathOf("TWSECT.DAT"));
  const std::string config = ReadFile(PathOf("TWCFIG.DAT"));
  HostFiles& files = Make(tmp_.path().string());
  ASSERT_TRUE(files.ReadGameConfig());
  EXPECT_EQ(ExitCodeOf([&] { files.OpenGameFiles(); }), exit_code::kSectorFile);
  EXPECT_FALSE(fs::exists(PathOf("TWSMF.DAT")));
  EXPECT_FALSE(fs::exists(PathOf("TWOPENG.DAT")));
  EXPECT_EQ(ReadFile(PathOf("TWCFIG.DAT")), config);
}

int OpenDescriptors() {
  // The listing holds its own descriptor while it counts, but it does so in both counts, so the
  // difference is exact.
  return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
}

TEST_F(OpenTest, TheSetIsEightOpenFilesUntilClosed) {
  universe.Write(tmp_.path().string());
  const int before = OpenDescriptors();
  HostFiles& files = OpenWritten();
  // Eight open files: the six record files, the message file and the journal.
  EXPECT_EQ(OpenDescriptors(), before + 8);  // the configuration is closed after reading
  files.CloseGameFiles();
  EXPECT_EQ(OpenDescriptors(), before);
  EXPECT_EQ(lines(), Lines{});
}

TEST_F(OpenTest, AfterCloseEveryOperationFailsAsNotOpen) {
  universe.Write(tmp_.path().string());
  const std::string not_open = "**ERROR** [103] - File not open.";
  const std::string occurred = "This error occurred: ";
  UserRecord user;
  MessageRecord message;
  message.SetRecipient(2);
  const struct {
    const char* what;
    std::function<void(HostFiles&)> run;
    int exit_code;
    Lines report;
  } cases[] = {
      {"ReadUser",
       [&](HostFiles& f) { f.ReadUser(1, user); },
       9,
       {not_open, occurred + "SEEKING During READ, Record #1, " + PathOf("TWUSER.DAT")}},
      {"WriteSector",
       [&](HostFiles& f) { f.WriteSector(4, SectorRecord()); },
       7,
       {not_open, occurred + "SEEKING During WRITE, Record #4, " + PathOf("TWSECT.DAT")}},
      {"WriteMessage",
       [&](HostFiles& f) { f.WriteMessage(2, message); },
       4,
       {not_open, occurred + "SEEKING During WRITE, Record # 2, " + PathOf("TWSMF.DAT")}},
      {"PostMessage",
       [&](HostFiles& f) { f.PostMessage(message); },
       4,
       {not_open, occurred + "RESETTING " + PathOf("TWSMF.DAT") + " in FindEmptyMessage()"}},
      {"WriteJournal",
       [&](HostFiles& f) { f.WriteJournal("x"); },
       1,
       {not_open, occurred + "SEEKING During WRITE, Record #0, " + PathOf("TWOPENG.DAT")}},
      {"CloseGameFiles",
       [&](HostFiles& f) { f.CloseGameFiles(); },
       9,
       {not_open, occurred + "CLOSING " + PathOf("TWUSER.DAT")}},
      // Measuring the message file is a runtime error: the error number is the exit code.
      {"MessageCount", [&](HostFiles& f) { f.MessageCount(); }, 103, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case opens and closes a fresh set, so earlier cases leave nothing behind.
    HostFiles& files = OpenWritten();
    files.CloseGameFiles();
    // Closing an open set reports nothing; only the use after it fails.
    EXPECT_EQ(lines(), Lines{});
    EXPECT_EQ(ExitCodeOf([&] { c.run(files); }), c.exit_code);
    EXPECT_EQ(lines(), c.report);
  }
}

}  // namespace
}  // namespace zorv
