// The music of a battle as the game starts it: the battle's environment names a
// loop that sounds for the whole fight, recorded from the audio system over an
// idle battle longer than the loop.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioClip.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "support/EngineFixture.h"

namespace {

class BattleMusic : public testsupport::EngineTest {
 protected:
  void TearDown() override {
    engine::AudioCapture::Stop();
    EngineTest::TearDown();
  }
};

double Rms(const std::vector<int16_t>& samples, size_t from, size_t to) {
  double sum = 0.0;
  to = std::min(to, samples.size());
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return to > from ? std::sqrt(sum / (to - from)) / 32768.0 : 0.0;
}

TEST_F(BattleMusic, TheLawnPoolAndNightLoopsSoundThroughAnIdleBattle) {
  for (const char* battle : {"tutorial", "beach_weak_1", "night_weak_1"}) {
    SCOPED_TRACE(battle);
    game::BattleSceneBuilder::SetBattleName(battle);
    game::GameBootstrap::RegisterAll();
    engine::AudioCapture::Start();
    ASSERT_TRUE(game::GameBootstrap::Start("Main"));
    StepSeconds(20.0f);
    const auto samples = engine::AudioCapture::Stop();
    const size_t perSecond = engine::AudioClip::kFrequency * engine::AudioClip::kChannels;
    ASSERT_GE(samples.size(), perSecond * 19);
    // Every second after the fade-in has the music in it, also past the loop's end.
    for (size_t second = 2; second < 19; ++second)
      EXPECT_GT(Rms(samples, second * perSecond, (second + 1) * perSecond), 0.005) << "second " << second;
    TearDown();
    SetUp();
  }
}

}  // namespace
