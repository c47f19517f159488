#ifndef ZORV_CORE_NAV_SPACE_LANES_H_
#define ZORV_CORE_NAV_SPACE_LANES_H_

// The sectors of the major space lanes, as loaded from FEDSPACE.DAT at start. The faction keeps
// away from them when it moves and expands, so the test sits in inner loops: it costs one bit.

#include <bitset>
#include <cstdint>
#include <vector>

namespace zorv {

class SpaceLanes {
 public:
  // No sector is a lane.
  void Clear();
  // Sector 0 is no sector and is not kept. Every lane sector is kept, however many there are,
  // but only once: a damaged FEDSPACE.DAT repeating a line millions of times must not grow the
  // list with it.
  void Add(uint16_t sector);

  bool IsSpaceLane(uint32_t sector) const { return sector < kBits && member_[sector]; }
  // The sectors in the order first added.
  const std::vector<uint16_t>& sectors() const { return sectors_; }
  std::size_t count() const { return sectors_.size(); }

 private:
  static constexpr std::size_t kBits = 65536;

  std::vector<uint16_t> sectors_;
  std::bitset<kBits> member_;
};

}  // namespace zorv

#endif  // ZORV_CORE_NAV_SPACE_LANES_H_
