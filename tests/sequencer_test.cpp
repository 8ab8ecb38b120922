/*
 * Tests the drum sequencer on the engine fixture. LoadInstruments loads d1 to d5 from
 * Files/Instruments into MDrum, leaves the missing sixth at 0, and returns to the game folder.
 * After PlayTune, each call to TheBeatGoesOn advances one tick. Track one plays alone in the first
 * 192-tick cycle, and later cycles switch other tracks at random. PlayInst stops the sound still
 * playing on a slot. Tick reads each strike off the sequencer slot's channel.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/sequencer.h"
#include "engine/sound_slots.h"
#include "platform/audio.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "tests/support/asset_files.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
namespace hl = plat::headless;

class Sequencer : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The clock is reset so that only PlayTune starts it.
    MTick = 0;
    MNextBeat = 1;
    MTunePlay = 0;
    fs::create_directories("Files/Instruments");
    fs::create_directories("Files/234");
    // The lengths 51 to 55 let each loaded drum be told apart by its sound's length.
    for (int i = 1; i <= 5; ++i) WriteSilentWav("Files/Instruments/d" + std::to_string(i) + ".wav", 50 + i);
    StartLog();
    // The files are written relative to the fixture folder before moving into the game folder.
    plat::ChangeDir("Files/234/");
  }
  // The drum struck at this tick, 0 for none.
  int Tick() {
    // A strike shows as a new channel number on the sequencer slot, so an unchanged number means
    // no strike; -1 marks a new channel whose sound is no drum.
    const int before = Channel[SequencerSlot];
    TheBeatGoesOn();
    if (Channel[SequencerSlot] == before) return 0;
    const hl::ChannelState* c = hl::ChannelInfo(Channel[SequencerSlot]);
    // Empty MDrum entries are skipped so a channel with no sound cannot match them.
    for (int d = 1; d <= 6; ++d)
      if (c && MDrum[d] && c->sound == MDrum[d]) return d;
    return -1;
  }
};

TEST_F(Sequencer, LoadsTheDrumsThatExistAndComesBackToTheGameFolder) {
  LoadInstruments();
  for (int d = 1; d <= 5; ++d) EXPECT_EQ(plat::SoundLength(MDrum[d]), 50 + d) << d;
  EXPECT_EQ(MDrum[6], 0);
  EXPECT_EQ(fs::current_path(), folder_->path() / "Files" / "234");
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"", "Loading Instruments", "\tDrums..", "", ""}));
}

TEST_F(Sequencer, FirstCycleIsTrackOneAlone) {
  LoadInstruments();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Tick(), 0);  // not started: the clock stays reset
  EXPECT_EQ(MTick, 0);
  EXPECT_EQ(MNextBeat, 1);

  PlayTune();
  std::vector<std::pair<int, int>> strikes;
  for (int tick = 1; tick <= 192; ++tick)
    if (const int drum = Tick()) strikes.emplace_back(tick, drum);
  // Drums 1 and 2 alternate every 24 ticks, eight strikes in the 192 ticks of one cycle.
  const std::vector<std::pair<int, int>> expected = {{1, 1},  {25, 2},  {49, 1},  {73, 2},
                                                     {97, 1}, {121, 2}, {145, 1}, {169, 2}};
  EXPECT_EQ(strikes, expected);
  EXPECT_EQ(MBeatAt[1], 31);
  for (int t = 2; t <= 4; ++t) EXPECT_EQ(MBeatOn[t], 0);
}

TEST_F(Sequencer, LaterCyclesSwitchTracksTwoToFourAtRandomAndTrackOneStaysOn) {
  LoadInstruments();
  PlayTune();
  constexpr int kCycles = 40;
  // The arrays are indexed by drum number, leaving entry 0 unused.
  int cyclesWith[7] = {}, strikesOf2 = 0;
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    bool heard[7] = {};
    for (int tick = 0; tick < 192; ++tick) {
      const int drum = Tick();
      if (drum > 0) heard[drum] = true;
      if (drum == 2) ++strikesOf2;  // no other track strikes on its steps
      ASSERT_EQ(MBeatOn[1], 1);
    }
    for (int d = 1; d <= 6; ++d) cyclesWith[d] += heard[d];
  }
  // Drum 2 strikes four times in every cycle, so its total is four per cycle.
  EXPECT_EQ(strikesOf2, 4 * kCycles);
  // Each of drums 3 to 5 must sound in some cycles but not in all, which shows it is switched
  // rather than fixed.
  for (int d : {3, 4, 5}) {
    EXPECT_GT(cyclesWith[d], 0) << d;
    EXPECT_LT(cyclesWith[d], kCycles) << d;
  }
  EXPECT_EQ(cyclesWith[6], 0);
}

TEST_F(Sequencer, AStrikeCutsOffTheOneStillSounding) {
  LoadInstruments();
  PlayInst(SequencerSlot, MDrum[1]);
  const int first = Channel[SequencerSlot];
  PlayInst(SequencerSlot, MDrum[2]);
  EXPECT_TRUE(hl::ChannelInfo(first)->stopped);
  EXPECT_TRUE(plat::ChannelPlaying(Channel[SequencerSlot]));
  // A struck drum plays at a quarter of full volume.
  EXPECT_FLOAT_EQ(hl::ChannelInfo(Channel[SequencerSlot])->volume, 0.25f);
  PlayInst(SequencerSlot, 0);  // no sound, nothing plays
  EXPECT_EQ(Channel[SequencerSlot], 0);
}

}  // namespace
