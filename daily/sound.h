#ifndef ZORV_DAILY_SOUND_H_
#define ZORV_DAILY_SOUND_H_

// The tone sweep that marks every blow of an encounter. The sweep is computed against a tone
// device; on Linux the device is silent, so a run with EnableSound set does the same work and
// makes no sound.

#include <cstdint>

namespace zorv::daily {

class ToneDevice {
 public:
  virtual ~ToneDevice() = default;
  // Starts or changes the tone.
  virtual void Sound(uint16_t hertz) = 0;
  virtual void NoSound() = 0;
};

class SilentToneDevice final : public ToneDevice {
 public:
  void Sound(uint16_t) override {}
  void NoSound() override {}
};

// The device of a run that has no speaker: it keeps no state, so one serves every run.
ToneDevice& SilentTone();

// The one effect of the daily run.
inline constexpr int16_t kBlowEffect = 8;
// Pitch 0 sweeps up to 3500 Hz and back (a navigational hazard), pitch 1 up to 7000 Hz.
inline constexpr int16_t kLowPitch = 0;
inline constexpr int16_t kHighPitch = 1;

// Effect 8: repeats times a sweep of (n * (pitch + 1)) div 2 Hz for n = 1 to 7000 and back down
// to 1, then silence. Tones below 19 Hz leave the tone as it was, as the PC speaker's timer
// cannot divide down to them. Other effects make no sound. The caller tests EnableSound.
void PlaySoundEffect(ToneDevice& device, int16_t effect, int16_t pitch, int16_t repeats);

}  // namespace zorv::daily

#endif  // ZORV_DAILY_SOUND_H_
