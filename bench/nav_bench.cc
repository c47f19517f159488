// Course plotting against the literal depth-first search it must agree with, on generated
// universes. Run: build with -DZORV_BUILD_BENCH=ON, then bench/nav_bench.
//
// Cases, each for 1,000 and 5,000 sectors at course limits 45 and 255:
// - OneCourse: sector 1 to the last sector of the universe.
// - LaneCourses: the eight courses of the space lanes (1-A, A-1, A-B, B-A, A-C, C-A, B-C, C-B).
//   "Search" is the searches alone; "Plot" is what FindSpaceLanes does for them: plotting and
//   reporting every course on the console (a console that shows nothing) and collecting the lane
//   sectors, without loading the warp table and without writing files.
// - FindSpaceLanes: the whole operation on a universe on disk: the warp table loaded from the
//   sector file, the eight courses reported, FEDSPACE.DAT and 0&9PORTS.DAT written and synced.
// - CutOff: sector 1 to a sector that no warp leads to, at limits 15, 45 and 255. The literal
//   search has to try every simple course up to the limit there.
//
// The literal search runs only where it was measured to finish within a minute on this machine;
// elsewhere the case is skipped with the reason. Every literal case also checks that both
// searches agree.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "bench/quiet_runtime.h"
#include "core/hostdata/host_files.h"
#include "core/nav/course_search.h"
#include "core/nav/lane_finder.h"
#include "core/nav/nav_files.h"
#include "core/nav/navigator.h"
#include "core/nav/space_lanes.h"
#include "core/nav/warp_array.h"
#include "core/runtime/module_folder.h"
#include "core/runtime/runtime.h"
#include "tests/core/nav/literal_search.h"
#include "tools/universe/universe.h"

namespace zorv {
namespace {

using bench::QuietRuntime;

constexpr uint64_t kSeed = 2024;

struct BenchUniverse {
  WarpArray warps;
  SpecialPortSectors ports{};
  uint16_t last = 0;
};

// Generated once per size and kept for the whole run. With cut_off, every warp into the last
// sector is removed.
const BenchUniverse& UniverseOf(int sectors, bool cut_off = false) {
  static std::map<std::pair<int, bool>, std::unique_ptr<BenchUniverse>> cache;
  auto& slot = cache[{sectors, cut_off}];
  if (slot) return *slot;
  UniverseOptions options;
  options.seed = kSeed;
  options.sectors = sectors;
  const Universe universe = BuildUniverse(options);
  slot = std::make_unique<BenchUniverse>();
  slot->last = static_cast<uint16_t>(sectors);
  slot->ports = SpecialPortsOf(universe.config);
  for (int s = 1; s <= sectors; ++s) {
    SectorWarps entry{};
    for (int i = 1; i <= kWarpSlots; ++i) {
      const uint16_t w = universe.sectors[s].Warp(i);
      entry[i - 1] = w <= sectors && !(cut_off && w == sectors) ? w : 0;
    }
    slot->warps.SetWarps(s, entry);
  }
  return *slot;
}

using Leg = std::pair<uint16_t, uint16_t>;

std::array<Leg, 8> LaneLegs(const SpecialPortSectors& p) {
  return {{{1, p[0]},
           {p[0], 1},
           {p[0], p[1]},
           {p[1], p[0]},
           {p[0], p[2]},
           {p[2], p[0]},
           {p[1], p[2]},
           {p[2], p[1]}}};
}

// Where the literal search finishes within a minute, as measured on this machine (the slowest
// finishing case took about 75 ms; the cut-off course took 0.2 s at limit 15, 27 s at limit 20
// and had not finished after 55 s at limit 45).
bool LiteralFinishes(const std::string& kind, int limit) {
  if (kind == "CutOff") return limit <= 15;
  return true;
}

// The literal search's answer must be ours; a benchmark of a wrong answer is worthless.
void CheckAgreement(benchmark::State& state, const WarpArray& warps, Leg leg, uint16_t limit) {
  CourseSearch search(warps);
  PathSectorArray sectors{};
  uint16_t hops = 0;
  const bool found = search.Search(leg.first, leg.second, limit, sectors, hops);
  const auto literal = testing::LiteralSearchPath(warps, leg.first, leg.second, limit);
  bool same = literal.found == found && literal.hops == hops;
  for (int i = 1; same && found && i <= hops + 1; ++i) same = literal.sectors[i] == sectors[i];
  if (!same) state.SkipWithError("the searches disagree");
}

void OneCourseOurs(benchmark::State& state) {
  const BenchUniverse& u = UniverseOf(static_cast<int>(state.range(0)));
  const auto limit = static_cast<uint16_t>(state.range(1));
  CourseSearch search(u.warps);
  PathSectorArray sectors{};
  uint16_t hops = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(search.Search(1, u.last, limit, sectors, hops));
  }
  state.counters["hops"] = hops;
}

void OneCourseLiteral(benchmark::State& state) {
  const BenchUniverse& u = UniverseOf(static_cast<int>(state.range(0)));
  const auto limit = static_cast<uint16_t>(state.range(1));
  CheckAgreement(state, u.warps, {1, u.last}, limit);
  for (auto _ : state) {
    benchmark::DoNotOptimize(testing::LiteralSearchPath(u.warps, 1, u.last, limit));
  }
}

void LaneCoursesSearchOurs(benchmark::State& state) {
  const BenchUniverse& u = UniverseOf(static_cast<int>(state.range(0)));
  const auto limit = static_cast<uint16_t>(state.range(1));
  CourseSearch search(u.warps);
  PathSectorArray sectors{};
  uint16_t hops = 0;
  for (auto _ : state) {
    for (const Leg& leg : LaneLegs(u.ports)) {
      benchmark::DoNotOptimize(search.Search(leg.first, leg.second, limit, sectors, hops));
    }
  }
}

void LaneCoursesPlotOurs(benchmark::State& state) {
  const BenchUniverse& u = UniverseOf(static_cast<int>(state.range(0)));
  const auto runtime = QuietRuntime();
  Navigator navigator(u.warps, runtime->out);
  navigator.SetMaxCourseLength(static_cast<int32_t>(state.range(1)));
  for (auto _ : state) {
    const LaneCourses courses = PlotLaneCourses(navigator, u.ports);
    if (!courses.all_found) {
      state.SkipWithError("a lane course was not found");
      break;
    }
    benchmark::DoNotOptimize(courses.sectors.data());
  }
}

void LaneCoursesLiteral(benchmark::State& state) {
  const BenchUniverse& u = UniverseOf(static_cast<int>(state.range(0)));
  const auto limit = static_cast<uint16_t>(state.range(1));
  for (const Leg& leg : LaneLegs(u.ports)) CheckAgreement(state, u.warps, leg, limit);
  for (auto _ : state) {
    for (const Leg& leg : LaneLegs(u.ports)) {
      benchmark::DoNotOptimize(testing::LiteralSearchPath(u.warps, leg.first, leg.second, limit));
    }
  }
}

// The universe written to a folder, the navigation files of an earlier run beside it (the limit
// stored, so nothing is asked), and a run's objects on top.
class DiskRun {
 public:
  DiskRun(int sectors, int limit) {
    root_ = std::filesystem::temp_directory_path() /
            ("zorv-nav-bench-" + std::to_string(::getpid()) + "-" + std::to_string(sectors));
    std::filesystem::create_directories(root_ / "game");
    UniverseOptions options;
    options.seed = kSeed;
    options.sectors = sectors;
    GenerateUniverse(options, (root_ / "game").string());
    folder_ = ModuleFolder(root_.string());
    WriteNavFile(folder_.Path(kHopsFileName), HopsFileText(limit));
    runtime_ = QuietRuntime();
    files_ = std::make_unique<HostFiles>(runtime_->out, runtime_->clock, (root_ / "game").string());
    if (!files_->ReadGameConfig()) throw std::runtime_error("no game configuration");
    files_->OpenGameFiles();
    navigator_ = std::make_unique<Navigator>(warps_, runtime_->out);
  }
  ~DiskRun() {
    files_->CloseGameFiles();
    std::filesystem::remove_all(root_);
  }
  LaneContext Context() {
    return LaneContext{runtime_->out, runtime_->keyboard, *files_, warps_, *navigator_, lanes_,
                       folder_};
  }

