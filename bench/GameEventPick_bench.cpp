// Cost of choosing a random event at an event node: thirty events, each with a
// condition on the context, over a run with a twenty-card deck, so every
// request builds thirty contexts (the deck's class counts included), tests
// thirty conditions and builds one record. Reported in microseconds per request.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "battle/CardInventory.h"
#include "cards/CardClassRegistration.h"
#include "cards/CardFactory.h"
#include "cards/config/ConfigLoader.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/World.h"
#include "events/gameevent/GameEventMgr.h"
#include "events/gameevent/IEventRun.h"
#include "framework/Service.h"
#include "skills/SkillsSubsystem.h"
#include "support/EngineReset.h"
#include "usages/UsagesSubsystem.h"

namespace {

using namespace Game::GameEvent;
using Game::Cards::CardType;

// A run whose figures never move: the setters and CostMoney do nothing, so a request cannot change
// what the next one reads, and each iteration does the same work.
class BenchRun : public IEventRun {
 public:
  Game::Scene::Battle::CardInventory inventory;
  bool HasPlayer() const override { return true; }
  int Money() const override { return 120; }
  void CostMoney(int) override {}
  void SetMoney(int) override {}
  void GainMoney(int) override {}
  int Health() const override { return 30; }
  void SetHealth(int) override {}
  int MaxHealth() const override { return 40; }
  int BaseMaxHealth() const override { return 40; }
  void SetBaseMaxHealth(int) override {}
  Game::Scene::Battle::CardInventory* Inventory() override { return &inventory; }
  // Points at the same list that Inventory() exposes, so the saved deck and the live deck cannot
  // differ here. The pointer is good only while this run lives.
  const Game::Scene::Battle::CardInventory::Records* SavedDeck() const override { return &inventory.CardList; }
  bool AddItem(Game::ITEM::ItemType) override { return false; }
};

// Counts the events shown through Display and draws nothing; a DisplaySimple call leaves the count
// as it is.
class CountingPanel : public IGameEventPanel {
 public:
  int shown = 0;
  void Display(const LuaGameEventData&) override { ++shown; }
  void ClosePanel() override {}
  void DisplaySimple(const std::string&, const std::string&, const std::string&, const std::string&,
                     std::function<void()>) override {}
};

// Writes a Lua table of thirty events that differ in id, title and money threshold. Event i asks
// for at least i money, so the strictest asks for 30, well under the 120 that BenchRun reports.
std::string ThirtyEvents() {
  std::string text = "GameEvents = { events = {\n";
  for (int i = 1; i <= 30; ++i) {
    text += "  { id = \"e" + std::to_string(i) + "\", title = \"Event " + std::to_string(i) +
            "\", description = \"text\", image = \"Image/E\",\n"
            "    condition = function(ctx) return ctx.money >= " + std::to_string(i) +
            " and ctx.hp > 0 and ctx.skillCanAddLoyaltyCount >= 0 end,\n"
            "    options = { { id = \"opt_a\", text = \"A\", close_panel = true,"
            " enable_if = function(ctx) return ctx.cardCount > 1 end },"
            " { id = \"opt_b\", text = \"B\" } } },\n";
  }
  return text + "} }\n";
}

void BM_ChooseAmongThirtyEvents(benchmark::State& state) {
  // The library may call this function several times while it settles on an iteration count, so
  // the setup starts from reset statics and the end leaves them reset again.
  testsupport::ResetStatics();
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  Game::Cards::RegisterCardClasses();
  Game::Cards::Skill::RegisterSubsystem();
  Game::Cards::Usage::RegisterSubsystem();
  // The skill and card configurations are read from the real assets first; only then does the root
  // move to the temporary folder, which holds nothing but the Lua file.
  engine::Paths::SetAssetRoot(THORNVALE_SOURCE_ASSETS);
  Game::Cards::ConfigLoader::LoadSkillConfig();
  Game::Cards::ConfigLoader::LoadCardConfig();

  const auto root = std::filesystem::temp_directory_path() / "thornvale_event_bench";
  std::filesystem::create_directories(root / "Lua");
  // The unnamed stream closes at the end of this statement, so the text is on disk before anything
  // reads it.
  std::ofstream(root / "Lua" / "Bench.lua") << ThirtyEvents();
  engine::Paths::SetAssetRoot(root);

  BenchRun run;
  const CardType deck[] = {CardType::PeaShooter, CardType::Sunflower, CardType::Repeater, CardType::BloodForBlood,
                           CardType::SunSlash};
  // Twenty cards over five types: i % 5 gives four copies of each.
  for (int i = 0; i < 20; ++i) run.inventory.CardList.push_back(Game::Cards::CardFactory::CreateCardData(deck[i % 5]));
  // Declared after run, so the registration ends before the run it points to is destroyed.
  Quillmoor::ScopedService<IEventRun> asRun(&run);
  CountingPanel panel;

  engine::World::BeginBatch();
  auto* manager = engine::GameObject::Create("GameEventMgr")->AddComponent<GameEventMgr>();
  engine::World::EndBatch();
  manager->panel = &panel;
  manager->luaConfigResourcePath = "Lua/Bench";

  for (auto _ : state) benchmark::DoNotOptimize(manager->TryDisplayRandomEventFromLua(1));
  // A total over the iterations of this call, not an average.
  state.counters["shown"] = static_cast<double>(panel.shown);
  // The manager goes while the panel it points to is still alive.
  engine::DestroyImmediate(manager->gameObject());
  std::filesystem::remove_all(root);
  testsupport::ResetStatics();
}

BENCHMARK(BM_ChooseAmongThirtyEvents)->Unit(benchmark::kMicrosecond);

}  // namespace
