// ZORVASHI.DAT with any content, against a universe of any size: either a home sector within the
// universe and a corporation within 1 to 50, or a stop with exit code 1.

#include <cstdint>

#include "core/runtime/stop.h"
#include "core/settings/install_record.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace zorv;
  if (size < 2) return 0;
  const uint16_t max_sectors = static_cast<uint16_t>((data[0] | (data[1] << 8)) % 5001);
  const std::string path = fuzz::ScratchFile("ZORVASHI.DAT", data + 2, size - 2);
  try {
    const InstallRecord record = ReadInstallRecord(fuzz::QuietRuntime().out, path, max_sectors);
    fuzz::Require(record.HomeSector >= 1 && record.HomeSector <= max_sectors);
    fuzz::Require(record.CorporationNumber >= 1 && record.CorporationNumber <= 50);
  } catch (const Stop& stop) {
    fuzz::Require(stop.exit_code() == 1);
  }
  return 0;
}
