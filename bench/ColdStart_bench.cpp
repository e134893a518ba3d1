// The program's start to its first drawn menu frame (window, GL context, every
// subsystem registered, the configurations and card resources loaded, the
// "Menu" scene built, one frame stepped and drawn), beside the time an empty
// SDL/GL window takes to open and show one cleared frame, in the same run on
// SDL's offscreen driver. Reports both in milliseconds and the menu's time over
// the empty window's as "ratio". Skipped when no GL context can be made.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/render/RenderPipeline.h"
#include "game/GameBootstrap.h"
#include "support/EngineReset.h"

namespace {

using Clock = std::chrono::steady_clock;

bool Prepare() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto data = std::filesystem::temp_directory_path() / ("thornvale-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(data);
  engine::Paths::SetPersistentDataPath(data);
  engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  return true;
}

engine::AppConfig Window() { return engine::AppConfig{.headless = false, .width = 1280, .height = 720}; }

// Seconds from nothing to one cleared frame on screen; negative without GL.
double EmptyWindow() {
  const auto start = Clock::now();
  if (!engine::App::Init(Window()) || std::string(engine::RenderPipeline::BackendName()) != "gl") {
    engine::App::Shutdown();
    return -1.0;
  }
  engine::RenderPipeline::Render();
  engine::RenderPipeline::Finish();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  engine::App::Shutdown();
  return seconds;
}

// Seconds from nothing to the menu's first frame on screen, as main() starts it.
double MenuStart() {
  testsupport::ResetStatics();
  const auto start = Clock::now();
  if (!engine::App::Init(Window())) return -1.0;
  game::GameBootstrap::RegisterAll();
  if (!game::GameBootstrap::Start("Menu")) {
    engine::App::Shutdown();
    return -1.0;
  }
  engine::App::Step(1.0f / 60.0f);
  engine::RenderPipeline::Render();
  engine::RenderPipeline::Finish();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  engine::App::Shutdown();
  testsupport::ResetStatics();
  return seconds;
}

void BM_ColdStartToMenu(benchmark::State& state) {
  static const bool ready = Prepare();
  (void)ready;
  double empty = 0.0, menu = 0.0;
  for (auto _ : state) {
    const double e = EmptyWindow();
    const double m = MenuStart();
    if (e < 0.0 || m < 0.0) {
      state.SkipWithError("no OpenGL 3.3 context on the offscreen video driver");
      return;
    }
    empty += e;
    menu += m;
    state.SetIterationTime(m);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["empty_window_ms"] = empty / n * 1000.0;
  state.counters["menu_ms"] = menu / n * 1000.0;
  state.counters["ratio"] = empty > 0.0 ? menu / empty : 0.0;
  engine::App::Init(engine::AppConfig{});
}
BENCHMARK(BM_ColdStartToMenu)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
