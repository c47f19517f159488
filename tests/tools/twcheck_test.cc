/*
 * Tests CheckDay, which compares a game before and after a day and lists faults. The fixture
 * generates a 200-sector universe with seed 9 and reads it twice, as before_ and after_. Each test
 * edits one record of after_ through Put and checks the messages. CheckGrowingFiles is tested on
 * plain size pairs.
 */
#include <gtest/gtest.h>

#include "core/hostdata/owner_code.h"
#include "tests/support/temp_dir.h"
#include "tools/twcheck/day_invariants.h"
#include "tools/universe/universe.h"

namespace zorv {
namespace {

// A generated game, and a way to change one record of a copy of it.
class DayInvariantsTest : public ::testing::Test {
 protected:
  DayInvariantsTest() {
    UniverseOptions options;
    options.seed = 9;
    options.sectors = 200;
    GenerateUniverse(options, temp_.path().string());
    before_ = ReadGameSnapshot(temp_.path().string());
    after_ = before_;
  }

  // Copies the block's bytes, overwrites the record at number times kSize, and builds a new block.
  // The record must already lie inside the block.
  template <typename Record>
  static void Put(RecordBlock& block, int32_t number, const Record& record) {
    std::string bytes = block.bytes();
    std::copy(record.bytes().begin(), record.bytes().end(),
              bytes.begin() + static_cast<std::ptrdiff_t>(number * Record::kSize));
    block = RecordBlock(bytes, Record::kSize);
  }

  std::vector<std::string> Faults() const { return CheckDay(before_, after_, faction_); }

  testing::TempDir temp_;
  GameSnapshot before_, after_;
  FactionHome faction_{1, 3};
};

TEST_F(DayInvariantsTest, AnUnchangedGameHoldsEveryInvariant) {
  EXPECT_EQ(Faults(), std::vector<std::string>{});
}

TEST_F(DayInvariantsTest, ARecordOutOfReachMustNotChange) {
  SectorRecord sector = after_.Sector(150);
  // Any change will do; adding one to the hazard is enough to differ.
  sector.SetNavHazard(static_cast<uint8_t>(sector.NavHazard() + 1));
  Put(after_.sectors, 150, sector);
  ASSERT_EQ(Faults().size(), 1u);
  EXPECT_EQ(Faults()[0], "sector 150 changed out of the faction's reach");
  faction_.home_sector = 150;  // now it is the faction's own
  EXPECT_EQ(Faults(), std::vector<std::string>{});
}

TEST_F(DayInvariantsTest, OwnersOutOfRangeAndFilesThatGrowAreFaults) {
  faction_.home_sector = 20;
  SectorRecord sector = after_.Sector(20);
  // One past the largest user number, so the code names no one in the game.
  sector.SetFighterOwner(static_cast<OwnerCode>(after_.config.MaxUsers() + 1));
  Put(after_.sectors, 20, sector);
  ASSERT_EQ(Faults().size(), 1u);
  EXPECT_EQ(Faults()[0], "sector 20 names an owner outside the game");
  // Appending 128 zero bytes, with the block rebuilt at 128 bytes a record, makes the sector file
  // grow and adds a second fault.
  after_.sectors = RecordBlock(after_.sectors.bytes() + std::string(128, '\0'), 128);
  EXPECT_EQ(Faults().size(), 2u);
  // Doubling both sizes gives no fault. Shrinking the first from 372 to 186 gives one, and so does
  // growing the second from 182 to 200, whereas 364 is twice 182.
  EXPECT_EQ(CheckGrowingFiles({186, 182}, {372, 364}), std::vector<std::string>{});
  EXPECT_EQ(CheckGrowingFiles({372, 182}, {186, 182}).size(), 1u);
  EXPECT_EQ(CheckGrowingFiles({186, 182}, {186, 200}).size(), 1u);
}

}  // namespace
}  // namespace zorv
