// The installer on a large game: 5,000 sectors, 999 users, 2,000 ships and 1,000 planets, from
// its start-up to its elapsed-time line, in-process with a console that shows nothing and the log
// on. Run: build with -DZORV_BUILD_BENCH=ON, then bench/install_bench.
//
// The space lanes are computed once before the measurement and their files kept (the installer
// computes them only when they are missing; bench/nav_bench measures that). Before every
// iteration the game's files are put back as generated and the installation's own files removed,
// outside the timing.

#include <benchmark/benchmark.h>
#include <fcntl.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/quiet_runtime.h"
#include "core/runtime/program.h"
#include "core/runtime/runtime.h"
#include "core/settings/ini_file.h"
#include "install/install_program.h"
#include "tools/universe/universe.h"

namespace zorv {
namespace {

using bench::QuietRuntime;

namespace fs = std::filesystem;

struct BenchFolders {
  fs::path root;
  fs::path pristine;
  fs::path game;
  fs::path run;
};

void WriteSettings(const BenchFolders& folders) {
  IniWriter ini;
  ini.IniCreate((folders.run / "ZORVASHI.INI").string());
  ini.IniWriteSection("GLOBAL");
  ini.IniWriteKey("PathToTW", folders.game.string() + "/");
  ini.IniWriteSection("LOGGING");
  ini.IniWriteKey("EnableLogging", "1");
  ini.IniWriteSection("MISCELLANEOUS");
  ini.IniWriteKey("AllowAllToPlay", "5");
  ini.IniClose();
}

void ResetGame(const BenchFolders& folders) {
  fs::copy(folders.pristine, folders.game,
           fs::copy_options::overwrite_existing | fs::copy_options::recursive);
  fs::remove(folders.run / "ZORVASHI.UI");
  fs::remove(folders.run / "ZORVASHI.DAT");
}

int Install(const BenchFolders& folders) {
  const auto runtime = QuietRuntime();
  return RunProgram(*runtime, [&](Runtime& r) {
    return install::RunInstallProgram(r, install::InstallSessionOptions(folders.run.string()));
  });
}

const BenchFolders& Folders() {
  static const BenchFolders folders = [] {
    BenchFolders f;
    f.root = fs::temp_directory_path() / ("install_bench_" + std::to_string(::getpid()));
    f.pristine = f.root / "pristine";
    f.game = f.root / "game";
    f.run = f.root / "run";
    fs::create_directories(f.run);
    UniverseOptions options;
    options.seed = 2024;
    options.sectors = 5000;
    options.users = 999;
    options.ships = 2000;
    options.planets = 1000;
    GenerateUniverse(options, f.pristine.string());
    WriteSettings(f);
    // The lanes with the course limit most games use, computed by a first installation.
    std::FILE* hops = std::fopen((f.run / "MAXHOPS.DAT").c_str(), "w");
    std::fputs(" 45\r\n", hops);
    std::fclose(hops);
    ResetGame(f);
    Install(f);
    return f;
  }();
  return folders;
}

void InstallOnLargeGame(benchmark::State& state) {
  const BenchFolders& folders = Folders();
  for (auto _ : state) {
    state.PauseTiming();
    ResetGame(folders);
    state.ResumeTiming();
    if (Install(folders) != 0) {
      state.SkipWithError("the installation did not complete");
      break;
    }
  }
}

BENCHMARK(InstallOnLargeGame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zorv

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(
      std::filesystem::temp_directory_path() / ("install_bench_" + std::to_string(::getpid())),
      ignored);
  return 0;
}
