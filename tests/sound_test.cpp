/*
 * Checks PlaySFX and PlayMusic on the headless audio device. Effects take channels from a pool of
 * Channel slots, with LChan moving on by one for each effect played. Volume is the master and
 * sound settings times the call's own volume, and volume, rate and pan are clamped. Music uses its
 * own MusicChannel and leaves LChan where it is.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/settings.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "platform/audio.h"
#include "platform/headless.h"
#include "tests/support/asset_files.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace hl = plat::headless;

class SoundEffects : public EngineFixture {
 protected:
  // LChan starts at FirstEffectSlot and effect 1 is a 100 ms silent sound, so each case begins at
  // the bottom of the pool with one playable effect.
  void SetUp() override {
    EngineFixture::SetUp();
    LChan = FirstEffectSlot;
    MusicChannel = 0;
    WriteSilentWav("one.wav", 100);
    sfx[1] = plat::LoadSound("one.wav", 0);
  }
  // When the slot's channel is unknown, this records a failure and returns an empty state, so the
  // caller's field checks never follow a null pointer.
  const hl::ChannelState& Slot(int slot) {
    const hl::ChannelState* c = hl::ChannelInfo(Channel[slot]);
    EXPECT_NE(c, nullptr) << "slot " << slot;
    static const hl::ChannelState none;
    return c ? *c : none;
  }
};

TEST_F(SoundEffects, PoolIsUsedInTurnFrom21) {
  const int slotAfter[] = {0, 21, 22};
  for (int call = 1; call <= 237; ++call) {
    PlaySFX(1, 1, 1, 0);
    // Calls 1 and 2 use slots 21 and 22, call 235 uses the top slot 255, and then the pool wraps
    // to 20 and on to 21. Calls in between are only checked for a live channel.
    const int want = call <= 2 ? slotAfter[call] : call == 235 ? 255 : call == 236 ? 20 : call == 237 ? 21 : 0;
    if (want) {
      EXPECT_EQ(LChan, want) << call;
    }
    EXPECT_NE(Channel[LChan], 0) << call;
  }
}

TEST_F(SoundEffects, VolumePanAndRateWithTheirClamps) {
  struct Case {
    int master, sound;
    float rate, vol, pan;
    float wantVolume, wantRate, wantPan;
  };
  // Volume is master/100 times sound/100 times vol, with vol clamped to 0..1, so 33 and 77 give
  // 0.2541 and vol 1.5 still gives 0.25 at 50 and 50. Rate is clamped to 0.25..4 and pan to -1..1.
  const Case cases[] = {
      {50, 50, 1, 1, 0, 0.25f, 1, 0},       {100, 100, 1, 1, 0, 1, 1, 0},
      {50, 50, 1, 0.5f, 0.3f, 0.125f, 1, 0.3f}, {50, 50, 8, 1.5f, -3, 0.25f, 4, -1},
      {50, 50, 0, -1, 2, 0, 0.25f, 1},       {0, 50, 2, 1, 0, 0, 2, 0},
      {33, 77, 1, 1, 0, 2541 / 10000.f, 1, 0},
      // Any number from the settings file: the product of the two is taken wide.
      {INT_MAX, INT_MAX, 1, 1, 0, 461168601413242.06f, 1, 0},
  };
  for (const Case& c : cases) {
    Options[OptMaster] = c.master;
    Options[OptSound] = c.sound;
    const int before = LChan;
    PlaySFX(1, c.rate, c.vol, c.pan);
    ASSERT_EQ(LChan, before + 1);
    const hl::ChannelState& ch = Slot(LChan);
    EXPECT_FLOAT_EQ(ch.volume, c.wantVolume) << c.master << "," << c.sound << " vol " << c.vol;
    EXPECT_FLOAT_EQ(ch.rate, c.wantRate) << c.rate;
    EXPECT_FLOAT_EQ(ch.pan, c.wantPan) << c.pan;
    EXPECT_EQ(ch.sound, sfx[1]);
    EXPECT_FALSE(ch.paused);
  }
}

TEST_F(SoundEffects, NothingPlaysAndThePoolStaysWithoutSoundOrEffect) {
  struct Case {
    int sound, n;
  };
  // Nothing plays for a sound setting of 0 or below, an effect number of 0, -1 or 201, or effect
  // 2, which was never loaded. None of these allocates a channel or moves LChan.
  for (const Case& c : {Case{0, 1}, Case{-5, 1}, Case{50, 0}, Case{50, 201}, Case{50, 2}, Case{50, -1}}) {
    Options[OptSound] = c.sound;
    const int channels = hl::ChannelsAllocated();
    EXPECT_EQ(PlaySFX(c.n, 1, 1, 0), 0);
    EXPECT_EQ(LChan, FirstEffectSlot) << c.sound << "," << c.n;
    EXPECT_EQ(hl::ChannelsAllocated(), channels);
  }
}

TEST_F(SoundEffects, ASlotStillPlayingIsCutOffAndAFinishedOneReused) {
  for (int call = 0; call < 236; ++call) PlaySFX(1, 1, 1, 0);
  const int first = Channel[21];
  PlaySFX(1, 1, 1, 0);  // slot 21 again, its effect 236 calls earlier still sounding
  ASSERT_EQ(LChan, 21);
  EXPECT_NE(Channel[21], first);
  EXPECT_TRUE(hl::ChannelInfo(first)->stopped);
  EXPECT_TRUE(plat::ChannelPlaying(Channel[21]));

  // Effects last 100 ms, so after 200 ms every slot holds a finished channel, which PlaySFX
  // restarts in place instead of allocating a new one.
  hl::AdvanceClock(200);  // every effect has ended
  const int finished = Channel[22];
  const int channels = hl::ChannelsAllocated();
  PlaySFX(1, 1, 1, 0);
  EXPECT_EQ(Channel[22], finished);
  EXPECT_EQ(hl::ChannelsAllocated(), channels);
  EXPECT_TRUE(plat::ChannelPlaying(finished));
}

TEST_F(SoundEffects, MusicOnItsOwnChannelUnlessTheMusicVolumeIsZero) {
  WriteSilentWav("tune.wav", 5000);
  const int tune = plat::LoadSound("tune.wav", 0);
  Options[OptMusic] = 80;
  PlayMusic(tune);
  const int first = MusicChannel;
  ASSERT_NE(first, 0);
  EXPECT_FLOAT_EQ(hl::ChannelInfo(first)->volume, 0.4f);
  EXPECT_TRUE(plat::ChannelPlaying(first));

  // A music volume of 0 leaves the current tune playing on its channel and allocates nothing.
  Options[OptMusic] = 0;
  const int channels = hl::ChannelsAllocated();
  PlayMusic(tune);
  EXPECT_EQ(MusicChannel, first);
  EXPECT_TRUE(plat::ChannelPlaying(first));
  EXPECT_EQ(hl::ChannelsAllocated(), channels);

  Options[OptMusic] = 50;
  PlayMusic(tune);
  EXPECT_NE(MusicChannel, first);
  EXPECT_TRUE(hl::ChannelInfo(first)->stopped);
  EXPECT_FLOAT_EQ(hl::ChannelInfo(MusicChannel)->volume, 0.25f);
  EXPECT_TRUE(plat::ChannelPlaying(MusicChannel));
  EXPECT_EQ(LChan, FirstEffectSlot);  // music leaves the effect pool alone
}

}  // namespace
