#ifndef ZORV_CORE_NAV_LANE_FINDER_H_
#define ZORV_CORE_NAV_LANE_FINDER_H_

// The major space lanes: the shortest courses between sector 1 and the three special ports,
// computed once and kept in the navigation files, loaded at every start, and recomputed when the
// special ports changed.

#include <cstdint>
#include <vector>

#include "core/nav/nav_files.h"

namespace zorv {

class HostFiles;
class Keyboard;
class ModuleFolder;
class Navigator;
class Reporter;
class SpaceLanes;
class WarpArray;

// What the lane operations work with; the program owns every part.
struct LaneContext {
  Reporter& out;
  Keyboard& keyboard;
  HostFiles& files;  // open, with the game configuration read
  WarpArray& warps;
  Navigator& navigator;  // the course limit and path-calculation switch are set here
  SpaceLanes& lanes;
  const ModuleFolder& folder;  // where the navigation files are
};

struct LaneCourses {
  std::vector<uint16_t> sectors;  // every sector of the courses found, in course order
  bool all_found = true;
};

// Plots and reports the eight lane courses 1-A, A-1, A-B, B-A, A-C, C-A, B-C, C-B with the
// navigator's current limit. A leg to or from sector 0 (a special port the game does not have) is
// no course: it is not plotted and not missed.
LaneCourses PlotLaneCourses(Navigator& navigator, const SpecialPortSectors& ports);

// Computes the lanes and writes the three files (MAXHOPS.DAT only when it did not exist, after
// asking the operator). No lane is in force afterwards until the lanes are loaded again. True
// when all eight courses were found; the files are written from the courses found either way. A
// file that cannot be written is reported, the game files are closed and the program stops with
// exit code 99.
bool FindSpaceLanes(LaneContext& nav);

// Loads the lanes from FEDSPACE.DAT, computing them first when the file is missing. True when
// the file exists afterwards.
bool LoadSpaceLanes(LaneContext& nav);

// Recomputes the lanes when 0&9PORTS.DAT is missing or names other special ports; the new files
// serve the next run, and this run goes on without lanes. False when a recomputation missed a
// lane course.
bool CheckPortFile(LaneContext& nav);

// The daily run's preparation of its navigation data: the lanes loaded, then the port file
// checked. When either fails the game files are closed, "Unable to continue..." goes in light red
// to the console and the log, and the result is false: the caller then stops with exit code 99.
bool PrepareNavigation(LaneContext& nav);

}  // namespace zorv

#endif  // ZORV_CORE_NAV_LANE_FINDER_H_
