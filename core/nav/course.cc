/*
 * Implements Course's found test and reset, and builds the joined sector text and the no-path
 * text.
 */
#include "core/nav/course.h"

#include "core/runtime/ansi.h"
#include "core/runtime/text.h"

namespace zorv {

bool Course::Found() const { return !PathText.empty() && PathText[0] >= '1' && PathText[0] <= '9'; }

void Course::Clear() {
  PathText.clear();
  PathSectors.fill(0);
  PathHops = 0;
}

std::string CourseText(const PathSectorArray& sectors, int hops) {
  std::string text;
  // The kMaxPathSectors bound keeps the index inside the array even for hops above 255; with hops
  // 2 it joins sectors[1], sectors[2] and sectors[3].
  for (int i = 1; i <= hops + 1 && i <= kMaxPathSectors; ++i) {
    if (i > 1) text += kMarker;
    text += std::to_string(sectors[i]);
    // No need to build what will be cut off.
    if (text.size() > kMaxText) break;
  }
  return CutText(text);
}

std::string NoPathText(int32_t max_course_length) {
  return "No path available within " + std::to_string(max_course_length) + " hops.";
}

}  // namespace zorv
