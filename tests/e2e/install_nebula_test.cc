// The installer's choice of the faction's home: which nebula, which sector, and what it reports.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "tests/install/program_folder.h"

namespace zorv {
namespace {

using testing::kOutMark;
using testing::ProgramRun;

// A 30-sector chain; FedSpace is 1 to 10 and the special ports 11, 12, 13.
class InstallNebulaTest : public testing::ProgramFolderTest {
 public:
  // Each sector of the 30 is linked into a chain. The table test below rebuilds this same universe
  // for every case, so any nebula, planet or warp change must be made after that rebuild, or it is
  // lost.
  InstallNebulaTest() : ProgramFolderTest({.sectors = 30}) { universe.LinkChain(); }

  // Sector numbers are used directly as indexes into universe.sectors, the same numbering the
  // installer prints and records. Naming a sector twice leaves it in the last nebula named.
  void Nebula(const std::string& name, std::initializer_list<int> sectors) {
    for (int s : sectors) universe.sectors.at(s).SetNebulaName(name);
  }
  // Every planet gets the same name. Only in_use tells the cases apart: 0 gives a planet record
  // placed in the sector but not in use, which the installer must ignore.
  void PlanetIn(int number, int sector, uint8_t in_use = 1) {
    universe.planets.at(number).SetPlanetName("HUMAN WORLD");
    universe.planets.at(number).SetSector(static_cast<uint16_t>(sector));
    universe.planets.at(number).SetInUse(in_use);
  }

