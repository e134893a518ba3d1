// Cost of one merge probe: a played pea shooter tried against every occupied
// cell of a full 5x5 lawn of pea shooters in the "Main" battle, as the placement
// and board-merge usages do when a selection starts and on every hover. Each
// probe builds the merged card with what carries over and drops it. Reports
// microseconds of CPU per probe.
#include <benchmark/benchmark.h>

#include <ctime>

#include "battle/BattleManager.h"
#include "battle/IBattleRun.h"
#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "framework/Service.h"
#include "game/GameBootstrap.h"
#include "usages/merge/FormulaManager.h"

namespace {

namespace battle = Game::Scene::Battle;
using Game::Cards::CardType;
using Placement = Game::Events::GameEvent::OnCardDisplayPlacementType;

constexpr float kFrame = 1.0f / 60.0f;

// Process CPU time sums the time of all threads and leaves out waiting. 2 s and 500,000 ns come
// out as 2,000,500; only the difference of two readings is used.
double CpuMicros() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

// Takes the place of the run behind the battle and answers with nothing: no cards, no money, no
// save deleted. LeadOn is empty too, so a call to it does not take the bench out of the battle.
class StayingRun : public battle::IBattleRun {
 public:
  std::optional<battle::CardConfigList> GetRandomCardDatas(Game::Cards::CardAccess, int) override {
    return std::nullopt;
  }
  void AddMoney(int) override {}
  void DeleteSave() override {}
  void LeadOn(battle::BattleType, const battle::RewardGroups&) override {}
};

void BM_MergeProbeFullBoard(benchmark::State& state) {
  engine::App::Init(engine::AppConfig{});
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  game::GameBootstrap::RegisterAll();
  if (!game::GameBootstrap::Start("Main")) {
    state.SkipWithError("the game could not start");
    return;
  }
  StayingRun run;
  // The run is declared before this registration and so outlives it.
  Quillmoor::ScopedService<battle::IBattleRun> staying(&run);
  for (int i = 0; i < 400; ++i) engine::App::Step(kFrame);
  battle::GridManager* grid = battle::GridManager::Instance();
  if (!battle::BattleManager::Instance() || !grid) {
    state.SkipWithError("no battle in Main");
    return;
  }
  grid->CleanAllCards();
  engine::App::Step(kFrame);
  for (int row = 0; row < grid->Length(); ++row)
    for (int col = 0; col < grid->Width(); ++col)
      Game::Cards::CardFactory::CreateCardAtGrid(CardType::PeaShooter, row, col, false, Placement::Normal);
  for (int i = 0; i < 60; ++i) engine::App::Step(kFrame);

  std::vector<Game::Cards::Card*> board;
  for (auto* driver : grid->GetAllCardDrivers())
    if (driver && driver->GetCard()) board.push_back(driver->GetCard());
  auto played = Game::Cards::CardFactory::CreateCard(CardType::PeaShooter);
  const auto& formulas = Game::Cards::Usage::FormulaManager::GloabalFormulaManager();
  std::shared_ptr<Game::Cards::Card> probe;
  // The size test comes first, so front() is not reached on an empty board. One trial merge must
  // succeed, or the loop would time refusals instead of merges.
  if (board.size() != 25 || !played || !formulas.TryGetMergedCard(board.front(), played.get(), probe)) {
    state.SkipWithError("no full lawn of mergeable pea shooters");
    return;
  }

  double cpu = 0.0;
  long probes = 0;
  for (auto _ : state) {
    // The clock is read once around all 25 probes, which spreads its own cost over them.
    const double start = CpuMicros();
    for (auto* card : board) {
      // Declared inside the loop, so each merged card is let go before the next probe and letting
      // it go is part of the measured time.
      std::shared_ptr<Game::Cards::Card> merged;
      benchmark::DoNotOptimize(formulas.TryGetMergedCard(card, played.get(), merged));
    }
    cpu += CpuMicros() - start;
    probes += static_cast<long>(board.size());
  }
  state.counters["us_cpu_per_probe"] = benchmark::Counter(cpu / static_cast<double>(probes));
  engine::World::Reset();
}

}  // namespace

// With a fixed count the library does not repeat the whole function, set-up included, to find one;
// 200 passes over 25 cards make 5,000 probes.
BENCHMARK(BM_MergeProbeFullBoard)->Unit(benchmark::kMicrosecond)->Iterations(200);
