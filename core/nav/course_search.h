#ifndef ZORV_CORE_NAV_COURSE_SEARCH_H_
#define ZORV_CORE_NAV_COURSE_SEARCH_H_

// The course search. The game's navigation has always answered with a bounded depth-first
// enumeration of simple courses that tries warp slot 6 first, keeps the shortest course and,
// among equally short ones, the one it met last. Operators compare our courses with what they
// know, so the answer must be that very course; but the enumeration is exponential in the limit
// and may not end on a real universe at 255 hops. This search gives the same answer in time
// linear in the universe:
//
// - The shortest course has h = 1 + min(distance of a warp of From to To) hops (for From other
//   than To this is the distance of From itself; for From equal to To it is the shortest closed
//   course). The distances come from one breadth-first pass over the reversed warps.
// - Every course of h hops has strictly falling distances, so it is simple, and the enumeration
//   meets all of them in its order (slot 6 before slot 5 at every step). The last one met takes,
//   at every sector, the lowest-numbered slot whose warp is one hop closer to To.
//
// Slots holding 0 are no warps; a sector that warps to itself, duplicate warps and one-way warps
// need no special case. A destination of 0 is no sector and is never reached.

#include <cstdint>
#include <vector>

#include "core/nav/course.h"

namespace zorv {

class WarpArray;

class CourseSearch {
 public:
  // Searches the table for as long as it lives; the table may change between searches.
  explicit CourseSearch(const WarpArray& warps);

  // Finds the shortest course of at most limit hops (1 to 255; a larger limit is taken as 255)
  // from `from` to `to`. Found: sectors 1 to hops + 1 hold it, the rest zero. Not found: sectors
  // all zero and hops = limit. The memory it needs is kept from one search to the next.
  bool Search(uint16_t from, uint16_t to, uint16_t limit, PathSectorArray& sectors, uint16_t& hops);

 private:
  void BuildReverse();
  // Distances to `to` of at most limit hops; stops early once From's distance is known.
  void MeasureDistances(uint16_t from, uint16_t to, uint16_t limit);
  // The shortest course's length, or 0 when it is longer than limit or there is none.
  int ShortestLength(uint16_t from, uint16_t to, uint16_t limit) const;
  void Walk(uint16_t from, int hops, PathSectorArray& sectors) const;

  const WarpArray& warps_;
  // The reversed warps: the sectors that warp to s are reverse_[reverse_start_[s] ..
  // reverse_start_[s + 1]). Rebuilt when the table has changed.
  bool reverse_built_ = false;
  uint64_t reverse_generation_ = 0;
  std::vector<uint32_t> reverse_start_;
  std::vector<uint16_t> reverse_;

  std::vector<uint16_t> distance_;  // hops to `to`; kUnreached when not measured
  std::vector<uint16_t> queue_;
};

}  // namespace zorv

#endif  // ZORV_CORE_NAV_COURSE_SEARCH_H_
