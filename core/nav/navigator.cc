/*
 * Turns a pair of sectors into a course and reports it. PlotCourse clears course_ and then does
 * one of two things: it writes a one-hop From, To course, or it asks search_ for a path of at most
 * max_course_length_ hops and sets PathText from the result. ComputeShortestPath wraps PlotCourse
 * with the console lines written before and after it, then the length line from ReportLength. So
 * every report reads the course that was just plotted.
 */
#include "core/nav/navigator.h"

#include "core/hostdata/ship_types.h"
#include "core/nav/warp_array.h"
#include "core/runtime/ansi.h"
#include "core/runtime/reporter.h"
#include "core/runtime/text.h"

namespace zorv {

Navigator::Navigator(const WarpArray& warps, Reporter& out, bool path_calculations)
    : out_(out), path_calculations_(path_calculations), search_(warps) {}

void Navigator::SetMaxCourseLength(int32_t hops) {
  max_course_length_ = CourseLengthFromValue(hops);
}

bool Navigator::SearchPath(uint16_t from, uint16_t to) {
  const auto limit = static_cast<uint16_t>(max_course_length_);
  return search_.Search(from, to, limit, course_.PathSectors, course_.PathHops);
}

void Navigator::PlotCourse(uint16_t from, uint16_t to) {
  course_.Clear();
  if (!path_calculations_) {
    course_.PathHops = 1;
    // PathSectors counts from index 1: index 1 holds the start and index 2 the end of the single
    // hop.
    course_.PathSectors[1] = from;
    course_.PathSectors[2] = to;
    course_.PathText = CourseText(course_.PathSectors, 1);
    return;
  }
  if (SearchPath(from, to)) {
    course_.PathText = CourseText(course_.PathSectors, course_.PathHops);
  } else {
    course_.PathText = NoPathText(max_course_length_);
  }
  Console& console = out_.console();
  // Puts the cursor back at column 1 of its current row, so the next output starts at the left
  // edge.
  console.GotoXY(1, console.WhereY());
}

bool Navigator::ComputeShortestPath(uint16_t from, uint16_t to, uint16_t ship_type) {
  if (!path_calculations_) {
    PlotCourse(from, to);
    return true;
  }
  out_.ConsoleLine(AnsiBlinkLightBlue() + "Computing shortest path...");
  PlotCourse(from, to);
  Console& console = out_.console();
  // Moves up one row, onto the "Computing shortest path..." line that ConsoleLine left above the
  // cursor, so "Computed." overwrites it in place.
  console.GotoXY(1, console.WhereY() - 1);
  // As wide as the line it covers.
  out_.ConsoleLine(AnsiLightBlue() + "Computed.                 ");
  ReportLength(from, to, ship_type);
  const bool found = course_.Found();
  out_.Line((found ? AnsiYellow() : AnsiBlinkLightRed()) + course_.PathText);
  out_.ConsoleLine("");
  return found;
}

void Navigator::ReportLength(uint16_t from, uint16_t to, uint16_t ship_type) {
  const uint16_t hops = course_.PathHops;
  std::string line = AnsiGreen() + "The shortest path " + AnsiMagenta() + "(" + IntToText(hops);
  // A class the game does not know has no turns per warp to count with.
  const ShipType* type = ship_type == 0 ? nullptr : FindShipType(ship_type);
  if (type == nullptr) {
    line += " hops) ";
  } else {
    // Four hops in a class with 3 turns per warp gives 12 turns; the product is cut to 16 bits.
    const auto turns = static_cast<uint16_t>(hops * type->turns_per_warp);
    line += " hops, " + AnsiMagenta() + IntToText(turns) + " turns) ";
  }
  line += AnsiGreen() + "from sector " + AnsiLightGreen() + IntToText(from) + AnsiGreen() +
          " to sector " + AnsiLightGreen() + IntToText(to) + AnsiGreen() + " is" +
          AnsiLightGreen() + ":";
  out_.ConsoleLine(line);
}

}  // namespace zorv
