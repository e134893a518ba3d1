// Cost of the run's own start-up work, in microseconds: generating the authored
// 15-row map, writing the run save, and resuming a run (the save read and the
// run rebuilt from it) with a 40-card deck and 15 items.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "cards/CardFactory.h"
#include "cards/config/ConfigLoader.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/World.h"
#include "game/GameBootstrap.h"
#include "run/RogueManager.h"
#include "run/save/SceneDataBridge.h"

namespace {

using Game::Rogue::RogueManager;

// One run in the middle of its first map, made once for every benchmark.
RogueManager* Run() {
  // The static initialiser runs on the first call only. The benchmarks share this one run, so each
  // starts from the state the one before it left.
  static RogueManager* rogue = [] {
    engine::App::Init(engine::AppConfig{});
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
    // Saves go to a directory of the bench's own under the system's temporary one, away from a
    // player's save.
    engine::Paths::SetPersistentDataPath(std::filesystem::temp_directory_path() / "thornvale-run-bench");
    game::GameBootstrap::RegisterAll();
    Game::Cards::ConfigLoader::LoadResources();
    // Both managers are assigned before the batch closes and before InitGameData starts the run.
    engine::World::BeginBatch();
    auto* manager = engine::GameObject::Create("RogueManager")->AddComponent<RogueManager>();
    manager->mapManager = engine::GameObject::Create("MapManager")->AddComponent<Game::Rogue::MapManager>();
    manager->saveManager = engine::GameObject::Create("SaveManager")->AddComponent<Game::Rogue::SaveManager>();
    engine::World::EndBatch();
    manager->InitGameData();
    auto* deck = manager->GetPlayerCardInventory();
    // Tops up whatever deck the run starts with: 10 cards at the start would mean 30 added. A
    // starting deck of 40 or more is left as it is.
    while (deck->CardList.size() < 40)
      deck->AddCard(Game::Cards::CardFactory::CreateCardData(Game::Cards::CardType::PeaShooter));
    for (int item = 0; item < 15; ++item) manager->player->AddItem(static_cast<Game::ITEM::ItemType>(item));
    return manager;
  }();
  return rogue;
}

void BM_GenerateAuthoredMap(benchmark::State& state) {
  RogueManager* rogue = Run();
  // Each pass takes the next seed, so the mean covers many different maps and not one layout
  // repeated.
  int seed = 1;
  for (auto _ : state) {
    rogue->mapManager->InitMap(seed++, rogue->currentMapConfig->_roomConfigs);
    benchmark::DoNotOptimize(rogue->mapManager->GetMap());
  }
  state.counters["rows"] = rogue->mapManager->GetMap()->MaxLayerCount();
}
BENCHMARK(BM_GenerateAuthoredMap)->Unit(benchmark::kMicrosecond);

void BM_SaveCurrent(benchmark::State& state) {
  RogueManager* rogue = Run();
  for (auto _ : state) benchmark::DoNotOptimize(rogue->SaveCurrent(Game::Scene::SceneType::OverWorld, nullptr));
  state.counters["deck"] = static_cast<double>(rogue->player->data.inventoryData.size());
}
BENCHMARK(BM_SaveCurrent)->Unit(benchmark::kMicrosecond);

void BM_ResumeRun(benchmark::State& state) {
  RogueManager* rogue = Run();
  // Written once before the timing, so there is a save of the current run to load even when this
  // benchmark is run alone.
  rogue->SaveCurrent(Game::Scene::SceneType::OverWorld, nullptr);
  for (auto _ : state) {
    // The save is handed over through this static and not as an argument, so it is loaded afresh
    // before each InitGameData; both steps are timed.
    Game::Rogue::SceneDataBridge::saveData = Game::Rogue::SaveManager::Load();
    rogue->InitGameData();
    benchmark::DoNotOptimize(rogue->player.get());
  }
  state.counters["items"] = static_cast<double>(rogue->player->data.itemData.size());
}
BENCHMARK(BM_ResumeRun)->Unit(benchmark::kMicrosecond);

}  // namespace
