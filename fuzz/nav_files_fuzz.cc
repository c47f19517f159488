// The three navigation files with any content: the readers answer within their ranges.

#include <array>
#include <cstdint>

#include "core/nav/nav_files.h"
#include "core/nav/space_lanes.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace zorv;
  const std::string path = fuzz::ScratchFile("NAV.DAT", data, size);
  const int32_t hops = ReadHopsFile(path);
  (void)hops;
  SpaceLanes lanes;
  ReadLaneFile(path, lanes);
  for (uint16_t sector : lanes.sectors()) fuzz::Require(lanes.IsSpaceLane(sector));
  std::array<int32_t, 3> ports{};
  ReadPortFile(path, ports);
  return 0;
}
