/*
 * Records what playing AudioSources sound like through AudioCapture and compares single samples
 * with sums worked out by hand. The clips hold one constant level, so a sample shows which sources
 * were sounding at that moment and at what gain. The order is Start, Play, step the engine, then
 * Stop, which ends the recording and returns its interleaved stereo samples.
 */
#include "engine/audio/AudioCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Headless, so the silent backend runs: the recording is all there is to hear.
class AudioCaptureTest : public testsupport::EngineTest {
 protected:
  // Recording is static state: a test that leaves early through a failed ASSERT would otherwise
  // leave it running for the next one.
  void TearDown() override {
    AudioCapture::Stop();
    EngineTest::TearDown();
  }
  // A constant level in both channels, so a recorded sample reads as the gain it was played at.
  static std::shared_ptr<AudioClip> Level(float seconds, int16_t level) {
    // Two samples, left and right, for each frame of sound.
    return AudioClip::FromSamples("level", std::vector<int16_t>(
                                               static_cast<size_t>(seconds * AudioClip::kFrequency) * 2, level));
  }
  static int16_t At(const std::vector<int16_t>& samples, float seconds) {
    // The cast comes before the doubling, so the index is even and lands on the first channel of a
    // frame.
    return samples[static_cast<size_t>(seconds * AudioClip::kFrequency) * 2];
  }
};

TEST_F(AudioCaptureTest, MixesPlayingSourcesAtTheirVolumeAndPitchUntilTheyEnd) {
  auto* quiet = GameObject::Create("quiet")->AddComponent<AudioSource>();
  quiet->clip = Level(0.25f, 8000);
  quiet->volume = 0.5f;
  auto* fast = GameObject::Create("fast")->AddComponent<AudioSource>();
  fast->clip = Level(1.0f, 2000);
  fast->pitch = 2.0f;  // done in half a second
  AudioCapture::Start();
  quiet->Play();
  fast->Play();
  StepSeconds(1.0f, 0.05f);
  auto samples = AudioCapture::Stop();

  EXPECT_EQ(samples.size(), static_cast<size_t>(AudioClip::kFrequency) * 2) << "one second of stereo";
  // 8000 at volume 0.5 plus 2000 at full volume; the tolerance of 2 allows for rounding.
  EXPECT_NEAR(At(samples, 0.1f), 4000 + 2000, 2);
  EXPECT_NEAR(At(samples, 0.4f), 2000, 2) << "the quarter-second clip has ended";
  EXPECT_EQ(At(samples, 0.8f), 0) << "the pitched clip ended after half a second";
  EXPECT_FALSE(AudioCapture::IsRecording());
  Step();
  EXPECT_TRUE(AudioCapture::Stop().empty()) << "nothing is recorded between recordings";
}

TEST_F(AudioCaptureTest, ALoopWrapsLoudMixesClipAndTheWavReadsBack) {
  auto* loop = GameObject::Create("loop")->AddComponent<AudioSource>();
  loop->clip = Level(0.1f, 30000);
  loop->loop = true;
  auto* second = GameObject::Create("second")->AddComponent<AudioSource>();
  second->clip = Level(0.1f, 30000);
  AudioCapture::Start();
  loop->Play();
  second->Play();
  StepSeconds(0.5f, 1.0f / 30.0f);
  auto samples = AudioCapture::Stop();
  // 30000 + 30000 = 60000 does not fit in 16 bits. At 0.09 s both 0.1 s clips are still in their
  // first pass.
  EXPECT_EQ(At(samples, 0.09f), 32767) << "two loud clips clip at full scale instead of wrapping";
  EXPECT_EQ(At(samples, 0.4f), 30000) << "the loop still sounds";

  // The process id keeps test processes running side by side from writing the same file.
  auto path = std::filesystem::temp_directory_path() / ("thornvale-capture-" + std::to_string(::getpid()) + ".wav");
  ASSERT_TRUE(AudioCapture::SaveWav(path, samples));
  auto back = AudioClip::LoadFile(path.string(), "capture");
  // Removed before the check below, so that a failed load leaves no file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->samples(), samples);
}

}  // namespace
