// Cost of one frame of the overworld with the pointer moving over it, headless
// on the null backends: the game scene "Main" with the first authored map
// (fixed seed) drawn, and the pointer on a new node or between nodes every
// frame, so that the hover ray, the enter and exit tweens and the line updates
// all run. Reports microseconds of CPU per frame.
#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "game/GameBootstrap.h"
#include "run/MapConfigSO.h"
#include "run/RogueManager.h"
#include "run/overworld/MapManager.h"
#include "run/overworld/MapNodeEntity.h"
#include "run/overworld/MapRenderer.h"
#include "run/scenes/SceneOverWorld.h"
#include "run/scenes/SceneSwitcher.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

double CpuMicros() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

void BM_OverWorldFramePointerMoving(benchmark::State& state) {
  engine::App::Init(engine::AppConfig{});
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  game::GameBootstrap::RegisterAll();
  if (!game::GameBootstrap::Start("Main")) {
    state.SkipWithError("the game could not start");
    return;
  }
  for (int i = 0; i < 120; ++i) engine::App::Step(kFrame);
  auto* rogue = Game::Rogue::RogueManager::Instance();
  auto* switcher = Game::Scene::SceneSwitcher::Instance();
  if (!rogue || !switcher) {
    state.SkipWithError("no run manager or scene switcher in Main");
    return;
  }
  auto* maps = Game::Rogue::MapManager::Instance();
  if (!maps) maps = engine::GameObject::Create("MapManager")->AddComponent<Game::Rogue::MapManager>();
  rogue->mapManager = maps;
  if (rogue->MapConfigs.empty()) rogue->MapConfigs = Game::Rogue::MapConfigSO::LoadAll();
  rogue->LoadNewMap(0);
  if (!rogue->currentMapConfig) {
    state.SkipWithError("no authored map");
    return;
  }
  maps->InitMap(1234, rogue->currentMapConfig->_roomConfigs);
  switcher->Switch(Game::Scene::SceneType::OverWorld);
  for (int i = 0; i < 600; ++i) engine::App::Step(kFrame);
  auto* scene = dynamic_cast<Game::Scene::SceneOverWorld*>(switcher->currentScene.Get());
  if (!scene || !scene->mapRenderer || scene->mapRenderer->entitys.empty() || !engine::Camera::main()) {
    state.SkipWithError("the map was not drawn");
    return;
  }
  // Every node in view and the points half-way to the next one.
  std::vector<glm::vec2> points;
  for (const auto& entity : scene->mapRenderer->entitys) {
    const glm::vec3 screen = engine::Camera::main()->WorldToScreenPoint(entity->transform().position());
    if (screen.x < 0 || screen.x > 1280 || screen.y < 0 || screen.y > 720) continue;
    points.emplace_back(screen);
    points.emplace_back(glm::vec2(screen) + glm::vec2(30.0f, 20.0f));
  }
  if (points.empty()) {
    state.SkipWithError("no node in view");
    return;
  }
  size_t next = 0;
  double cpu = 0.0;
  for (auto _ : state) {
    engine::Input::MoveMouse(points[next]);
    next = (next + 1) % points.size();
    const double start = CpuMicros();
    engine::App::Step(kFrame);
    cpu += CpuMicros() - start;
  }
  state.counters["us_cpu_per_frame"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
  state.counters["nodes"] = static_cast<double>(scene->mapRenderer->entitys.size());
  engine::World::Reset();
}

}  // namespace

BENCHMARK(BM_OverWorldFramePointerMoving)->Unit(benchmark::kMicrosecond)->Iterations(2000);
