#include "core/nav/lane_sectors.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "core/hostdata/game_config_record.h"
#include "core/hostdata/records.h"

namespace zorv {
namespace {

// The lane file's sectors as the game's navigation has always made them: an accumulator of 2048
// entries, a quadratic pass that zeroes repeated sectors, FedSpace zeroed, a bubble sort, and
// every non-zero entry written.
std::vector<uint16_t> LiteralLaneFileSectors(const std::vector<uint16_t>& course_sectors,
                                             const GameConfigRecord& config) {
  std::array<uint16_t, 2049> e{};
  for (std::size_t i = 0; i < course_sectors.size(); ++i) e[i + 1] = course_sectors[i];
  for (int i = 1; i <= 2048; ++i) {
    for (int j = 1; j <= 2048; ++j) {
      if (j != i && e[j] == e[i]) e[j] = 0;
    }
  }
  for (int i = 1; i <= 2048; ++i) {
    if (IsFedSpace(e[i], config)) e[i] = 0;
  }
  for (int i = 2; i <= 2048; ++i) {
    for (int j = 2048; j >= i; --j) {
      if (e[j - 1] > e[j]) std::swap(e[j - 1], e[j]);
    }
  }
  std::vector<uint16_t> written;
  for (int i = 1; i <= 2048; ++i) {
    if (e[i] != 0) written.push_back(e[i]);
  }
  return written;
}

TEST(LaneSectorsTest, EachSectorOnceWithoutFedSpaceInAscendingOrder) {
  GameConfigRecord config;
  config.SetSpecialPort(1, 300);
  config.SetSpecialPort(2, 40);
  config.SetSpecialPort(3, 777);
  const std::vector<uint16_t> courses = {1, 12, 300, 300, 25, 12, 40, 4999, 11, 777, 5, 25};
  EXPECT_EQ(LaneFileSectors(courses, config), (std::vector<uint16_t>{11, 12, 25, 4999}));
  EXPECT_TRUE(LaneFileSectors({}, config).empty());
}

TEST(LaneSectorsTest, GivesWhatTheQuadraticPassesAndTheBubbleSortGive) {
  std::mt19937 rng(99);
  for (int round = 0; round < 20; ++round) {
    GameConfigRecord config;
    std::uniform_int_distribution<int> sector(1, round % 2 ? 60 : 5000);
    for (int port = 1; port <= 3; ++port) config.SetSpecialPort(port, sector(rng));
    // Up to eight full courses of 256 sectors, with many repeats in the small universes.
    std::vector<uint16_t> courses(std::uniform_int_distribution<int>(0, 2048)(rng));
    for (uint16_t& s : courses) s = static_cast<uint16_t>(sector(rng));
    EXPECT_EQ(LaneFileSectors(courses, config), LiteralLaneFileSectors(courses, config));
  }
}

}  // namespace
}  // namespace zorv
