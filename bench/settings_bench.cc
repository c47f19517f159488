// Reading ZORVASHI.INI: a settings file of normal size, and one of about 31 MB (half a million
// comment and foreign lines ahead of the settings), which is read once and then looked up.
// Run: build with -DZORV_BUILD_BENCH=ON, then bench/settings_bench.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "bench/quiet_runtime.h"
#include "core/runtime/console_sink.h"
#include "core/runtime/runtime.h"
#include "core/settings/module_settings.h"

namespace zorv {
namespace {

using bench::QuietRuntime;

const char kSettings[] =
    "[GLOBAL]\r\nPathToTW=/srv/bbs/tw2002/\r\nRegisteredTo=Bench\r\n"
    "[MISCELLANEOUS]\r\nKillMessages=TRUE\r\nAllowAllToPlay=5\r\nTurnsPerDay=250\r\n"
    "DaysToRun=1234567\r\nDaysToRestock=17\r\n";

class SettingsFile {
 public:
  explicit SettingsFile(int padding_lines) {
    path_ = std::filesystem::temp_directory_path() /
            ("zorv-settings-bench-" + std::to_string(::getpid()) + "-" +
             std::to_string(padding_lines) + ".INI");
    std::ofstream file(path_, std::ios::binary);
    file << "[FOREIGN]\r\n";
    for (int i = 0; i < padding_lines; ++i) {
      file << (i % 2 == 0 ? ";" : "Key") << i << "=padding padding padding padding padding pad\r\n";
    }
    file << kSettings;
  }
  ~SettingsFile() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }
  std::uintmax_t size() const { return std::filesystem::file_size(path_); }

 private:
  std::filesystem::path path_;
};

void BM_LoadModuleSettings(benchmark::State& state) {
  const SettingsFile file(static_cast<int>(state.range(0)));
  const auto runtime = QuietRuntime();
  for (auto _ : state) {
    ModuleSettings settings;
    if (!LoadModuleSettings(settings, runtime->out, file.path())) {
      state.SkipWithError("the settings file could not be read");
      break;
    }
    benchmark::DoNotOptimize(settings.TurnsPerDay);
  }
  state.counters["MB"] = static_cast<double>(file.size()) / 1e6;
}
BENCHMARK(BM_LoadModuleSettings)->Arg(0)->Arg(580000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorv

BENCHMARK_MAIN();
