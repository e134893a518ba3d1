/*
 * Drives the positional sound service through real asset files and stepped time. Playing a sound
 * takes an AudioSource out of the manager's pool, and the source goes back once the clip's length,
 * adjusted for pitch, has passed, so many tests compare pool size and child count before and after
 * a wait. The loaded assets and the position in an ordered sequence are static, which lets them
 * outlive a manager and a scene load. Volume is checked on the shared mixer, not on the sources.
 */
#include "framework/audio/Audio3DManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/World.h"
#include "engine/audio/AudioMixer.h"
#include "framework/audio/AudioAssetsFixture.h"
#include "support/LogCapture.h"

using namespace engine;
using Quillmoor::Audio::Audio3DManager;
using Quillmoor::Audio::AudioClipSO;

namespace {

class Audio3DManagerTest : public testsupport::AudioAssetsTest {
 protected:
  Audio3DManager* MakeManager() {
    World::BeginBatch();
    auto* manager = GameObject::Create("Audio3DManager")->AddComponent<Audio3DManager>();
    // Has to be set before the batch ends, because the sources built for the pool carry this group
    // as their output.
    manager->mixerGroup = AudioMixer::Main().FindGroup("Sfx");
    World::EndBatch();
    return manager;
  }
  // Sources of the service that are playing now, by name.
  static std::vector<std::string> Playing(Audio3DManager& manager) {
    std::vector<std::string> names;
    // Looks only below the manager, so a sound attached to another object is not counted while it
    // follows its target.
    for (AudioSource* source : manager.gameObject()->GetComponentsInChildren<AudioSource>(true))
      if (source->isPlaying()) names.push_back(source->gameObject()->name());
    return names;
  }
  static float SfxDecibels() {
    // Starts above every level the tests expect, so a parameter that could not be read fails the
    // comparison.
    float db = 1.0f;
    AudioMixer::Main().GetFloat("SfxVolume", db);
    return db;
  }
};

TEST_F(Audio3DManagerTest, CreationLoadsTheAssetsOnceAndBuildsTenSpatialSources) {
  testsupport::LogCapture log;
  Audio3DManager* manager = MakeManager();
  EXPECT_EQ(Audio3DManager::Instance(), manager);
  // The three sounds are hit, step and empty; empty counts although it names no clips.
  EXPECT_TRUE(log.Contains("加载音效资源成功，总计3个音效"));
  EXPECT_EQ(Audio3DManager::audioAssetsDictionary.at("step")->audios.size(), 3u);
  ASSERT_EQ(manager->pool.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    AudioSource* source = manager->pool[static_cast<size_t>(i)].Get();
    EXPECT_EQ(source->gameObject()->name(), "Audio3D_Source_" + std::to_string(i));
    EXPECT_EQ(source->transform().parent(), &manager->transform());
    EXPECT_EQ(source->spatialBlend, 1.0f);
    EXPECT_EQ(source->maxDistance, 30.0f);
    EXPECT_FALSE(source->playOnAwake);
    EXPECT_EQ(source->outputAudioMixerGroup, manager->mixerGroup);
  }

  // A second service while one lives removes itself; a later one after a
  // scene load reuses the loaded assets without logging again.
  log.Clear();
  // Held in a Ref because it turns false once the duplicate is destroyed, which a raw pointer
  // could not show.
  Ref<Audio3DManager> copy = MakeManager();
  Step();
  EXPECT_FALSE(copy);
  EXPECT_EQ(Audio3DManager::Instance(), manager);
  Destroy(manager->gameObject());
  // Lets the destruction finish, so the next service is not taken for a duplicate of this one.
  Step();
  MakeManager();
  EXPECT_FALSE(log.Contains("加载音效资源成功"));
}

TEST_F(Audio3DManagerTest, VolumeGoesToTheMixerInDecibels) {
  Audio3DManager* manager = MakeManager();
  struct Row { int setting; float decibels; };
  // The setting is divided by 10, held to 0..1 and turned into 20 * log10: 5 gives 0.5 and about
  // -6.02 dB, 12 is held at 1 and gives 0 dB, while 0 and -3 end at the -80 dB floor.
  for (Row row : {Row{0, -80.0f}, Row{5, -6.0206f}, Row{10, 0.0f}, Row{12, 0.0f}, Row{-3, -80.0f}}) {
    manager->SetVolume(row.setting);
    EXPECT_NEAR(SfxDecibels(), row.decibels, 1e-3f) << row.setting;
  }
  // 20 * log10(0.00005) is about -86 dB, so the mixer gets the floor of -80 while the stored
  // volume keeps its exact value.
  manager->SetVolume01(0.00005f);
  EXPECT_FLOAT_EQ(SfxDecibels(), -80.0f);
  EXPECT_FLOAT_EQ(manager->GetVolume01(), 0.00005f);
  // Without a mixer group the effects volume is kept but applied nowhere.
  manager->mixerGroup = nullptr;
  manager->SetVolume(10);
  // Full volume would be 0 dB; the mixer still shows the -80 of the previous call, since nothing
  // was sent to it.
  EXPECT_FLOAT_EQ(SfxDecibels(), -80.0f);
  EXPECT_FLOAT_EQ(manager->GetVolume01(), 1.0f);
}

TEST_F(Audio3DManagerTest, AnEleventhOverlappingSoundUsesAnExtraSourceThatJoinsThePool) {
  Audio3DManager* manager = MakeManager();
  // No frame passes between the calls, so i = 0 to 9 empty the pool and i = 10 needs a new source.
  for (int i = 0; i < 11; ++i) manager->PlayAtPosition("hit", glm::vec3(i, 0, 0), 0.5f, 1.5f);
  std::vector<std::string> playing = Playing(*manager);
  ASSERT_EQ(playing.size(), 11u);
  EXPECT_EQ(playing.back(), "Audio3D_Source_Extra");
  // Children 0 to 9 are the original pool, so the extra source is the child at index 10.
  AudioSource* last = manager->transform().GetChild(10)->gameObject()->GetComponent<AudioSource>();
  EXPECT_EQ(last->transform().position(), glm::vec3(10, 0, 0));
  EXPECT_FLOAT_EQ(last->volume, 0.5f);
  EXPECT_FLOAT_EQ(last->pitch, 1.5f);
  EXPECT_TRUE(manager->pool.empty());

  // At pitch 1.5 the 0.5 s clip lasts about 0.33 s; the added 0.05 s gives the sources time to
  // come home.
  StepSeconds(0.5f / 1.5f + 0.05f);
  EXPECT_TRUE(Playing(*manager).empty());
  EXPECT_EQ(manager->pool.size(), 11u);
  EXPECT_EQ(manager->transform().childCount(), 11u);
  // A returned source lets go of its clip.
  EXPECT_FALSE(last->clip);
}

TEST_F(Audio3DManagerTest, ASoundAtPitchZeroHoldsItsSourceForTheLengthOverAHundredth) {
  Audio3DManager* manager = MakeManager();
  // The duration is the length divided by the size of the pitch, with 0 counted as 0.01: 0.5 /
  // 0.01 is 50 s and 0.5 / 2 is 0.25 s.
  EXPECT_FLOAT_EQ(Audio3DManager::GetClipDurationByPitch(0.5f, 0.0f), 50.0f);
  EXPECT_FLOAT_EQ(Audio3DManager::GetClipDurationByPitch(0.5f, -2.0f), 0.25f);
  manager->PlayAtPosition("hit", glm::vec3(0), 1.0f, 0.0f);
  // Looks at the pool on both sides of the 50 s mark: the source is still out after 49.5 s and
  // back after 50.25 s.
  StepSeconds(49.5f, 0.25f);
  EXPECT_EQ(manager->pool.size(), 9u);
  StepSeconds(0.75f, 0.25f);
  EXPECT_EQ(manager->pool.size(), 10u);
}

TEST_F(Audio3DManagerTest, OrderedPlayCyclesTheVariantsAcrossSceneLoads) {
  SceneManager::RegisterScene("Sound", [] {
    auto* manager = GameObject::Create("Audio3DManager")->AddComponent<Audio3DManager>();
    manager->poolSize = 4;
  });
  ASSERT_TRUE(SceneManager::LoadSceneNow("Sound"));
  std::vector<std::string> heard;
  auto playOrdered = [&] {
    // Fetched anew on each call, because the scene load replaces the manager and an older pointer
    // would dangle.
    Audio3DManager* manager = Audio3DManager::Instance();
    manager->PlayOrderedAtPosition("step", glm::vec3(0), 1.0f, 1.0f);
    for (AudioSource* s : manager->gameObject()->GetComponentsInChildren<AudioSource>(true))
      if (s->isPlaying() && s->startedFrame == Time::frameCount) heard.push_back(s->clip->name());
    // The call passes pitch 1, so the 2 comes from the step asset.
    EXPECT_FLOAT_EQ(manager->transform().GetChild(0)->gameObject()->GetComponent<AudioSource>()->pitch, 2.0f);
  };
  for (int i = 0; i < 4; ++i) {
    playOrdered();
    // Longer than the 0.1 s that a 0.2 s clip takes at pitch 2, so the source is free before the
    // next call.
    Step(0.2f);
  }
  ASSERT_TRUE(SceneManager::LoadSceneNow("Sound"));
  playOrdered();
  // The fourth call wraps from step2 to step0. The fifth comes from a new manager and still goes
  // on to step1, because the position is kept per key outside the manager.
  EXPECT_EQ(heard, (std::vector<std::string>{"step0", "step1", "step2", "step0", "step1"}));
}

TEST_F(Audio3DManagerTest, UnknownKeysAreSilentAndEmptyAssetsLogInsteadOfPlaying) {
  Audio3DManager* manager = MakeManager();
  testsupport::LogCapture log;
  manager->PlayAtPosition("nosuch", glm::vec3(0), 1, 1);
  manager->PlayOrderedAtPosition("nosuch", glm::vec3(0), 1, 1);
  manager->PlayAttached("nosuch", &manager->transform(), 1, 1);
  EXPECT_TRUE(log.Lines().empty());
  // An unknown key must not leave an entry behind in the order table.
  EXPECT_EQ(Audio3DManager::audioOrderIndexDictionary.count("nosuch"), 0u);

  manager->PlayAtPosition("empty", glm::vec3(0), 1, 1);
  manager->PlayRandomAtPosition("empty", glm::vec3(0), 1, 1);
  manager->PlayOrderedAtPosition("empty", glm::vec3(0), 1, 1);
  manager->PlayAttached("empty", &manager->transform(), 1, 1);
  manager->PlayAtPosition(std::shared_ptr<AudioClip>(), glm::vec3(0), 1, 1);
  // Five calls give four errors, so one of them is turned away without an error.
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
  EXPECT_TRUE(log.Contains("empty无对应音效资源"));
  EXPECT_TRUE(Playing(*manager).empty());
  // None of the refused calls may keep a source out of the pool.
  EXPECT_EQ(manager->pool.size(), 10u);
}

TEST_F(Audio3DManagerTest, AttachedSoundsFollowTheirTargetAndDieWithIt) {
  Audio3DManager* manager = MakeManager();
  GameObject* card = GameObject::Create("Card");
  card->transform().SetPosition({4, 0, 2});
  GameObject* doomed = GameObject::Create("Doomed");
  manager->PlayAttached("hit", &card->transform(), 1, 1);
  manager->PlayAttached("hit", &doomed->transform(), 1, 1);
  manager->PlayAttached("hit", nullptr, 1, 1);
  ASSERT_EQ(card->transform().childCount(), 1u);
  AudioSource* follower = card->transform().GetChild(0)->gameObject()->GetComponent<AudioSource>();
  card->transform().SetPosition({5, 1, 2});
  // The source is a child of the card and sits at its origin, so it moves along at once, without a
  // frame step.
  EXPECT_EQ(follower->transform().position(), glm::vec3(5, 1, 2));

  // The source attached here is a child of this object and is destroyed with it, before it can
  // return to the pool.
  Destroy(doomed);
  StepSeconds(0.55f);
  // The follower came home; the one on the destroyed target is gone for good.
  EXPECT_EQ(follower->transform().parent(), &manager->transform());
  // Ten sources less the one lost with its target; the null target costs none. The loop then makes
  // sure no dead reference was put back.
  EXPECT_EQ(manager->pool.size(), 9u);
  for (auto& source : manager->pool) EXPECT_TRUE(source);
  // One more than the nine left, so the loss is made up by an extra source.
  for (int i = 0; i < 10; ++i) manager->PlayAtPosition("hit", glm::vec3(0), 1, 1);
  EXPECT_EQ(Playing(*manager).size(), 10u);
}

TEST_F(Audio3DManagerTest, SoundAssetsReportUnknownKeysAndMissingClips) {
  // Holds two mistakes, a misspelt pitch key and a clip with no file. Both are logged, and the
  // sound still loads with the one clip that exists.
  Write("Broken/typo.json", R"({"audios": ["Audio/hit", "Audio/nosuch"], "pich": 1.5})");
  testsupport::LogCapture log;
  auto sound = AudioClipSO::Load("Broken/typo");
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->name, "typo");
  EXPECT_EQ(sound->audios.size(), 1u);
  EXPECT_TRUE(log.Contains("pich"));
  EXPECT_TRUE(log.Contains("Audio/nosuch"));
  sound->pitch = 0.0f;
  // Zero is raised to 0.01, the same lower limit the duration uses as its divisor.
  EXPECT_FLOAT_EQ(sound->GetPitch(), 0.01f);
  EXPECT_EQ(sound->GetRandomAudio(), sound->audios[0]);
}

}  // namespace
