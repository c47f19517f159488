/*
 * Produces, loads and checks the lane files. PrepareNavigation calls LoadSpaceLanes, which runs
 * FindSpaceLanes when FEDSPACE.DAT is missing and then reads the file into the lanes. It then
 * calls CheckPortFile, which runs FindSpaceLanes again when the port file cannot be read or
 * differs from the configured special ports. FindSpaceLanes takes the limit from MAXHOPS.DAT or
 * from the operator, loads the warps, plots the legs, filters their sectors and writes the files.
 * The navigator is shared state: its limit is set before plotting, and LastCourse is read right
 * after each ComputeShortestPath.
 */
#include "core/nav/lane_finder.h"

#include <array>
#include <string>

#include "core/hostdata/host_files.h"
#include "core/nav/course_length_prompt.h"
#include "core/nav/lane_sectors.h"
#include "core/nav/navigator.h"
#include "core/nav/space_lanes.h"
#include "core/nav/warp_loader.h"
#include "core/runtime/ansi.h"
#include "core/runtime/exit_codes.h"
#include "core/runtime/file_access.h"
#include "core/runtime/io_error.h"
#include "core/runtime/module_folder.h"
#include "core/runtime/reporter.h"
#include "core/runtime/stop.h"
#include "core/runtime/text.h"

namespace zorv {
namespace {

void Progress(Reporter& out, std::string_view text) {
  out.ConsoleLine(AnsiGreen() + Mark() + std::string(text));
}

// "» Writing Spacelanes Data File (FEDSPACE.DAT)...", then the file. One that cannot be written is
// reported, and the program stops with the game files closed, as every failure of the navigation
// data does.
void WriteFileOrStop(LaneContext& nav, std::string_view what, std::string_view name,
                     std::string_view text) {
  nav.out.ConsoleLine(AnsiGreen() + Mark() + "Writing " + std::string(what) + " (" +
                      AnsiLightGreen() + std::string(name) + AnsiGreen() + ")...");
  const int error = WriteNavFile(nav.folder.Path(name), text);
  if (error == io_error::kNone) return;
  ReportIoError(nav.out, error, "creating " + std::string(name));
  nav.out.ConsoleLine(AnsiRed() + "Unable to continue...");
  nav.files.CloseGameFiles();
  StopProgram(exit_code::kNavigation);
}

}  // namespace

LaneCourses PlotLaneCourses(Navigator& navigator, const SpecialPortSectors& ports) {
  const auto [a, b, c] = ports;
  const uint16_t legs[8][2] = {{1, a}, {a, 1}, {a, b}, {b, a}, {a, c}, {c, a}, {b, c}, {c, b}};
  LaneCourses courses;
  for (const auto& leg : legs) {
    // A zero port skips the leg without clearing all_found.
    if (leg[0] == 0 || leg[1] == 0) continue;
    if (!navigator.ComputeShortestPath(leg[0], leg[1], 0)) {
      courses.all_found = false;
      continue;
    }
    // The sectors come from the course itself, not from its text, which may have been cut.
    const Course& course = navigator.LastCourse();
    // PathHops + 1 sectors, start included: a leg from 1 to A in 2 hops adds 1, a middle sector
    // and A. Ends shared between legs repeat and are removed later by LaneFileSectors.
    for (int i = 1; i <= course.PathHops + 1; ++i) courses.sectors.push_back(course.PathSectors[i]);
  }
  return courses;
}

bool FindSpaceLanes(LaneContext& nav) {
  const std::string hops_path = nav.folder.Path(kHopsFileName);
  const bool hops_file = FileExists(hops_path);
  nav.navigator.SetMaxCourseLength(hops_file ? ReadHopsFile(hops_path)
                                             : AskMaxCourseLength(nav.out, nav.keyboard));
  LoadWarpArray(nav.warps, nav.files, nav.out);
  nav.lanes.Clear();
  nav.navigator.SetPathCalculations(true);

  const SpecialPortSectors ports = SpecialPortsOf(nav.files.config());
  const LaneCourses courses = PlotLaneCourses(nav.navigator, ports);
  // The three steps announced here are all done by the single LaneFileSectors call below.
  Progress(nav.out, "Removing Duplicate Sectors...");
  Progress(nav.out, "Removing FedSpace Sectors...");
  Progress(nav.out, "Sorting Space Lanes...");
  const std::vector<uint16_t> sectors = LaneFileSectors(courses.sectors, nav.files.config());

  WriteFileOrStop(nav, "Spacelanes Data File", kLaneFileName, LaneFileText(sectors));
  WriteFileOrStop(nav, "Port Data File", kPortFileName, PortFileText(ports));
  // An existing MAXHOPS.DAT supplied the limit and is left untouched.
  if (!hops_file) {
    WriteFileOrStop(nav, "Hops Data File", kHopsFileName,
                    HopsFileText(nav.navigator.MaxCourseLength()));
  }
  return courses.all_found;
}

bool LoadSpaceLanes(LaneContext& nav) {
  const std::string lane_path = nav.folder.Path(kLaneFileName);
  if (!FileExists(lane_path)) {
    nav.out.Line(AnsiGreen() + Mark() + "Finding the major space lanes...");
    FindSpaceLanes(nav);
  }
  // Looked up again, so the result reflects the file after any recomputation.
  if (!FileExists(lane_path)) return false;
  // A file that exists but cannot be read leaves no lane, as a damaged line does.
  ReadLaneFile(lane_path, nav.lanes);
  return true;
}

bool CheckPortFile(LaneContext& nav) {
  std::array<int32_t, 3> numbers{};
  const int error = ReadPortFile(nav.folder.Path(kPortFileName), numbers);
  if (error != io_error::kNone) {
    ReportIoError(nav.out, error, "opening " + std::string(kPortFileName));
    // FindSpaceLanes empties nav.lanes, so the lanes loaded just before are dropped for this run,
    // and its result becomes this function's result.
    return FindSpaceLanes(nav);
  }
  const SpecialPortSectors ports = SpecialPortsOf(nav.files.config());
  for (int i = 0; i < 3; ++i) {
    // A port line missing from the file reads as 0 and so differs from any nonzero configured
    // port.
    if (numbers[i] != ports[i]) return FindSpaceLanes(nav);
  }
  return true;
}

bool PrepareNavigation(LaneContext& nav) {
  // The port file is checked only once the lanes have loaded; when they have not, the
  // short-circuit skips the check.
  if (LoadSpaceLanes(nav) && CheckPortFile(nav)) return true;
  nav.files.CloseGameFiles();
  nav.out.Line(AnsiLightRed() + "Unable to continue...");
  return false;
}

}  // namespace zorv
