/*
 * Steps the music service through its fades and reads the result from the single AudioSource on
 * the same object. A fade lasts 1.5 s, so tests look at 0.75 s for half volume and about 0.8 s
 * later for the end. Changing clips fades the old one out before the new one fades in, on that
 * same source. clipTimestamps, keyed by clip name, remembers where a clip was left so that it can
 * resume there.
 */
#include "framework/audio/MusicManager.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/audio/AudioMixer.h"
#include "framework/GameSceneManager.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace engine;
using Quillmoor::Audio::MusicManager;

namespace {

class MusicManagerTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AudioMixer::Main().ResetParameters();
  }
  void TearDown() override {
    EngineTest::TearDown();
    // The main mixer is shared by all tests, so a level set in one would otherwise carry over to
    // the next.
    AudioMixer::Main().ResetParameters();
  }
  MusicManager* Make(bool withMixer = true) {
    World::BeginBatch();
    GameObject* object = GameObject::Create("MusicManager");
    // The source and the mixer group are both in place before the batch ends, so the service finds
    // them when it starts.
    source = object->AddComponent<AudioSource>();
    auto* music = object->AddComponent<MusicManager>();
    if (withMixer) music->mixerGroup = AudioMixer::Main().FindGroup("Music");
    World::EndBatch();
    return music;
  }
  // Plays `clip` at `seconds` with no fade running, as if it had been on for a while.
  void Playing(MusicManager& music, const std::shared_ptr<AudioClip>& clip, float seconds) {
    music.PlayMusic(clip, true);
    StepSeconds(music.fadeDuration + 0.05f);
    // Set after the fade has run out, since the steps above would have moved the position on;
    // tests can then compare it exactly.
    source->SetTime(seconds);
  }
  std::shared_ptr<AudioClip> a = AudioClip::Silent("A", 120.0f);
  std::shared_ptr<AudioClip> b = AudioClip::Silent("B", 60.0f);
  AudioSource* source = nullptr;
};

TEST_F(MusicManagerTest, FromSilenceTheClipFadesInOverOneAndAHalfSeconds) {
  MusicManager* music = Make();
  music->PlayMusic(a, true);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->clip, a);
  EXPECT_TRUE(source->loop);
  EXPECT_FLOAT_EQ(source->volume, 0.0f);
  StepSeconds(0.75f);
  EXPECT_NEAR(source->volume, 0.5f, 0.02f);
  StepSeconds(0.8f);
  EXPECT_FLOAT_EQ(source->volume, 1.0f);
  EXPECT_FALSE(music->IsFading());
}

TEST_F(MusicManagerTest, PlayingTheClipThatPlaysChangesNothing) {
  MusicManager* music = Make();
  Playing(*music, a, 10.0f);
  Step();
  // Passes loop as false on purpose: for the clip already playing, this argument is ignored too
  // and loop stays true.
  music->PlayMusic(a, false);
  EXPECT_FALSE(music->IsFading());
  Step();
  EXPECT_GT(source->time(), 10.0f);
  EXPECT_TRUE(source->loop);
  EXPECT_FLOAT_EQ(source->volume, 1.0f);
}

