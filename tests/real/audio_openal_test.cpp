// Sound through OpenAL Soft's wave writer: what a channel plays really lands in the mix.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "platform/audio.h"
#include "platform/real/audio_shutdown.h"
#include "tests/real/wav_files.h"

namespace {

using namespace std::chrono_literals;

struct Heard {
  float left = 0, right = 0;  // RMS over the sounding part
  double ms = 0;              // length of the sounding part
};

// The sounding parts of a stereo mix, split at silences of 20 ms or more.
std::vector<Heard> Parts(const wavtest::Mix& mix) {
  std::vector<Heard> parts;
  if (mix.channels != 2 || mix.rate <= 0) return parts;
  const std::size_t frames = mix.samples.size() / 2, gap = std::size_t(mix.rate) / 50;
  auto loud = [&](std::size_t f) { return std::fabs(mix.samples[2 * f]) + std::fabs(mix.samples[2 * f + 1]) > 0.01f; };
  for (std::size_t f = 0; f < frames;) {
    if (!loud(f)) {
      ++f;
      continue;
    }
    std::size_t last = f;
    for (std::size_t g = f; g < frames && g - last < gap; ++g)
      if (loud(g)) last = g;
    double l = 0, r = 0;
    for (std::size_t g = f; g <= last; ++g) {
      l += mix.samples[2 * g] * mix.samples[2 * g];
      r += mix.samples[2 * g + 1] * mix.samples[2 * g + 1];
    }
    const double n = double(last - f + 1);
    parts.push_back({float(std::sqrt(l / n)), float(std::sqrt(r / n)), n * 1000.0 / mix.rate});
    f = last + 1;
  }
  return parts;
}

class OpenALWave : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // OpenAL Soft reads its configuration once per process: one wave file serves every test.
    if (dir_) return;
    dir_ = new std::string(wavtest::MakeTempDir());
    std::ofstream(*dir_ + "/alsoft.conf") << "[general]\ndrivers=wave\n[wave]\nfile=" << *dir_ << "/mix.wav\n";
    setenv("ALSOFT_CONF", (*dir_ + "/alsoft.conf").c_str(), 1);
    wavtest::WriteWav(*dir_ + "/mono.wav", 1, 22050, wavtest::Tone(300, 22050, 1));
    wavtest::WriteWav(*dir_ + "/stereo.wav", 2, 22050, wavtest::Tone(300, 22050, 2));
  }
  void TearDown() override { plat::real::ShutdownAudio(); }

  static std::string Path(const std::string& name) { return *dir_ + "/" + name; }

  // Opens the wave writer, plays the sound as asked, closes the device and measures the file.
  static Heard Play(const std::string& file, float volume, float pan, float rate) {
    EXPECT_TRUE(plat::EnableOpenALAudio());
    EXPECT_TRUE(plat::SetAudioDriver("OpenAL"));
    const int sound = plat::LoadSound(Path(file), 0);
    EXPECT_NE(sound, 0);
    const int channel = plat::CueSound(sound);
    plat::SetChannelVolume(channel, volume);
    plat::SetChannelPan(channel, pan);
    plat::SetChannelRate(channel, rate);
    plat::ResumeChannel(channel);
    WaitForEnd(channel);
    plat::real::ShutdownAudio();
    const std::vector<Heard> parts = Parts(wavtest::ReadWav(Path("mix.wav")));
    EXPECT_EQ(parts.size(), 1u);
    return parts.empty() ? Heard{} : parts[0];
  }

  static void WaitForEnd(int channel) {
    for (int i = 0; i < 300 && plat::ChannelPlaying(channel); ++i) std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(60ms);
  }

  static std::string* dir_;
};
std::string* OpenALWave::dir_ = nullptr;

TEST_F(OpenALWave, EnablingAddsTheDevicesToThePlatformsList) {
  EXPECT_EQ(plat::AudioDrivers()[0], "OpenAL");
  EXPECT_EQ(plat::CurrentAudioDriver(), "Null");
  ASSERT_TRUE(plat::EnableOpenALAudio());
  EXPECT_TRUE(plat::AudioDriverExists("openal wave file writer"));
  ASSERT_TRUE(plat::SetAudioDriver("OPENAL WAVE FILE WRITER"));
  EXPECT_EQ(plat::CurrentAudioDriver(), "OpenAL Wave File Writer");
  const int channel = plat::PlaySound(plat::LoadSound(Path("mono.wav"), 0));
  EXPECT_TRUE(plat::ChannelPlaying(channel));
}

TEST_F(OpenALWave, VolumePanAndRateReachTheMix) {
  const Heard centre = Play("mono.wav", 1, 0, 1);
  ASSERT_GT(centre.left, 0.05f);
  EXPECT_NEAR(centre.right / centre.left, 1, 0.05);
  EXPECT_NEAR(centre.ms, 300, 40);

  const Heard half = Play("mono.wav", 0.5f, 0, 1);
  EXPECT_NEAR(half.left / centre.left, 0.5, 0.05);

  const Heard fast = Play("mono.wav", 1, 0, 2);
  EXPECT_NEAR(fast.ms, 150, 30);

  // A stereo file is mixed down so that pan still moves it.
  for (float pan : {-1.0f, 1.0f}) {
    const Heard side = Play("stereo.wav", 1, pan, 1);
    const float near = pan < 0 ? side.left : side.right, far = pan < 0 ? side.right : side.left;
    EXPECT_GT(near, 0.05f) << "pan " << pan;
    EXPECT_LT(far, near * 0.2f) << "pan " << pan;
  }
}

TEST_F(OpenALWave, StoppedChannelFallsSilentAndFinishedSourcesServeNewChannels) {
  ASSERT_TRUE(plat::EnableOpenALAudio());
  ASSERT_TRUE(plat::SetAudioDriver("OpenAL"));
  const int sound = plat::LoadSound(Path("mono.wav"), 0);
  // More channels than OpenAL has sources, all silent.
  std::vector<int> quiet;
  for (int i = 0; i < 300; ++i) {
    quiet.push_back(plat::CueSound(sound));
    plat::SetChannelVolume(quiet.back(), 0);
    plat::ResumeChannel(quiet.back());
  }
  EXPECT_EQ(std::count(quiet.begin(), quiet.end(), 0), 0);
  WaitForEnd(quiet.back());
  WaitForEnd(quiet.front());
  const int stopped = plat::PlaySound(sound);
  std::this_thread::sleep_for(50ms);
  plat::StopChannel(stopped);
  EXPECT_FALSE(plat::ChannelPlaying(stopped));
  EXPECT_EQ(plat::CueSound(sound, stopped), 0);
  std::this_thread::sleep_for(100ms);
  const int last = plat::PlaySound(sound);
  WaitForEnd(last);
  plat::real::ShutdownAudio();
  // Two sounding parts: the one cut off after about 50 ms, and the full one.
  const std::vector<Heard> parts = Parts(wavtest::ReadWav(Path("mix.wav")));
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_LT(parts[0].ms, 200);
  EXPECT_NEAR(parts[1].ms, 300, 40);
}

}  // namespace
