// Frame time of the "Main" desk drawn offscreen at 1280x720 through the GL
// backend (Mesa's software rasteriser on machines without a GPU): one frame is
// a logic step plus the draw, waited on until the pixels are done. Reports the
// median milliseconds per frame; skipped when no GL context can be made.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextRenderer.h"
#include "game/GameScenes.h"

namespace {

void BM_DeskFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Log::SetPrintLevel(engine::LogLevel::Warning);
  if (!engine::App::Init(engine::AppConfig{.headless = false, .width = 1280, .height = 720}) ||
      std::string(engine::RenderPipeline::BackendName()) != "gl") {
    engine::App::Shutdown();
    state.SkipWithError("no OpenGL 3.3 context on the offscreen video driver");
    return;
  }
  game::GameScenes::Register();
  engine::SceneManager::LoadSceneNow("Main");
  engine::GameObject* label = engine::GameObject::Create("Label");
  label->transform().SetPosition({0, 0.02f, -1.5f});
  label->transform().SetEulerAngles({90, 0, 0});  // printed on the desk
  auto* text = label->AddComponent<engine::TextRenderer>();
  text->text = "阳光 25 · 向日葵";
  text->fontSize = 64;
  text->pixelsPerUnit = 80;

  std::vector<double> frames;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    engine::App::Step(1.0f / 60.0f);
    engine::RenderPipeline::Render();
    engine::RenderPipeline::Finish();
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  engine::Screenshot::Save("bench-desk-1280x720");
  std::sort(frames.begin(), frames.end());
  if (!frames.empty()) state.counters["median_ms"] = frames[frames.size() / 2];
  engine::App::Shutdown();
}

}  // namespace

BENCHMARK(BM_DeskFrame)->Unit(benchmark::kMillisecond)->Iterations(120);
