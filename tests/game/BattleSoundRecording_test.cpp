// The battle's sound without a speaker: a few effects and the lawn music played
// through the game's own sound assets and services are recorded from the audio
// system, written as a WAV and measured. battle-sound.wav is kept in the
// screenshot folder for people to listen to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Screenshot.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/audio/MusicManager.h"
#include "support/EngineFixture.h"

namespace {

using Quillmoor::Audio::Audio3DManager;
using Quillmoor::Audio::MusicManager;

class BattleSoundRecording : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    previous_ = engine::Paths::AssetRoot();
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
    Audio3DManager::ResetStatics();
    engine::AudioMixer::Main().ResetParameters();
  }
  void TearDown() override {
    engine::AudioCapture::Stop();
    EngineTest::TearDown();
    engine::Paths::SetAssetRoot(previous_);
  }

 private:
  std::filesystem::path previous_;
};

struct Level {
  double rms = 0.0;  // full scale 1
  size_t clipped = 0;
};

Level Measure(const std::vector<int16_t>& samples) {
  Level level;
  double sum = 0.0;
  for (int16_t s : samples) {
    sum += static_cast<double>(s) * s;
    level.clipped += s == 32767 || s == -32768;
  }
  level.rms = samples.empty() ? 0.0 : std::sqrt(sum / samples.size()) / 32768.0;
  return level;
}

TEST_F(BattleSoundRecording, EffectsAndMusicRecordAudibleAndUnclipped) {
  // The services as the battle scene sets them up, routed through the main mixer.
  auto& mixer = engine::AudioMixer::Main();
  auto* sfx = engine::GameObject::Create("Audio3DManager")->AddComponent<Audio3DManager>();
  sfx->mixerGroup = mixer.FindGroup("Sfx");
  engine::GameObject* musicObject = engine::GameObject::Create("MusicManager");
  musicObject->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* music = musicObject->AddComponent<MusicManager>();
  music->mixerGroup = mixer.FindGroup("Music");
  music->fadeDuration = 0.2f;
  auto lawn = engine::AudioClip::Load("Music/Lawn");
  ASSERT_TRUE(lawn);

  engine::AudioCapture::Start();
  music->PlayMusic(lawn, true);
  StepSeconds(0.3f);
  sfx->PlayRandomAtPosition("plant", glm::vec3(0.0f));
  StepSeconds(0.4f);
  sfx->PlayRandomAtPosition("hit", glm::vec3(0.0f));
  sfx->PlayRandomAtPosition("tap", glm::vec3(1.0f, 0.0f, 2.0f));
  StepSeconds(0.8f);
  const auto samples = engine::AudioCapture::Stop();

  const auto wav = engine::Screenshot::Folder() / "battle-sound.wav";
  std::filesystem::create_directories(wav.parent_path());
  ASSERT_TRUE(engine::AudioCapture::SaveWav(wav, samples));
  auto back = engine::AudioClip::LoadFile(wav.string(), "battle-sound");
  ASSERT_TRUE(back);
  EXPECT_NEAR(back->length(), 1.5f, 0.02f);

  const Level whole = Measure(back->samples());
  EXPECT_GT(whole.rms, 0.02) << "about -34 dB or louder";
  EXPECT_LT(whole.clipped, back->samples().size() / 1000) << "at most a thousandth of the samples at full scale";
  // The effects sound over the music: the half second after the hit is louder than the music alone.
  const size_t perSecond = engine::AudioClip::kFrequency * engine::AudioClip::kChannels;
  const auto& all = back->samples();
  const Level musicAlone = Measure({all.begin() + perSecond * 2 / 10, all.begin() + perSecond * 3 / 10});
  const Level withHit = Measure({all.begin() + perSecond * 7 / 10, all.begin() + perSecond * 12 / 10});
  EXPECT_GT(musicAlone.rms, 0.005) << "the music has faded in";
  EXPECT_GT(withHit.rms, musicAlone.rms);
}

}  // namespace
