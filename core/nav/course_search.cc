/*
 * Answers Search in three passes over buffers kept between calls. BuildReverse turns the forward
 * warps into a compressed list of incoming warps per sector. MeasureDistances runs a breadth-first
 * pass outward from `to` over that list, and Walk follows falling distances from `from`. The
 * reversed list is rebuilt only when the table's generation differs from the one it was built for.
 * distance_ and queue_ are sized once for every sector number and refilled on each search.
 */
#include "core/nav/course_search.h"

#include <algorithm>

#include "core/hostdata/host_files.h"
#include "core/nav/warp_array.h"

namespace zorv {
namespace {

constexpr uint16_t kUnreached = 0xFFFF;
constexpr std::size_t kTableEntries = kMaxUniverseSectors + 1u;

}  // namespace

CourseSearch::CourseSearch(const WarpArray& warps)
    : warps_(warps),
      reverse_start_(kTableEntries + 1u, 0),
      distance_(kTableEntries, kUnreached),
      queue_(kTableEntries, 0) {}

bool CourseSearch::Search(uint16_t from, uint16_t to, uint16_t limit, PathSectorArray& sectors,
                          uint16_t& hops) {
  sectors.fill(0);
  hops = limit;
  // Only the search uses the clamped bound: a limit of 0 searches 1 hop and 300 searches 255,
  // while hops still reports the limit as given.
  const uint16_t bound = std::clamp<uint16_t>(limit, 1, kMaxCourseHops);
  if (to == 0 || to > kMaxUniverseSectors || from == 0 || from > kMaxUniverseSectors) {
    return false;
  }
  if (!reverse_built_ || reverse_generation_ != warps_.generation()) BuildReverse();
  MeasureDistances(from, to, bound);
  const int length = ShortestLength(from, to, bound);
  if (length == 0) return false;
  Walk(from, length, sectors);
  hops = static_cast<uint16_t>(length);
  return true;
}

void CourseSearch::BuildReverse() {
  const WarpArray& warps = warps_;
  std::fill(reverse_start_.begin(), reverse_start_.end(), 0);
  for (uint32_t s = 1; s <= warps.size(); ++s) {
    for (uint16_t w : warps.Warps(s)) {
      // Counting each incoming warp at w + 1 makes the prefix sum below leave the start of w's
      // list at reverse_start_[w]; if sectors 3 and 5 warp to 2, reverse_start_[3] ends 2 above
      // reverse_start_[2].
      if (w != 0) ++reverse_start_[w + 1u];
    }
  }
  for (std::size_t i = 1; i < reverse_start_.size(); ++i)
    reverse_start_[i] += reverse_start_[i - 1];
  reverse_.assign(reverse_start_.back(), 0);
  std::vector<uint32_t> next(reverse_start_.begin(), reverse_start_.end() - 1);
  for (uint32_t s = 1; s <= warps.size(); ++s) {
    for (uint16_t w : warps.Warps(s)) {
      if (w != 0) reverse_[next[w]++] = static_cast<uint16_t>(s);
    }
  }
  reverse_built_ = true;
  reverse_generation_ = warps.generation();
}

void CourseSearch::MeasureDistances(uint16_t from, uint16_t to, uint16_t limit) {
  std::fill(distance_.begin(), distance_.end(), kUnreached);
  std::size_t head = 0;
  std::size_t tail = 0;
  distance_[to] = 0;
  queue_[tail++] = to;
  while (head < tail) {
    const uint16_t v = queue_[head++];
    if (distance_[v] >= limit) break;  // the queue holds nothing nearer behind it
    for (uint32_t i = reverse_start_[v]; i < reverse_start_[v + 1u]; ++i) {
      const uint16_t u = reverse_[i];
      if (distance_[u] != kUnreached) continue;
      distance_[u] = static_cast<uint16_t>(distance_[v] + 1);
      // Every sector nearer than From is measured by now, which is all the walk asks about.
      if (u == from) return;
      queue_[tail++] = u;
    }
  }
}

int CourseSearch::ShortestLength(uint16_t from, uint16_t to, uint16_t limit) const {
  int nearest = kUnreached;
  if (from != to) {
    // For From other than To, distance_[from] already equals 1 + the nearest warp's distance, so 1
    // is taken off here and added back below, sharing the limit check with the closed course;
    // distance 3 gives length 3.
    nearest = distance_[from] == kUnreached ? kUnreached : distance_[from] - 1;
  } else {
    // The closed course: out through one of From's own warps and back.
    for (uint16_t w : warps_.Warps(from)) {
      if (w != 0 && distance_[w] < nearest) nearest = distance_[w];
    }
  }
  if (nearest == kUnreached || nearest + 1 > limit) return 0;
  return nearest + 1;
}

void CourseSearch::Walk(uint16_t from, int hops, PathSectorArray& sectors) const {
  uint16_t at = from;
  sectors[1] = at;
  for (int step = 1; step <= hops; ++step) {
    const int remaining = hops - step;  // hops left after this one
    for (uint16_t w : warps_.Warps(at)) {
      // ShortestLength ensures From has a warp at distance hops - 1, and every sector chosen has
      // one a hop nearer again; the first match in Warps(at) order is taken.
      if (w != 0 && distance_[w] == remaining) {
        at = w;
        break;
      }
    }
    sectors[step + 1] = at;
  }
}

}  // namespace zorv
