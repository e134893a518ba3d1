// Cost of loading the whole configuration registry from the authored assets,
// as start-up does once (the default asset root), with every class and reader
// the game registers (the skills, the battle configurations, the items):
// milliseconds per load.
#include <benchmark/benchmark.h>

#include "cards/config/ConfigLoader.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "game/GameBootstrap.h"

namespace {

void BM_LoadResources(benchmark::State& state) {
  engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  game::GameBootstrap::RegisterAll();
  for (auto _ : state) {
    Game::Cards::ConfigLoader::Clear();
    Game::Cards::ConfigLoader::LoadResources();
    benchmark::DoNotOptimize(Game::Cards::ConfigLoader::CardConfigsDic->size());
  }
  state.counters["battles"] = Game::Cards::ConfigLoader::BatlleConfigs ? static_cast<double>(Game::Cards::ConfigLoader::BatlleConfigs->size()) : 0.0;
}
BENCHMARK(BM_LoadResources)->Unit(benchmark::kMillisecond);

}  // namespace
