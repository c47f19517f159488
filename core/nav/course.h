#ifndef ZORV_CORE_NAV_COURSE_H_
#define ZORV_CORE_NAV_COURSE_H_

// The result of plotting a course, in the three forms the callers use: the text shown to the
// operator, the sectors to walk and the number of hops.

#include <array>
#include <cstdint>
#include <string>

namespace zorv {

// The longest course: 255 hops, so 256 sectors with start and destination.
inline constexpr int kMaxCourseHops = 255;
inline constexpr int kMaxPathSectors = kMaxCourseHops + 1;
// The course limit a program starts with.
inline constexpr int32_t kDefaultMaxCourseLength = 255;

// A course limit as the navigation takes it: 1 to 255 hops, anything else 255, since no search may
// go beyond the 256 sectors a course holds.
constexpr int32_t CourseLengthFromValue(int32_t value) {
  return value >= 1 && value <= kMaxCourseHops ? value : kDefaultMaxCourseLength;
}

// Index 1 is the start, index PathHops + 1 the destination; index 0 is never used, so that the
// walkers can count steps from 2 to PathHops + 1.
using PathSectorArray = std::array<uint16_t, kMaxPathSectors + 1>;

struct Course {
  // "1»23»7" for a course found (cut at 255 characters), otherwise the "No path available"
  // text.
  std::string PathText;
  // Every sector of the course, even when the text was cut; all zero when none was found, and
  // zero behind the destination.
  PathSectorArray PathSectors{};
  // The hops of the course found; the course limit when none was found.
  uint16_t PathHops = 0;

  // A course was found when the text starts with a digit 1 to 9, which is how the daily run
  // tells.
  bool Found() const;
  void Clear();
};

// "1»23»7": the sectors 1 to hops + 1 joined by "»" (code page 437), cut at 255 characters.
std::string CourseText(const PathSectorArray& sectors, int hops);
// "No path available within 45 hops."
std::string NoPathText(int32_t max_course_length);

}  // namespace zorv

#endif  // ZORV_CORE_NAV_COURSE_H_
