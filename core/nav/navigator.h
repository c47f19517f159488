#ifndef ZORV_CORE_NAV_NAVIGATOR_H_
#define ZORV_CORE_NAV_NAVIGATOR_H_

// Plots the faction's courses on the warp table: the course limit, the switch that turns course
// plotting off, the last course plotted and its report on the console and in the log. A program
// creates one after reading its settings and passes it to whatever moves ships.

#include <cstdint>
#include <string>

#include "core/nav/course.h"
#include "core/nav/course_search.h"

namespace zorv {

class Reporter;
class WarpArray;

class Navigator {
 public:
  Navigator(const WarpArray& warps, Reporter& out, bool path_calculations = true);
  Navigator(const Navigator&) = delete;
  Navigator& operator=(const Navigator&) = delete;

  int32_t MaxCourseLength() const { return max_course_length_; }
  // 1 to 255 hops; any other value is taken as 255, since no search may go beyond the 256
  // sectors a course holds.
  void SetMaxCourseLength(int32_t hops);

  // EnablePathCalculations: off, every course is a single hop straight to the destination.
  bool PathCalculations() const { return path_calculations_; }
  void SetPathCalculations(bool on) { path_calculations_ = on; }

  // The last course plotted.
  const Course& LastCourse() const { return course_; }
  const std::string& PathText() const { return course_.PathText; }
  const PathSectorArray& PathSectors() const { return course_.PathSectors; }
  uint16_t PathHops() const { return course_.PathHops; }

  // The search alone: true when a course of at most MaxCourseLength hops exists; leaves it in
  // PathSectors and PathHops (PathText untouched).
  bool SearchPath(uint16_t from, uint16_t to);
  // Plots the course silently and fills all three results. With path calculations off there is
  // no search: the course is From, To in one hop, adjacent or not.
  void PlotCourse(uint16_t from, uint16_t to);
  // Plots the course and reports it: the computing line, the length (with the turns it takes a
  // ship of that class; ship type 0 is no ship), and the course in yellow or the failure in
  // blinking light red, those two on the console and in the log. True when a course was found;
  // with path calculations off it only plots, silently, and returns true.
  bool ComputeShortestPath(uint16_t from, uint16_t to, uint16_t ship_type);

 private:
  void ReportLength(uint16_t from, uint16_t to, uint16_t ship_type);

  Reporter& out_;
  bool path_calculations_;
  int32_t max_course_length_ = kDefaultMaxCourseLength;
  Course course_;
  CourseSearch search_;
};

}  // namespace zorv

#endif  // ZORV_CORE_NAV_NAVIGATOR_H_
