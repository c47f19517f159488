#ifndef ZORV_TESTS_CORE_MESSAGES_GAME_FILES_FIXTURE_H_
#define ZORV_TESTS_CORE_MESSAGES_GAME_FILES_FIXTURE_H_

// A small universe in a temporary folder with the file layer opened on it, a runtime whose console
// lines are compared word for word, and the records as they reached the disk. A test shapes
// `universe` first, then calls Open().

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/hostdata/host_files.h"
#include "core/runtime/dates.h"
#include "tests/support/mini_universe.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_runtime.h"

namespace zorv::testing {

// The game day of the test universes, and the stamps that it and the fixed test clock give.
inline constexpr int16_t kTestDay = 34400;
inline constexpr std::string_view kTestTime = "07:05:09 PM";
inline const std::string kTestDate = GameDateText(static_cast<uint16_t>(kTestDay));

// The offsets where two record images differ, so that a failure names them instead of dumping
// both records.
template <std::size_t N>
std::vector<std::size_t> DifferingOffsets(const std::array<uint8_t, N>& actual,
                                          const std::array<uint8_t, N>& expected) {
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < N; ++i) {
    if (actual[i] != expected[i]) offsets.push_back(i);
  }
  return offsets;
}
using NoOffsets = std::vector<std::size_t>;

class GameFilesTest : public ::testing::Test {
 protected:
  GameFilesTest() { universe.config.SetCurrentDay(kTestDay); }

  HostFiles& Open() {
    universe.Write(tmp_.path().string());
    files_ = std::make_unique<HostFiles>(runtime_->out, runtime_->clock, tmp_.path().string());
    EXPECT_TRUE(files_->ReadGameConfig());
    files_->OpenGameFiles();
    runtime_.ClearLines();
    return *files_;
  }

  std::string PathOf(const std::string& name) const { return tmp_.File(name); }
  // Record n of a game file as it is on the disk, and the file's number of records.
  template <typename Record>
  Record Stored(const std::string& name, int n) const {
    return ReadRecordAt<Record>(PathOf(name), n);
  }
  template <typename Record>
  int StoredCount(const std::string& name) const {
    return RecordCountOf(PathOf(name), Record::kSize);
  }

  const std::vector<std::string>& lines() const { return runtime_.lines(); }

  // A log with its colours kept, and the lines written to it after its header.
  void StartLog() {
    runtime_->log.Configure(true, true);
    runtime_->log.Open(PathOf("ZORVASHI.LOG"), true, "date", "time");
  }
  std::vector<std::string> LogLines() const {
    constexpr std::size_t kHeaderLines = 3;
    const std::string text = ReadFile(PathOf("ZORVASHI.LOG"));
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
      result.push_back(text.substr(start, end - start));
    }
    if (result.size() < kHeaderLines) return {};
    result.erase(result.begin(), result.begin() + kHeaderLines);
    return result;
  }

  MiniUniverse universe;
  TempDir tmp_;
  TestRuntime runtime_;
  std::unique_ptr<HostFiles> files_;
};

}  // namespace zorv::testing

#endif  // ZORV_TESTS_CORE_MESSAGES_GAME_FILES_FIXTURE_H_
