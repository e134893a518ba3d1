/*
 * Checks the play clock and the heard volume of AudioSource on the silent backend, and the loading
 * of a WAV file. The clock tests start sources between frames or inside one, step the engine by
 * known times and compare each position with elapsed time multiplied by pitch. The volume test
 * multiplies the source's own volume by a distance falloff and by the gain of its mixer group. The
 * mixer is shared by the whole process, so the fixture resets its parameters after each test.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/GameObject.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class AudioSourceTest : public testsupport::EngineTest {
 protected:
  void TearDown() override {
    // SetFloat changes the one main mixer; without the reset a lowered "SfxVolume" would carry
    // over into later tests.
    AudioMixer::Main().ResetParameters();
    EngineTest::TearDown();
  }
  AudioSource* Source(float length, bool loop = false) {
    auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
    source->clip = AudioClip::Silent("clip", length);
    source->loop = loop;
    return source;
  }
};

// Starts its source from inside a frame, as game code does.
struct PlayNextUpdate : Behaviour {
  AudioSource* source = nullptr;
  void Update() override {
    if (source) source->Play();
    // Cleared after the first Update, so that later frames do not start the source again and put
    // its clock back.
    source = nullptr;
  }
};

TEST_F(AudioSourceTest, PlayPositionRunsInRealTimeTimesPitchAndEndsOrWraps) {
  EXPECT_STREQ(AudioSystem::BackendName(), "silent");
  AudioSource* once = Source(1.0f);
  AudioSource* looped = Source(1.0f, true);
  AudioSource* fast = Source(10.0f);
  fast->pitch = -2.0f;  // reversed pitch still runs the clock forward
  // Left out of the loop below: it is started by a component's Update, in the middle of the first
  // step.
  AudioSource* inFrame = Source(10.0f);
  for (AudioSource* s : {once, looped, fast}) s->Play();
  GameObject::Create("Starter")->AddComponent<PlayNextUpdate>()->source = inFrame;
  Step(0.25f);
  EXPECT_FLOAT_EQ(once->time(), 0.25f);
  EXPECT_FLOAT_EQ(fast->time(), 0.5f);
  // Started during this frame: the frame's time passed before it sounded.
  EXPECT_TRUE(inFrame->isPlaying());
  EXPECT_FLOAT_EQ(inFrame->time(), 0.0f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(inFrame->time(), 0.25f);
  Step(0.3f);
  // Now 0.25 + 0.25 + 0.3 + 0.3 = 1.1 s have passed: the one-second clip has ended and gone back
  // to 0, while the loop has wrapped to 0.1.
  Step(0.3f);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_FLOAT_EQ(once->time(), 0.0f);
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_NEAR(looped->time(), 0.1f, 1e-5f);
  looped->Stop();
  EXPECT_FALSE(looped->isPlaying());
  EXPECT_FLOAT_EQ(looped->time(), 0.0f);
}

// Each frame moves on the sources playing then: started, stopped, made and
// destroyed between frames, in any order.
TEST_F(AudioSourceTest, EachFrameMovesOnTheSourcesPlayingThen) {
  AudioSource* first = Source(10.0f);
  AudioSource* second = Source(10.0f);
  first->Play();
  Step(0.25f);
  second->Play();
  Step(0.25f);
  EXPECT_FLOAT_EQ(first->time(), 0.5f);
  EXPECT_FLOAT_EQ(second->time(), 0.25f) << "started after the first";
  first->Stop();
  Step(0.25f);
  EXPECT_FLOAT_EQ(first->time(), 0.0f) << "stopped";
  AudioSource* third = Source(10.0f);
  third->Play();
  // Destroyed while playing, between two sources that stay; the next frame must skip it and still
  // move the third one on.
  DestroyImmediate(second->gameObject());
  Step(0.25f);
  EXPECT_FLOAT_EQ(third->time(), 0.25f) << "made while another went";
  first->Play();
  Step(0.25f);
  EXPECT_FLOAT_EQ(first->time(), 0.25f) << "played again";
  EXPECT_FLOAT_EQ(third->time(), 0.5f);
}

TEST_F(AudioSourceTest, HeardVolumeFallsLinearlyToMaxDistanceAndFollowsTheMixerGroup) {
  GameObject::Create("Listener")->AddComponent<AudioListener>();
  AudioSource* source = Source(1.0f);
  source->spatialBlend = 1.0f;
  source->minDistance = 1.0f;
  source->maxDistance = 31.0f;
  source->volume = 0.8f;
  struct Row { float distance, expected; };
  // Full volume up to minDistance, then a straight line down to 0 at maxDistance. At 16 the factor
  // is (31 - 16) / (31 - 1) = 0.5, which gives 0.8 * 0.5 = 0.4.
  for (Row row : {Row{0.5f, 0.8f}, Row{1.0f, 0.8f}, Row{16.0f, 0.4f}, Row{31.0f, 0.0f}, Row{50.0f, 0.0f}}) {
    source->transform().SetPosition({0, 0, row.distance});
    EXPECT_NEAR(source->EffectiveVolume(), row.expected, 1e-5f) << row.distance;
  }
  // Back at minDistance, so distance takes nothing off and the mixer group alone changes the
  // result.
  source->transform().SetPosition({0, 0, 1});
  source->outputAudioMixerGroup = AudioMixer::Main().FindGroup("Sfx");
  // The parameter is in decibels: 10^(-6.0206 / 20) is about 0.5, so 0.8 becomes 0.4.
  ASSERT_TRUE(AudioMixer::Main().SetFloat("SfxVolume", -6.0206f));
  EXPECT_NEAR(source->EffectiveVolume(), 0.4f, 1e-4f);
  // By the formula -80 dB would still leave a gain of 0.0001; the check below wants exactly 0, so
  // this level counts as silence.
  AudioMixer::Main().SetFloat("SfxVolume", -80.0f);
  EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.0f);
  EXPECT_FALSE(AudioMixer::Main().SetFloat("NoSuchParameter", 0.0f));
}

TEST_F(AudioSourceTest, WavFilesLoadAsStereoAt44100) {
  // 0.5 s of a mono 22050 Hz tone, written by hand as the simplest WAV there is.
  const int rate = 22050, frames = rate / 2;
  auto path = std::filesystem::temp_directory_path() / "thornvale-tone.wav";
  {
    // The stream lives in its own block, so the file is flushed and closed before LoadFile opens
    // it.
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts what follows it: 36 bytes of header plus two bytes for each mono frame.
    out.write("RIFF", 4); u32(36 + frames * 2); out.write("WAVEfmt ", 8);
    u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    out.write("data", 4); u32(frames * 2);
    for (int i = 0; i < frames; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1))));
  }
  auto clip = AudioClip::LoadFile(path.string(), "tone");
  std::filesystem::remove(path);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "tone");
  EXPECT_NEAR(clip->length(), 0.5f, 0.002f);
  // Half a second is kFrequency / 2 frames of two samples, so the count comes to kFrequency
  // itself. The margin leaves room for the resampler's rounding at the ends.
  EXPECT_NEAR(static_cast<double>(clip->samples().size()), AudioClip::kFrequency, 100.0);
}

}  // namespace
