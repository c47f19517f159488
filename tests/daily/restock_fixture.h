#ifndef ZORV_TESTS_DAILY_RESTOCK_FIXTURE_H_
#define ZORV_TESTS_DAILY_RESTOCK_FIXTURE_H_

// A restock day of the faction: the daily fixture with the log keeping its colour sequences (so
// that a test sees the colours of a report line), records whose bytes between the named fields
// hold a pattern (so that a test sees every byte a phase should have left alone), and ways to
// compare records byte for byte and to run the whole program in-process.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/ansi.h"
#include "daily/daily_program.h"
#include "tests/daily/daily_fixture.h"

namespace zorv::daily::testing {

// The offsets at which two records differ; a failure names them instead of dumping the records.
template <std::size_t N>
std::vector<std::size_t> DifferingOffsets(const std::array<uint8_t, N>& actual,
                                          const std::array<uint8_t, N>& expected) {
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < N; ++i) {
    if (actual[i] != expected[i]) offsets.push_back(i);
  }
  return offsets;
}

// Every byte of the record as expected.
#define EXPECT_SAME_RECORD(actual, expected)                                                \
  EXPECT_EQ(::zorv::daily::testing::DifferingOffsets((actual).bytes(), (expected).bytes()), \
            std::vector<std::size_t>{})

// A report line as the log keeps it with its colours: green words, the pieces given.
inline std::string Green(const std::string& text) { return AnsiGreen() + text; }
inline std::string Yellow(const std::string& text) { return AnsiYellow() + text; }
inline std::string Magenta(const std::string& text) { return AnsiMagenta() + text; }
inline std::string LightCyan(const std::string& text) { return AnsiLightCyan() + text; }

class RestockFixture : public DailyFixture {
 protected:
  explicit RestockFixture(MiniUniverseSize size = {}) : DailyFixture(size) {
    settings.ANSIInLog = true;
    for (SectorRecord& sector : universe.sectors) Scribble(sector);
    for (PlanetRecord& planet : universe.planets) Scribble(planet);
  }

  // The bytes that no field names, and the characters behind the texts' ends, get a pattern.
  static void Scribble(SectorRecord& sector) {
    sector.Fill(107, 6, 0x5A);
    sector.Fill(116, 12, 0xA5);
    sector.Fill(1 + SectorRecord::kBeacon, SectorRecord::kBeaconCapacity, 'b');
    sector.Fill(1 + SectorRecord::kNebulaName, SectorRecord::kNebulaNameCapacity, 'n');
  }
  static void Scribble(PlanetRecord& planet) {
    planet.Fill(PlanetRecord::kGameDay84, 4, 0x3C);
    planet.Fill(PlanetRecord::kGameWord138, 2, 0xC3);
    planet.Fill(PlanetRecord::kGameBytes141, PlanetRecord::kGameBytes141Size, 0x7E);
    planet.Fill(1 + PlanetRecord::kPlanetName, PlanetRecord::kPlanetNameCapacity, 'p');
  }

  // Whether the log holds this line, colour sequences included.
  bool LogHasLine(const std::string& line) const {
    return Log().find("\r\n" + line + "\r\n") != std::string::npos;
  }

  // The universe and the module's files written as Open() writes them, without a session: for a
  // test that runs the whole program on them.
  void WriteFiles() {
    universe.Write(GameDir());
    zorv::testing::WriteSettingsFile(RunFile("ZORVASHI.INI"), settings);
    WriteFile(RunFile("ZORVASHI.DAT"),
              std::to_string(home_sector) + "\r\n" + std::to_string(corporation) + "\r\n");
    WriteFile(RunFile("MAXHOPS.DAT"), " 45\r\n");
    WriteFile(RunFile("0&9PORTS.DAT"), "  11\r\n  12\r\n  13\r\n");
    if (!std::filesystem::exists(RunFile("FEDSPACE.DAT"))) WriteFile(RunFile("FEDSPACE.DAT"), "");
  }

  // The daily run as its program runs it, on a runtime of its own; the console's lines.
  Lines RunProgram(int& exit_code) {
    zorv::testing::TestRuntime runtime;
    exit_code = RunDailyProgram(runtime.get(), DailySessionOptions(RunDir()));
    return runtime.lines();
  }
};

}  // namespace zorv::daily::testing

#endif  // ZORV_TESTS_DAILY_RESTOCK_FIXTURE_H_
