#ifndef ZORV_TESTS_CORE_FACTION_FACTION_FIXTURE_H_
#define ZORV_TESTS_CORE_FACTION_FACTION_FIXTURE_H_

// The faction's routines on a small universe, with the settings under the test's control, and
// expected record images that name every byte a routine should write.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/faction/faction_context.h"
#include "core/runtime/random.h"
#include "core/settings/module_settings.h"
#include "tests/core/hostdata/byte_check.h"
#include "tests/core/messages/game_files_fixture.h"

namespace zorv::testing {

using record_test::ExpectedBytes;
using record_test::FilledRecord;

// Little-endian values at an offset of an expected image.
template <std::size_t N>
void PutU16(ExpectedBytes<N>& image, std::size_t offset, uint16_t value) {
  image.Put(offset, {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)});
}
template <std::size_t N>
void PutU32(ExpectedBytes<N>& image, std::size_t offset, uint32_t value) {
  image.Put(offset, {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                     static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)});
}
template <std::size_t N>
void PutDouble(ExpectedBytes<N>& image, std::size_t offset, double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  PutU32(image, offset, static_cast<uint32_t>(bits));
  PutU32(image, offset + 4, static_cast<uint32_t>(bits >> 32));
}

class FactionTest : public GameFilesTest {
 protected:
  FactionContext Context() { return {*files_, runtime_->out, settings, random}; }

  ModuleSettings settings;
  // The routines draw from `random`; `twin` makes the same draws, so a test can predict them.
  Random random{7};
  Random twin{7};
};

}  // namespace zorv::testing

#endif  // ZORV_TESTS_CORE_FACTION_FACTION_FIXTURE_H_
