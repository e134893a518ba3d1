// Cost of a 1280x720 frame drawn through the GL backend on SDL's offscreen
// driver (Mesa's software rasteriser on machines without a GPU): a logic step
// plus the draw, waited on until the pixels are done. Four pictures of one
// window in one run: an empty frame, the desk the program opens on (its
// computer's screen drawn into a texture every frame), a battle with its lawn
// full of plants and a full hand, and the first boss's battle with its screen
// effect and the grey interface overlay on. Reports
// the CPU time of the whole process per frame (the rasteriser's threads too),
// the wall time per frame, and each picture's CPU time over the empty frame's.
// Skipped when no GL context can be made.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "battle/HandManager.h"
#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "cards/CardFactory.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "framework/UserSetting.h"
#include "effects/UIRtGrayscaleOverlay.h"
#include "game/BattleSceneBuilder.h"
#include "game/DeskScene.h"
#include "game/GameBootstrap.h"
#include "support/EngineReset.h"
#include "ProcessCpu.h"

namespace {

enum class Picture { Empty, Battle, Boss, Desk };
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kHandSize = 8;

// The window stays open for all three pictures, so they share one context.
bool OpenWindow() {
  static const bool open = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto data = std::filesystem::temp_directory_path() / ("thornvale-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    engine::Paths::SetPersistentDataPath(data);
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    return engine::App::Init(engine::AppConfig{.headless = false, .width = 1280, .height = 720}) &&
           std::string(engine::RenderPipeline::BackendName()) == "gl";
  }();
  return open;
}

void StepSeconds(float seconds) {
  const double until = engine::Time::unscaledTime + seconds - 1e-6;
  while (engine::Time::unscaledTime < until) engine::App::Step(kFrame);
}

// Every free cell of the player's rows planted, and the hand filled from the deck.
void FillBoardAndHand() {
  namespace battle = Game::Scene::Battle;
  if (auto* grid = battle::GridManager::Instance())
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < grid->Width(); ++col)
        if (auto* cell = grid->GetGrid(row, col); cell && cell->IsEmpty())
          Game::Cards::CardFactory::CreateCardAtGrid(row % 2 ? Game::Cards::CardType::Sunflower
                                                             : Game::Cards::CardType::PeaShooter,
                                                     row, col, false, Game::Cards::CardFactory::PlacementType::Normal);
  auto* hand = battle::HandManager::Instance();
  for (int i = 0; hand && i < kHandSize && hand->GetCurrentCardCount() < kHandSize; ++i)
    hand->Join(Game::Cards::CardFactory::CreateCard(i % 2 ? Game::Cards::CardType::Sunflower
                                                          : Game::Cards::CardType::PeaShooter));
}

void BuildPicture(Picture picture) {
  testsupport::ResetStatics();
  if (picture == Picture::Empty) return;
  game::GameBootstrap::RegisterAll();
  Quillmoor::UserSetting::SetBossScreenEffectEnabled(true);
  if (picture == Picture::Desk) {
    if (game::GameBootstrap::Start(game::DeskScene::Name)) StepSeconds(2.0f);
    return;
  }
  game::BattleSceneBuilder::SetBattleName(picture == Picture::Boss ? "boss_1" : "court_strong_3");
  if (!game::GameBootstrap::Start("Main")) return;
  StepSeconds(3.0f);
  FillBoardAndHand();
  StepSeconds(2.0f);
  if (picture == Picture::Boss) Game::UI::UIRtGrayscaleOverlay::SetEnabled(true);
}

double& EmptyCpuMs() {
  static double ms = 0.0;
  return ms;
}

void BM_Frame(benchmark::State& state) {
  const auto picture = static_cast<Picture>(state.range(0));
  if (!OpenWindow()) {
    state.SkipWithError("no OpenGL 3.3 context on the offscreen video driver");
    return;
  }
  BuildPicture(picture);
  // The first frames upload textures and compile shaders.
  for (int i = 0; i < 5; ++i) {
    engine::App::Step(kFrame);
    engine::RenderPipeline::Render();
    engine::RenderPipeline::Finish();
  }
  long long frames = 0;
  const double cpuStart = ProcessCpuSeconds();
  const auto wallStart = std::chrono::steady_clock::now();
  for (auto _ : state) {
    engine::App::Step(kFrame);
    engine::RenderPipeline::Render();
    engine::RenderPipeline::Finish();
    ++frames;
  }
  const double cpuMs = (ProcessCpuSeconds() - cpuStart) * 1000.0 / static_cast<double>(frames);
  const double wallMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count() / frames;
  const char* names[] = {"bench-frame-empty", "bench-frame-battle", "bench-frame-boss", "bench-frame-desk"};
  engine::Screenshot::Save(names[static_cast<int>(picture)]);
  if (picture == Picture::Empty) EmptyCpuMs() = cpuMs;
  state.counters["cpu_ms"] = cpuMs;
  state.counters["wall_ms"] = wallMs;
  state.counters["cores"] = cpuMs / wallMs;
  if (EmptyCpuMs() > 0.0) state.counters["cpu_over_empty"] = cpuMs / EmptyCpuMs();
  engine::World::Reset();
}

}  // namespace

BENCHMARK(BM_Frame)
    ->ArgName("picture")
    ->Arg(static_cast<int>(Picture::Empty))
    ->Arg(static_cast<int>(Picture::Desk))
    ->Arg(static_cast<int>(Picture::Battle))
    ->Arg(static_cast<int>(Picture::Boss))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);
