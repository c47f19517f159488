/*
 * Sweeps the blow effect's tone up and back down on a ToneDevice, with SilentTone handing out one
 * shared device that ignores every call.
 */
#include "daily/sound.h"

#include <cstdint>

namespace zorv::daily {
namespace {

constexpr int32_t kSweepSteps = 7000;
constexpr int32_t kLowestTone = 19;

void SetTone(ToneDevice& device, int32_t step, int32_t multiplier) {
  // Step 37 at pitch 0 gives 18 Hz and is skipped; step 7000 at pitch 1 gives 7000 Hz.
  const int32_t hertz = (step * multiplier) / 2;
  if (hertz < kLowestTone) return;
  device.Sound(hertz > UINT16_MAX ? UINT16_MAX : static_cast<uint16_t>(hertz));
}

}  // namespace

ToneDevice& SilentTone() {
  static SilentToneDevice device;
  return device;
}

void PlaySoundEffect(ToneDevice& device, int16_t effect, int16_t pitch, int16_t repeats) {
  if (effect != kBlowEffect) return;
  const int32_t multiplier = pitch + 1;
  for (int16_t i = 0; i < repeats; ++i) {
    for (int32_t n = 1; n <= kSweepSteps; ++n) SetTone(device, n, multiplier);
    for (int32_t n = kSweepSteps; n >= 1; --n) SetTone(device, n, multiplier);
    device.NoSound();
  }
}

}  // namespace zorv::daily
