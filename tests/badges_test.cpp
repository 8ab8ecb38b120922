/*
 * Checks GiveBadge: it sets the badge's bit in Mybadges, adds a comment led by the badge's title,
 * and plays the BadgeGet jingle on the next channel of the effect pool. The fixture clears the
 * comments and badges, starts the pool at its first slot, sets master volume 50 and sound volume
 * 80, and loads a silent jingle. At reads the headless state of the channel in a pool slot, or a
 * default state when the slot holds none.
 */
#include "results/badges.h"

#include <gtest/gtest.h>

#include "engine/comments.h"
#include "engine/settings.h"
#include "engine/shared_assets.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "game/game_globals.h"
#include "platform/audio.h"
#include "platform/headless.h"
#include "results/scores.h"
#include "tests/support/asset_files.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace hl = plat::headless;

class Badges : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    comments.clear();
    Mybadges = 0;
    LChan = FirstEffectSlot;
    Options[OptMaster] = 50;
    Options[OptSound] = 80;
    WriteSilentWav("badgeget.wav", 500);
    BadgeGet = plat::LoadSound("badgeget.wav", 0);
    ASSERT_NE(BadgeGet, 0);
  }
  static const hl::ChannelState& At(int slot) {
    static const hl::ChannelState none;
    const hl::ChannelState* c = hl::ChannelInfo(Channel[slot]);
    return c ? *c : none;
  }
};

TEST_F(Badges, TwiceTheSameBadgeSetsOneBitAndAnnouncesTwice) {
  // Badge n sets bit n - 1, so badge 3 adds 0b100 to the bit already set.
  Mybadges = 0b1;
  GiveBadge(3);
  GiveBadge(3);
  EXPECT_EQ(Mybadges, 0b101);
  ASSERT_EQ(comments.size(), 2u);
  for (const ment& line : comments) {
    EXPECT_EQ(line.txt, " : Badge 3 earned!");  // this game's titles are empty
    EXPECT_EQ(line.c, 1);
  }
  // Each award moves LChan on by one slot, so the two jingles sit in the two slots after the
  // first.
  EXPECT_EQ(LChan, FirstEffectSlot + 2);
  for (int slot : {FirstEffectSlot + 1, FirstEffectSlot + 2}) {
    EXPECT_EQ(At(slot).sound, BadgeGet) << slot;
    EXPECT_FALSE(At(slot).paused) << slot;
    // 0.4 is master 50% times sound 80%.
    EXPECT_FLOAT_EQ(At(slot).volume, 0.4f) << slot;
    EXPECT_EQ(At(slot).pan, 0) << slot;
    EXPECT_EQ(At(slot).rate, 1) << slot;
  }
}

TEST_F(Badges, TitleLeadsTheComment) {
  BadgeT[15] = "Bridge Runner";
  GiveBadge(15);
  EXPECT_EQ(comments.back().txt, "Bridge Runner : Badge 15 earned!");
  EXPECT_EQ(Mybadges, 1 << 14);
}

TEST_F(Badges, JingleAtVolumeZeroStillTakesThePoolChannel) {
  WriteSilentWav("effect.wav", 5000);
  sfx[1] = plat::LoadSound("effect.wav", 0);
  // One before the last slot, so the next play lands on LastEffectSlot.
  LChan = LastEffectSlot - 1;
  PlaySFX(1, 1, 1, 0);  // still playing on slot 255 when the pool comes round again
  const int effectChannel = Channel[LastEffectSlot];
  // Reset to the same point, so the jingle reuses the slot that the effect is still playing on.
  LChan = LastEffectSlot - 1;
  Options[OptSound] = 0;
  GiveBadge(2);
  EXPECT_EQ(LChan, LastEffectSlot);
  // Reusing the slot stops the channel that was playing there.
  EXPECT_TRUE(hl::ChannelInfo(effectChannel)->stopped);
  EXPECT_EQ(At(LastEffectSlot).sound, BadgeGet);
  EXPECT_FALSE(At(LastEffectSlot).paused);
  // With sound volume 0 the jingle still plays, silently.
  EXPECT_EQ(At(LastEffectSlot).volume, 0);
  GiveBadge(2);
  EXPECT_EQ(LChan, FirstEffectSlot);  // wraps
}

TEST_F(Badges, AJingleThatFailedToLoadPlaysNothing) {
  // With a jingle handle of 0, the bit and the comment still come, but no channel is allocated and
  // LChan stays where it was.
  BadgeGet = 0;
  const int before = hl::ChannelsAllocated();
  GiveBadge(1);
  EXPECT_EQ(Mybadges, 1);
  EXPECT_EQ(comments.size(), 1u);
  EXPECT_EQ(hl::ChannelsAllocated(), before);
  EXPECT_EQ(LChan, FirstEffectSlot);
}

}  // namespace