TEST_F(MusicManagerTest, AClipFadedOutResumesWhereItWasUnlessASceneLoadForgotIt) {
  MusicManager* music = Make();
  Playing(*music, a, 42.5f);
  music->PlayMusic(b, true);
  // Recorded when the change is asked for, not when the fade-out ends, so the time A goes on
  // sounding is not counted.
  EXPECT_FLOAT_EQ(music->clipTimestamps.at("A"), 42.5f);
  StepSeconds(0.75f);
  EXPECT_EQ(source->clip, a);
  EXPECT_NEAR(source->volume, 0.5f, 0.02f);
  StepSeconds(0.8f);
  // 1.55 s have passed, just beyond the fade-out, so the source has switched clips.
  EXPECT_EQ(source->clip, b);
  EXPECT_LT(source->time(), 0.1f);  // B was never heard before: from its start
  StepSeconds(2.0f);

  music->PlayMusic(a, true);
  while (source->clip != a) Step();
  // Read in the frame of the switch, before playback moves the position on.
  EXPECT_FLOAT_EQ(source->time(), 42.5f);

  Quillmoor::GameSceneManager::PrepareForSceneLoad();
  EXPECT_TRUE(music->clipTimestamps.empty());
  StepSeconds(2.0f);
  EXPECT_FALSE(source->isPlaying());
  music->PlayMusic(a, true);
  // The fade-out that the scene change started stored no new time for A, so it begins again at 0.
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(MusicManagerTest, ResumeTimesStayInsideTheClip) {
  MusicManager* music = Make();
  // Stored times are held between 0 and 0.01 s before the end: 500 in the 120 s clip becomes
  // 119.99, and -3 becomes 0. The clip of zero length gives 0 despite its stored 1, as do C, which
  // has no entry, and a null clip.
  music->clipTimestamps = {{"A", 500.0f}, {"B", -3.0f}, {"", 5.0f}, {"Zero", 1.0f}};
  struct Row { std::shared_ptr<AudioClip> clip; float expected; };
  for (const Row& row : {Row{a, 119.99f}, Row{b, 0.0f}, Row{AudioClip::Silent("", 10.0f), 0.0f},
                         Row{AudioClip::Silent("Zero", 0.0f), 0.0f}, Row{AudioClip::Silent("C", 10.0f), 0.0f},
                         Row{nullptr, 0.0f}})
    EXPECT_NEAR(music->GetResumeTime(row.clip), row.expected, 1e-4f) << (row.clip ? row.clip->name() : "null");

  music->PlayMusic(a, false);
  EXPECT_NEAR(source->time(), 119.99f, 1e-4f);
}

TEST_F(MusicManagerTest, StopFadesOutRecordsTheTimeAndRestoresTheVolume) {
  MusicManager* music = Make();
  Playing(*music, a, 30.0f);
  music->StopMusic();
  EXPECT_FLOAT_EQ(music->clipTimestamps.at("A"), 30.0f);
  StepSeconds(0.75f);
  EXPECT_NEAR(source->volume, 0.5f, 0.02f);
  StepSeconds(0.8f);
  EXPECT_FALSE(source->isPlaying());
  // Restored once the source has stopped, so the zero at the end of the fade does not linger.
  EXPECT_FLOAT_EQ(source->volume, 1.0f);
  EXPECT_FALSE(music->IsFading());
}

TEST_F(MusicManagerTest, AskingForTheClipThatFadesOutBringsItBack) {
  MusicManager* music = Make();
  Playing(*music, a, 20.0f);
  music->StopMusic();
  StepSeconds(0.75f);
  music->PlayMusic(a, true);
  StepSeconds(0.8f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->volume, 1.0f);
  // A started at 20 and ran on for 1.55 s. Jumping back to the recorded 20 when asked again would
  // leave it near 20.8, so more than 21 proves that it never stopped.
  EXPECT_GT(source->time(), 21.0f);

  // The same in the middle of a cross-fade: the new clip never starts.
  music->PlayMusic(b, true);
  // Well inside the 1.5 s fade-out, so A is still on the source and B is merely waiting.
  StepSeconds(0.5f);
  music->PlayMusic(a, true);
  // Long enough for a full fade-out and fade-in, so a switch to B that was still pending would
  // show here.
  StepSeconds(3.0f);
  EXPECT_EQ(source->clip, a);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->volume, 1.0f);
}

TEST_F(MusicManagerTest, WithoutAMixerTheSourceCarriesTheVolumeAndFadesStopThere) {
  MusicManager* music = Make(false);
  music->SetVolume(5);
  EXPECT_FLOAT_EQ(source->volume, 0.5f);
  music->PlayMusic(a, true);
  StepSeconds(0.75f);
  // Halfway from 0 to the set volume of 0.5, not to 1.
  EXPECT_NEAR(source->volume, 0.25f, 0.02f);
  StepSeconds(0.8f);
  EXPECT_FLOAT_EQ(source->volume, 0.5f);
  music->StopMusic();
  StepSeconds(1.6f);
  EXPECT_FALSE(source->isPlaying());
  // Stopping restores the user's volume, not full volume.
  EXPECT_FLOAT_EQ(source->volume, 0.5f);
}

TEST_F(MusicManagerTest, VolumeGoesToTheMusicParameterAndANullClipOnlyWarns) {
  MusicManager* music = Make();
  float db = 1.0f;
  for (auto [setting, expected] : {std::pair{0, -80.0f}, {5, -6.0206f}, {12, 0.0f}}) {
    music->SetVolume(setting);
    ASSERT_TRUE(AudioMixer::Main().GetFloat("MusicVolume", db));
    EXPECT_NEAR(db, expected, 1e-3f) << setting;
  }
  // With a mixer group the setting goes to the mixer alone; on the source as well it would be
  // applied twice.
  EXPECT_FLOAT_EQ(source->volume, 1.0f);

  testsupport::LogCapture log;
  music->PlayMusic(nullptr, true);
  EXPECT_TRUE(log.Contains("PlayMusic: clip is null!"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