 private:
  std::filesystem::path root_;
  ModuleFolder folder_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<HostFiles> files_;
  WarpArray warps_;
  std::unique_ptr<Navigator> navigator_;
  SpaceLanes lanes_;
};

void FindSpaceLanesOurs(benchmark::State& state) {
  DiskRun run(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  LaneContext nav = run.Context();
  for (auto _ : state) {
    if (!FindSpaceLanes(nav)) {
      state.SkipWithError("a lane course was not found");
      break;
    }
  }
}

void CutOffOurs(benchmark::State& state) {
  const BenchUniverse& u = UniverseOf(static_cast<int>(state.range(0)), true);
  const auto limit = static_cast<uint16_t>(state.range(1));
  CourseSearch search(u.warps);
  PathSectorArray sectors{};
  uint16_t hops = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(search.Search(1, u.last, limit, sectors, hops));
  }
}

void CutOffLiteral(benchmark::State& state) {
  const BenchUniverse& u = UniverseOf(static_cast<int>(state.range(0)), true);
  const auto limit = static_cast<uint16_t>(state.range(1));
  CheckAgreement(state, u.warps, {1, u.last}, limit);
  for (auto _ : state) {
    benchmark::DoNotOptimize(testing::LiteralSearchPath(u.warps, 1, u.last, limit));
  }
}

void Skipped(benchmark::State& state) {
  state.SkipWithError("literal search measured not to finish within a minute");
  for (auto _ : state) {
  }
}

void Register(const std::string& name, void (*ours)(benchmark::State&),
              void (*literal)(benchmark::State&), const std::vector<int>& sizes,
              const std::vector<int>& limits) {
  for (int sectors : sizes) {
    for (int limit : limits) {
      // The arguments follow in the name: sectors, then the limit.
      benchmark::RegisterBenchmark((name + "/ours").c_str(), ours)
          ->Args({sectors, limit})
          ->Unit(benchmark::kMicrosecond);
      if (literal == nullptr) continue;
      auto* b = benchmark::RegisterBenchmark((name + "/literal").c_str(),
                                             LiteralFinishes(name, limit) ? literal : Skipped);
      b->Args({sectors, limit})->Unit(benchmark::kMicrosecond);
    }
  }
}

}  // namespace
}  // namespace zorv

int main(int argc, char** argv) {
  using namespace zorv;
  Register("OneCourse", OneCourseOurs, OneCourseLiteral, {1000, 5000}, {45, 255});
  Register("LaneCoursesSearch", LaneCoursesSearchOurs, LaneCoursesLiteral, {1000, 5000}, {45, 255});
  Register("LaneCoursesPlot", LaneCoursesPlotOurs, nullptr, {1000, 5000}, {45, 255});
  Register("FindSpaceLanes", FindSpaceLanesOurs, nullptr, {1000, 5000}, {45, 255});
  Register("CutOff", CutOffOurs, CutOffLiteral, {1000}, {15, 45, 255});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
