// The silent driver: no device, yet channels still know how long their sounds last.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/audio.h"
#include "platform/real/audio_shutdown.h"
#include "tests/real/wav_files.h"

namespace {

using namespace std::chrono_literals;

// Each test gets a fresh temporary folder holding a mono tone at 22050 Hz that SoundLength reports
// as 1000, and a file that begins like RIFF but holds no wave.
class SilentAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = wavtest::MakeTempDir();
    wavtest::WriteWav(dir_ + "/tone.wav", 1, 22050, wavtest::Tone(1000, 22050, 1));
    std::ofstream(dir_ + "/noise.wav") << "RIFF this is no wave";
  }
  void TearDown() override { plat::real::ShutdownAudio(); }
  std::string dir_;
};

TEST_F(SilentAudio, DriversAreListedAndMatchedWithoutCase) {
  const std::vector<std::string> drivers = plat::AudioDrivers();
  // OpenAL is listed first and Null second; names match without regard to case, and an unknown
  // name is refused by both the lookup and SetAudioDriver.
  ASSERT_GE(drivers.size(), 2u);
  EXPECT_EQ(drivers[0], "OpenAL");
  EXPECT_EQ(drivers[1], "Null");
  EXPECT_EQ(plat::CurrentAudioDriver(), "Null");
  EXPECT_TRUE(plat::AudioDriverExists("null"));
  EXPECT_TRUE(plat::AudioDriverExists("OPENAL"));
  EXPECT_FALSE(plat::AudioDriverExists("Softmixer"));
  EXPECT_FALSE(plat::SetAudioDriver("Softmixer"));
  EXPECT_TRUE(plat::SetAudioDriver("NULL"));
  EXPECT_EQ(plat::CurrentAudioDriver(), "Null");
}

// Without a device a channel ends by time alone: at rate 4 the 1000-long sound lasts about 250 ms,
// so after 500 ms the fast channel has ended while the normal one still plays.
TEST_F(SilentAudio, ChannelsEndWhenTheSoundWouldHaveEndedAtItsRate) {
  const int sound = plat::LoadSound(dir_ + "/tone.wav", 0);
  ASSERT_NE(sound, 0);
  EXPECT_EQ(plat::SoundLength(sound), 1000);
  const int normal = plat::PlaySound(sound);
  const int fast = plat::PlaySound(sound);
  plat::SetChannelRate(fast, 4);
  // A cued channel waits for ResumeChannel and does not count as playing yet.
  const int cued = plat::CueSound(sound);
  EXPECT_TRUE(plat::ChannelPlaying(normal));
  EXPECT_FALSE(plat::ChannelPlaying(cued));
  std::this_thread::sleep_for(500ms);
  EXPECT_FALSE(plat::ChannelPlaying(fast));
  EXPECT_TRUE(plat::ChannelPlaying(normal));
  // A finished channel takes a new cue.
  EXPECT_EQ(plat::CueSound(sound, fast), fast);
  // The cue reused the finished channel's number, and that channel starts only when resumed.
  plat::ResumeChannel(fast);
  EXPECT_TRUE(plat::ChannelPlaying(fast));
  plat::StopChannel(normal);
  EXPECT_FALSE(plat::ChannelPlaying(normal));
  // Unlike the channel that ran out, a stopped one is refused as a cue target and CueSound returns
  // 0.
  EXPECT_EQ(plat::CueSound(sound, normal), 0);
}

// Zero means failure throughout: missing and malformed files, handle 0 and unknown handles all
// give 0, and calls on the unknown channel 999 change nothing observable.
TEST_F(SilentAudio, BadFilesAndHandlesGiveNothing) {
  EXPECT_EQ(plat::LoadSound(dir_ + "/missing.wav", 0), 0);
  EXPECT_EQ(plat::LoadSound(dir_ + "/noise.wav", 0), 0);
  EXPECT_EQ(plat::CueSound(0), 0);
  EXPECT_EQ(plat::PlaySound(12345), 0);
  EXPECT_EQ(plat::SoundLength(0), 0);
  const int sound = plat::LoadSound(dir_ + "/tone.wav", 0);
  const int channel = plat::PlaySound(sound);
  plat::FreeSound(sound);
  EXPECT_EQ(plat::SoundLength(sound), 0);
  EXPECT_EQ(plat::CueSound(sound), 0);
  EXPECT_TRUE(plat::ChannelPlaying(channel));  // a freed sound plays to its end
  plat::ResumeChannel(999);
  plat::SetChannelVolume(999, 1);
  plat::StopChannel(999);
  EXPECT_FALSE(plat::ChannelPlaying(999));
}

// With no usable device, enabling OpenAL fails cleanly and sound goes on silently. A fresh process,
// because OpenAL reads its configuration once.
TEST(NoSoundDevice, EnablingFailsAndTheGameRunsSilent) {
  // The threadsafe style starts the child by re-running the test binary, so the child begins
  // without the audio state of earlier tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Only the exit code is checked, so every step is folded into ok and reported as status 0 or 1.
  EXPECT_EXIT(
      {
        const std::string dir = wavtest::MakeTempDir();
        // The wave writer without a file to write cannot open: a machine without a sound card.
        std::ofstream(dir + "/alsoft.conf") << "[general]\ndrivers=wave\n";
        setenv("ALSOFT_CONF", (dir + "/alsoft.conf").c_str(), 1);
        wavtest::WriteWav(dir + "/tone.wav", 1, 22050, wavtest::Tone(1000, 22050, 1));
        bool ok = !plat::EnableOpenALAudio();
        ok = ok && !plat::SetAudioDriver("OpenAL") && plat::CurrentAudioDriver() == "Null";
        const int channel = plat::PlaySound(plat::LoadSound(dir + "/tone.wav", 0));
        ok = ok && channel != 0 && plat::ChannelPlaying(channel);
        plat::real::ShutdownAudio();
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
