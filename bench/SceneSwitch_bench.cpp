// One round trip between in-game scenes on the null backend: from the battle to
// the map and back into a fresh battle, each switch run to its end and its scene
// settled (the covering transition or the ground turn, by the user setting). The
// authored assets, the game scene as the game builds it. Reports the process's
// CPU milliseconds per round trip and the frames it took, for the plain and the
// animated switch.
#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Time.h"
#include "framework/UserSetting.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "run/scenes/SceneOverWorld.h"
#include "run/scenes/SceneSwitcher.h"
#include "support/EngineReset.h"
#include "ProcessCpu.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Steps until the switch has ended and then a second more; the frames stepped.
long StepThroughSwitch(Game::Scene::SceneSwitcher& switcher) {
  long frames = 0;
  while (switcher.IsSwitching) {
    engine::App::Step(kFrame);
    ++frames;
  }
  for (int i = 0; i < 60; ++i, ++frames) engine::App::Step(kFrame);
  return frames;
}

void BM_BattleToMapAndBack(benchmark::State& state) {
  static const bool ready = [] {
    engine::App::Init(engine::AppConfig{});
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    return true;
  }();
  (void)ready;
  testsupport::ResetStatics();
  engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
  game::GameBootstrap::RegisterAll();
  game::BattleSceneBuilder::SetBattleName("tutorial");
  if (!game::GameBootstrap::Start("Main")) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  Quillmoor::UserSetting::ShouldUseSwitchAnimation = state.range(0) != 0;
  for (int i = 0; i < 180; ++i) engine::App::Step(kFrame);
  auto* switcher = Game::Scene::SceneSwitcher::Instance();
  if (!switcher) {
    state.SkipWithError("no scene switcher");
    return;
  }
  double cpu = 0.0;
  long frames = 0;
  for (auto _ : state) {
    const double start = ProcessCpuSeconds();
    switcher->Switch(Game::Scene::SceneType::OverWorld);
    frames += StepThroughSwitch(*switcher);
    auto* map = dynamic_cast<Game::Scene::SceneOverWorld*>(switcher->currentScene.Get());
    if (!map) {
      state.SkipWithError("the map was not reached");
      return;
    }
    map->LeadOn();
    frames += StepThroughSwitch(*switcher);
    cpu += ProcessCpuSeconds() - start;
  }
  const double trips = static_cast<double>(state.iterations());
  state.counters["cpu_ms_per_round_trip"] = cpu * 1000.0 / trips;
  state.counters["frames_per_round_trip"] = static_cast<double>(frames) / trips;
  state.counters["cpu_ms_per_frame"] = cpu * 1000.0 / static_cast<double>(frames);
  testsupport::ResetStatics();
}

BENCHMARK(BM_BattleToMapAndBack)->Arg(0)->Arg(1)->ArgName("animated")->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
