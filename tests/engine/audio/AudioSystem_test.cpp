/*
 * Starts AudioSystem with different SDL audio drivers and checks which backend it settles on and
 * how sources get mixer channels. The driver is chosen through environment variables, which have
 * to be set before Init. A driver that cannot be used leaves the silent backend, while the disk
 * driver runs the real mixer without a sound card.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Opens real devices through SDL's drivers that need no sound card: "dummy"
// (which the game treats as no device) and "disk" (which SDL_mixer mixes into a file).
class AudioSystemTest : public testsupport::EngineTest {
 protected:
  // Backend and environment belong to the whole process, so both are put back: later tests expect
  // silence and no chosen driver.
  void TearDown() override {
    EngineTest::TearDown();
    AudioSystem::Init(false);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    // With an error code, a removal that fails does not throw out of the teardown.
    std::error_code ec;
    std::filesystem::remove(output_, ec);
  }
  std::filesystem::path output_ = std::filesystem::temp_directory_path() / ("thornvale-disk-audio-" + std::to_string(::getpid()) + ".raw");
};

TEST_F(AudioSystemTest, TheDummyDriverAndAMissingDeviceFallBackToSilence) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioSystem::Init(true);
  EXPECT_STREQ(AudioSystem::BackendName(), "silent");
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  AudioSystem::Init(true);
  EXPECT_STREQ(AudioSystem::BackendName(), "silent");
}

TEST_F(AudioSystemTest, TheMixerGivesEachPlayingSourceItsOwnChannel) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
  AudioSystem::Init(true);
  // SDL can be built without the disk driver; Init then falls back to silence and there are no
  // channels to check.
  if (std::string(AudioSystem::BackendName()) != "sdl_mixer") GTEST_SKIP() << "SDL's disk audio driver is missing";
  // One second of stereo; the timings below count on this length.
  std::vector<int16_t> tone(AudioClip::kFrequency * 2);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<int16_t>(6000 * std::sin(i * 0.05));
  auto clip = AudioClip::FromSamples("tone", tone);
  auto* first = GameObject::Create("a")->AddComponent<AudioSource>();
  auto* second = GameObject::Create("b")->AddComponent<AudioSource>();
  first->clip = second->clip = clip;
  first->loop = true;
  first->Play();
  second->SetTime(0.5f);
  second->pitch = 2.0f;  // resampled: the mixer has no pitch
  second->Play();
  EXPECT_GE(first->channel, 0);
  EXPECT_GE(second->channel, 0);
  EXPECT_NE(first->channel, second->channel);
  // The second source starts at 0.5 s of a 1 s clip and runs at double speed, so it lasts 0.25 s:
  // still playing after 0.2 s, ended after 0.4 s.
  StepSeconds(0.2f, 0.1f);
  EXPECT_TRUE(second->isPlaying());
  StepSeconds(0.2f, 0.1f);
  EXPECT_FALSE(second->isPlaying());
  // An ended source gives its channel back, and -1 stands for having none.
  EXPECT_EQ(second->channel, -1);
  StepSeconds(0.7f, 0.1f);  // the loop wraps and keeps its channel going
  EXPECT_TRUE(first->isPlaying());
  EXPECT_GE(first->channel, 0);
  // Destroyed while it loops on a live channel, with a frame run before Shutdown to let the
  // destruction take effect.
  Destroy(first->gameObject());
  Step();
  AudioSystem::Shutdown();
  EXPECT_STREQ(AudioSystem::BackendName(), "silent");
}

}  // namespace
