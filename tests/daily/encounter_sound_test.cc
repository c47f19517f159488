#include <gtest/gtest.h>

#include "daily/sound.h"
#include "tests/daily/sector_scene.h"

namespace zorv::daily {
namespace {

using testing::CountingTone;

// Per sweep the tone climbs from n = 1 to 7000 and falls back; the steps below 19 Hz are not
// sounded: n < 38 at pitch 0 (n div 2 Hz), n < 19 at pitch 1 (n Hz).
TEST(PlaySoundEffectTest, SweepsUpAndDownThenFallsSilent) {
  struct Case {
    int16_t pitch;
    int16_t repeats;
    int tones;
    uint16_t highest;
  };
  const Case cases[] = {{0, 2, 2 * 2 * (7000 - 37), 3500}, {1, 4, 4 * 2 * (7000 - 18), 7000}};
  for (const Case& c : cases) {
    CountingTone tone;
    PlaySoundEffect(tone, kBlowEffect, c.pitch, c.repeats);
    EXPECT_EQ(tone.tones, c.tones);
    EXPECT_EQ(tone.highest, c.highest);
    EXPECT_EQ(tone.silences, c.repeats);
  }
}

TEST(PlaySoundEffectTest, OnlyTheBlowEffectSounds) {
  CountingTone tone;
  PlaySoundEffect(tone, 7, 1, 4);
  PlaySoundEffect(tone, kBlowEffect, 1, 0);
  EXPECT_EQ(tone.tones + tone.silences, 0);
}

using EncounterSoundTest = testing::SectorScene;

// A hazard sweeps twice at the low pitch, the fighters four times at the high one; with
// EnableSound off nothing sounds and the fight is the same.
TEST_F(EncounterSoundTest, BlowsSoundOnlyWithEnableSound) {
  Here().SetNavHazard(100);
  Here().SetFighters(10);
  Here().SetFighterOwner(3);
  settings.EnableSound = true;
  Meet();
  EXPECT_EQ(tone.silences, 2 + 4);
  EXPECT_EQ(tone.highest, 7000);
}

TEST_F(EncounterSoundTest, SilentWithoutEnableSound) {
  Here().SetNavHazard(100);
  Meet();
  EXPECT_TRUE(HasLinePart("Navigational Hazards"));
  EXPECT_EQ(tone.tones + tone.silences, 0);
}

}  // namespace
}  // namespace zorv::daily