  // The game files are written before the navigation files, and each of the lanes is a sector the
  // installer must treat as part of a Major Space Lane. An empty list means no lanes at all.
  ProgramRun Install(const std::vector<int>& lanes = {}) {
    WriteGame();
    WriteNavigation(lanes);
    return Run("zorvinst");
  }
  // std::stoi stops at the first non-digit, so a record starting "20\r\n" reads as 20. A record
  // with no digits in its first four characters throws, and the test fails.
  int HomeInRecord() const {
    return std::stoi(testing::ReadFile(RunFile("ZORVASHI.DAT")).substr(0, 4));
  }
};

// Sizes below 10 get one extra space: a size of 2 gives "with  2 sectors", while 30 gives "with 30
// sectors" and 300 gives "with 300 sectors".
std::string Chosen(const std::string& name, int size) {
  return kOutMark + " " + name + " will become the Vosskendar C-5 Nebulae with " +
         (size < 10 ? " " : "") + std::to_string(size) + " sectors...";
}
// The line starts with one space before the mark and has two spaces before the result, so only an
// exact line compares equal.
std::string WarpScan(int warps, bool found) {
  return " " + kOutMark + " Scanning for a home sector with only " + std::to_string(warps) +
         " warp(s)...  " + (found ? "Found One!" : "Not Found...");
}
// The report spans two lines, and only the first is indented. LinesFrom must take exactly these
// two for the comparison to hold.
std::vector<std::string> Failed(const std::string& name) {
  return {"    " + kOutMark + " " + name + " failed because it either contains existing planets,",
          "is located in FedSpace or in a Major Space Lane..."};
}

// Each case reshapes a fresh chain and checks four things: the chosen line, the home in the
// record, the home's beacon, and which nebula, if any, was reported as failed first.
TEST_F(InstallNebulaTest, TheLargestNebulaWithoutPlanetsFedSpaceOrLanesBecomesHome) {
  struct Case {
    const char* what;
    // shape runs on the fixture after the rebuild, so it can call Nebula, PlanetIn or the universe
    // itself.
    std::function<void(InstallNebulaTest&)> shape;
    std::vector<int> lanes;
    std::string chosen;
    int size;
    int home;
    std::string failed;  // the nebula reported as failed before the choice, if any
  };
  // Both rejected and accepted nebulas sit outside FedSpace (1 to 10) and the special ports (11 to
  // 13), unless that sector is what the case is about: 9 and 10 for FedSpace, 12 for the port, and
  // lane 15.
  const Case cases[] = {
      {"equal sizes: the later table name first",
       [](auto& t) {
         t.Nebula("Actacon", {14, 15});
         t.Nebula("Vesta", {17, 18});
       },
       {},
       "Vesta",
       2,
       17,
       ""},
      {"a planet in use in the largest",
       [](auto& t) {
         t.Nebula("Actacon", {14, 15, 16});
         t.PlanetIn(1, 15);
         t.Nebula("Vesta", {18, 19});
       },
       {},
       "Vesta",
       2,
       18,
       "Actacon"},
      {"a planet not in use does not count",
       [](auto& t) {
         t.Nebula("Actacon", {14, 15, 16});
         t.PlanetIn(1, 15, 0);
         t.Nebula("Vesta", {18, 19});
       },
       {},
       "Actacon",
       3,
       14,
       ""},
      {"a FedSpace sector",
       [](auto& t) {
         t.Nebula("Actacon", {9, 10, 20});
         t.Nebula("Vesta", {18, 19});
       },
       {},
       "Vesta",
       2,
       18,
       "Actacon"},
      {"a special-port sector",
       [](auto& t) {
         t.Nebula("Benkei", {12, 14, 15});
         t.Nebula("Titus", {18, 19});
       },
       {},
       "Titus",
       2,
       18,
       "Benkei"},
      {"a lane sector",
       [](auto& t) {
         t.Nebula("Actacon", {14, 15, 16});
         t.Nebula("Vesta", {18, 19});
       },
       {15},
       "Vesta",
       2,
       18,
       "Actacon"},
      {"a warp beyond the universe is no warp",
       [](auto& t) {
         // On a chain, sector 28 has two warps and sector 30, the chain's end, has one. The extra
         // warp to 9999 would make it two; the expected home of 30 holds only if that warp is not
         // counted.
         t.Nebula("Vesta", {28, 30});
         t.universe.sectors[30].SetWarp(2, 9999);
       },
       {},
       "Vesta",
       2,
       30,
       ""},
  };
  // The universe and the uninstall record are reset in every pass. A successful install leaves
  // ZORVASHI.UI behind, and the installer refuses to run while that file exists.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    universe = testing::MiniUniverse({.sectors = 30});
    universe.LinkChain();
    std::filesystem::remove(RunFile("ZORVASHI.UI"));
    c.shape(*this);
    const ProgramRun run = Install(c.lanes);
    ASSERT_EQ(run.exit_code, 0) << run.out;
    EXPECT_TRUE(HasLine(run, Chosen(c.chosen, c.size))) << run.out;
    EXPECT_EQ(HomeInRecord(), c.home);
    EXPECT_EQ(Sector(c.home).Beacon(), "<< WARNING - ZOVIRIRADO HOME SECTOR >>");
    // When a nebula is rejected, its two failure lines must come exactly as Failed builds them.
    // Otherwise no failure text may appear anywhere in the output.
    if (!c.failed.empty()) {
      EXPECT_EQ(LinesFrom(run, "    " + kOutMark + " " + c.failed + " failed", 2), Failed(c.failed))
          << run.out;
    } else {
      EXPECT_FALSE(Has(run, " failed because ")) << run.out;
    }
  }
}

TEST_F(InstallNebulaTest, TheHomeSectorHasTheFewestWarps) {
  // Chain links give each of 22, 23 and 24 two warps, and the extra links give each a third. So
  // the scans for one and two warps fail, the scan for three succeeds, and the lowest sector, 22,
  // wins among equals.
  Nebula("Vesta", {22, 23, 24});
  for (auto [a, b] : {std::pair{22, 26}, {23, 27}, {24, 28}}) universe.Link(a, b);
  const ProgramRun run = Install();
  ASSERT_EQ(run.exit_code, 0) << run.out;
  EXPECT_EQ(LinesFrom(run, " " + kOutMark + " Scanning for a home", 3),
            (std::vector<std::string>{WarpScan(1, false), WarpScan(2, false), WarpScan(3, true)}))
      << run.out;
  EXPECT_EQ(HomeInRecord(), 22);
  // Each nebula sector is written right-aligned in four characters, followed by the nebula's old
  // name and CRLF, in sector order.
  EXPECT_EQ(testing::ReadFile(RunFile("ZORVASHI.UI")), "  22Vesta\r\n  23Vesta\r\n  24Vesta\r\n");
}

// A home that no warp leaves is a poor home, but a search for ever more warps would never end.
TEST_F(InstallNebulaTest, ANebulaWithoutWarpsGetsItsLowestSector) {
  Nebula("Vesta", {25});
  // Clearing all six warp slots of sector 25 leaves it with no warps of its own. The scans from
  // one to six then all fail before a final scan for zero succeeds.
  for (int slot = 1; slot <= 6; ++slot) universe.sectors[25].SetWarp(slot, 0);
  const ProgramRun run = Install();
  ASSERT_EQ(run.exit_code, 0) << run.out;
  std::vector<std::string> scans;
  for (int warps = 1; warps <= 6; ++warps) scans.push_back(WarpScan(warps, false));
  scans.push_back(WarpScan(0, true));
  EXPECT_EQ(LinesFrom(run, " " + kOutMark + " Scanning for a home", 7), scans) << run.out;
  EXPECT_EQ(HomeInRecord(), 25);
}

TEST_F(InstallNebulaTest, WithoutAQualifyingNebulaNothingIsInstalledAndTheInstallerCanRunAgain) {
  // Actacon fails on its planet in use, and Vesta fails because sector 5 is FedSpace. The second
  // pass names no nebula at all. Both passes must end with exit code 1 and leave every file
  // unchanged.
  for (bool any_nebula : {true, false}) {
    SCOPED_TRACE(any_nebula ? "every nebula fails" : "no named nebula at all");
    universe = testing::MiniUniverse({.sectors = 30});
    universe.LinkChain();
    if (any_nebula) {
      Nebula("Actacon", {14, 15});
      PlanetIn(1, 15);
      Nebula("Vesta", {5});
    }
    WriteGame();
    WriteNavigation();
    // The game folder is snapshotted after the files are written, so any write by the installer
    // shows up as a difference.
    const auto before = Snapshot(GameDir());
    const ProgramRun run = Run("zorvinst");
    EXPECT_EQ(run.exit_code, 1) << run.out;
    EXPECT_EQ(LinesFrom(run, "CANNOT INSTALL!", 7),
              (std::vector<std::string>{
                  "CANNOT INSTALL!", "",
                  "There are no nebulaes available to convert to the Vosskendar C-5 Nebulae, "
                  "because",
                  "they all either contain existing planets, or the ones that do not are in",
                  "FedSpace or a Major Space Lane.  Either move a players existing home sector",
                  "elsewhere or do a BIGBANG...", ""}))
        << run.out;
    // The last candidate gets the CANNOT INSTALL report instead of its own failure lines.
    EXPECT_EQ(Has(run, "Actacon failed because "), any_nebula) << run.out;
    EXPECT_FALSE(Has(run, "Vesta failed because ")) << run.out;
    EXPECT_EQ(Snapshot(GameDir()), before);
    EXPECT_FALSE(RunFileExists("ZORVASHI.UI"));
    EXPECT_FALSE(RunFileExists("ZORVASHI.DAT"));
  }
  // Nothing of the failed run stands in the way once a nebula is free.
  universe.planets[1].SetInUse(0);
  Nebula("Actacon", {14, 15});
  WriteGame();
  const ProgramRun again = Run("zorvinst");
  EXPECT_EQ(again.exit_code, 0) << again.out;
  EXPECT_TRUE(HasLine(again, Chosen("Actacon", 2))) << again.out;
}

// A 600-sector universe whose largest nebula has 300 sectors: counted in an 8-bit field it would
// read as 44 and lose to the nebula of 50.
class InstallLargeNebulaTest : public testing::ProgramFolderTest {
 public:
  InstallLargeNebulaTest() : ProgramFolderTest({.sectors = 600}) {}
};

TEST_F(InstallLargeNebulaTest, NebulaSizesAreNotCappedAt255) {
  auto& t = *this;
  t.universe.LinkChain();
  // The bound s < 400 names sectors 100 through 399, exactly 300. The second loop names 450
  // through 499, which is 50.
  for (int s = 100; s < 400; ++s) t.universe.sectors[s].SetNebulaName("Tarterus");
  for (int s = 450; s < 500; ++s) t.universe.sectors[s].SetNebulaName("Vesta");
  t.WriteGame();
  t.WriteNavigation();
  const ProgramRun run = t.Run("zorvinst");
  ASSERT_EQ(run.exit_code, 0) << run.out;
  EXPECT_TRUE(t.HasLine(run, "  " + kOutMark + " Tarterus is comprised of 300 sectors..."));
  EXPECT_TRUE(t.HasLine(run, Chosen("Tarterus", 300))) << run.out;
}

}  // namespace
}  // namespace zorv
