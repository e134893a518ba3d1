// Cost of one action phase on a full 5x5 lawn in the "Main" battle, headless on
// the null backends: three rows of shooters against two rows of zombies, every
// card acting with its real skills. Frames are stepped at a quarter second so
// the animations pass quickly and the count measures the game logic, not the
// waits. The board is refilled untimed before each phase. Reports microseconds
// of CPU per phase.
#include <benchmark/benchmark.h>

#include <ctime>

#include "battle/BattleManager.h"
#include "battle/IBattleRun.h"
#include "battle/grid/GridManager.h"
#include "battle/states/StateDefault.h"
#include "cards/CardFactory.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "framework/Service.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "run/RogueManager.h"

namespace {

namespace battle = Game::Scene::Battle;
using Game::Cards::CardType;
using Placement = Game::Events::GameEvent::OnCardDisplayPlacementType;

constexpr float kLargeFrame = 0.25f;

double CpuMicros() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

int CardsOnBoard(battle::GridManager* grid) {
  int count = 0;
  for (const auto& cell : grid->grids)
    if (cell && cell->GetCardDriver()) ++count;
  return count;
}

bool Busy(battle::BattleManager* manager) {
  auto sequence = Quillmoor::Cmd::CmdSequenceManager::GlobalSequence();
  return (sequence && sequence->QueuedCount() + sequence->ExecutingCount() > 0) ||
         !dynamic_cast<battle::StateDefault*>(manager->GetFSM().GetCurrentState());
}

void StepUntilIdle(battle::BattleManager* manager) {
  for (int i = 0; i < 2000; ++i) {
    engine::App::Step(kLargeFrame);
    if (!Busy(manager)) return;
  }
}

void FillBoard(battle::GridManager* grid) {
  grid->CleanAllCards();
  engine::App::Step(kLargeFrame);
  for (int row = 0; row < grid->Length(); ++row)
    for (int col = 0; col < grid->Width(); ++col) {
      const bool enemy = row >= 3;
      Game::Cards::CardFactory::CreateCardAtGrid(enemy ? CardType::NormalZombie : CardType::PeaShooter, row, col,
                                                 enemy, Placement::Normal);
    }
  for (int i = 0; i < 8; ++i) engine::App::Step(kLargeFrame);
}

// The run's manager, except that a win would load a new battle mid-measure.
class StayingRun : public battle::IBattleRun {
 public:
  std::optional<battle::CardConfigList> GetRandomCardDatas(Game::Cards::CardAccess access, int count) override {
    auto* rogue = Game::Rogue::RogueManager::Instance();
    return rogue ? rogue->GetRandomCardDatas(access, count) : std::nullopt;
  }
  void AddMoney(int value) override {
    if (auto* rogue = Game::Rogue::RogueManager::Instance()) rogue->AddMoney(value);
  }
  void DeleteSave() override {}
  void LeadOn(battle::BattleType, const battle::RewardGroups&) override {}
};

void BM_ActionPhaseFullBoard(benchmark::State& state) {
  engine::App::Init(engine::AppConfig{});
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  game::GameBootstrap::RegisterAll();
  game::BattleSceneBuilder::SetBattleName("tutorial");
  if (!game::GameBootstrap::Start("Main")) {
    state.SkipWithError("the game could not start");
    return;
  }
  StayingRun run;
  Quillmoor::ScopedService<battle::IBattleRun> staying(&run);
  for (int i = 0; i < 20; ++i) engine::App::Step(kLargeFrame);
  battle::BattleManager* manager = battle::BattleManager::Instance();
  battle::GridManager* grid = battle::GridManager::Instance();
  if (!manager || !grid) {
    state.SkipWithError("no battle in Main");
    return;
  }

  double cpu = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    StepUntilIdle(manager);
    FillBoard(grid);
    if (auto* rogue = Game::Rogue::RogueManager::Instance(); rogue && rogue->player)
      rogue->player->data.SetHealth(rogue->player->data.MaxHealth());
    if (CardsOnBoard(grid) != grid->Width() * grid->Length()) {
      state.SkipWithError("the board could not be filled");
      break;
    }
    state.ResumeTiming();
    const double start = CpuMicros();
    manager->EndMyTurnForce();
    StepUntilIdle(manager);
    cpu += CpuMicros() - start;
  }
  state.counters["us_cpu_per_phase"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
  engine::World::Reset();
}

}  // namespace

BENCHMARK(BM_ActionPhaseFullBoard)->Unit(benchmark::kMicrosecond)->Iterations(30);
