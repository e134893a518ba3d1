// Cost of loading the whole configuration registry from the authored assets,
// as start-up does once (the default asset root): milliseconds per load.
#include <benchmark/benchmark.h>

#include "cards/config/ConfigLoader.h"
#include "engine/ClassRegistry.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "framework/config/AssetReader.h"

namespace {

struct StandIn {
  virtual ~StandIn() = default;
};

// Skill classes of the content that are not registered yet stand in by name, so
// the load does the same work as with the real classes.
void RegisterSkillClasses() {
  for (const auto& path : engine::Resources::ListFolder(Game::Cards::ConfigLoader::SkillConfigPath)) {
    auto asset = Quillmoor::LoadAssetFile("bench", path);
    if (!asset) continue;
    const bool isBuff = asset->json.value("IsBuff", false);
    const std::string name = std::string(isBuff ? "Game.Cards.Buff." : "Game.Cards.Skill.") +
                             asset->json.value("ScriptObject", std::string());
    if (!engine::ClassRegistry::Exists(name)) engine::ClassRegistry::Register<StandIn, StandIn>(name);
  }
}

void BM_LoadResources(benchmark::State& state) {
  RegisterSkillClasses();
  for (auto _ : state) {
    Game::Cards::ConfigLoader::Clear();
    Game::Cards::ConfigLoader::LoadResources();
    benchmark::DoNotOptimize(Game::Cards::ConfigLoader::CardConfigsDic->size());
  }
}
BENCHMARK(BM_LoadResources)->Unit(benchmark::kMillisecond);

}  // namespace
