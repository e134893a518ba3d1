// Cost of one frame while a skill card aimed at one card is held over a full
// 5x5 lawn in the "Main" battle, headless on the null backends: the display
// state's own step, the usage's per-frame update and the hover over a new cell
// every frame (its enter and exit recolouring the outlines). Reports
// microseconds of CPU per frame.
#include <benchmark/benchmark.h>

#include <ctime>

#include "battle/BattleManager.h"
#include "battle/CardClickReceiver.h"
#include "battle/HandManager.h"
#include "battle/IBattleRun.h"
#include "battle/grid/GridManager.h"
#include "battle/states/StateDisplay.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "engine/App.h"
#include "engine/ClassRegistry.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "framework/Service.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "usages/UsageClassRegistration.h"
#include "usages/bases/UBase_HandleOneCard.h"

namespace {

namespace battle = Game::Scene::Battle;
using Game::Cards::CardType;
using Placement = Game::Events::GameEvent::OnCardDisplayPlacementType;

constexpr float kFrame = 1.0f / 60.0f;

// Counts CPU time of the whole process, all threads together, in microseconds. 1 s and 250,000 ns
// give 1,000,250.
double CpuMicros() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

// Aims at every friendly card; never played here.
class U_BenchOneCard : public Game::Cards::Usage::UBase_HandleOneCard {
 public:
  // Accepts the pea shooters and refuses the zombies, so the moving pointer crosses both targets
  // and cards that are none.
  bool IsTargetType(Game::Cards::Card* target) override { return !target->cardData->IsEnemy; }
  // The co_return makes this a coroutine that finishes as soon as it runs.
  engine::Routine HandleExecute() override { co_return; }
};

// Keeps the battle in place during the bench: what it asks of the run is answered with no cards,
// and requests for money, deleting the save or leading on do nothing.
class StayingRun : public battle::IBattleRun {
 public:
  std::optional<battle::CardConfigList> GetRandomCardDatas(Game::Cards::CardAccess, int) override {
    return std::nullopt;
  }
  void AddMoney(int) override {}
  void DeleteSave() override {}
  void LeadOn(battle::BattleType, const battle::RewardGroups&) override {}
};

void BM_OneCardUsageHoverFullBoard(benchmark::State& state) {
  engine::App::Init(engine::AppConfig{});
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  game::GameBootstrap::RegisterAll();
  // The battle is named before Start, which brings up the scene that uses it.
  game::BattleSceneBuilder::SetBattleName("tutorial");
  if (!game::GameBootstrap::Start("Main")) {
    state.SkipWithError("the game could not start");
    return;
  }
  StayingRun run;
  Quillmoor::ScopedService<battle::IBattleRun> staying(&run);
  for (int i = 0; i < 400; ++i) engine::App::Step(kFrame);
  battle::BattleManager* manager = battle::BattleManager::Instance();
  battle::GridManager* grid = battle::GridManager::Instance();
  battle::HandManager* hand = battle::HandManager::Instance();
  if (!manager || !grid || !hand || !engine::Camera::main()) {
    state.SkipWithError("no battle in Main");
    return;
  }
  grid->CleanAllCards();
  engine::App::Step(kFrame);
  for (int row = 0; row < grid->Length(); ++row)
    for (int col = 0; col < grid->Width(); ++col) {
      // On the 5x5 lawn rows 0 to 2 get 15 friendly pea shooters and rows 3 and 4 get 10 zombies.
      const bool enemy = row >= 3;
      Game::Cards::CardFactory::CreateCardAtGrid(enemy ? CardType::NormalZombie : CardType::PeaShooter, row, col,
                                                 enemy, Placement::Normal);
    }
  for (int i = 0; i < 60; ++i) engine::App::Step(kFrame);

  // One hand card played by the bench usage: the class stands in for the
  // placement usage only while that card is made.
  engine::ClassRegistry::Register<U_BenchOneCard, Game::Cards::Usage::CardUsage>(
      "Game.Cards.Usage.Usage_Display", Game::Cards::Usage::CardUsage::ClassFullName);
  // Has to stay between the two registrations: the card made here gets the bench usage, and the
  // call after it puts the game's own classes back for later cards.
  manager->JoinCardInHand(CardType::PeaShooter);
  Game::Cards::Usage::RegisterUsageClasses();
  for (int i = 0; i < 30; ++i) engine::App::Step(kFrame);
  const auto cards = hand->GetCardDrivers();
  Game::Cards::CardDriver* aimed = cards.empty() ? nullptr : cards.back();
  auto* receiver = aimed ? aimed->GetComponent<battle::CardClickReceiver>() : nullptr;
  // Confirms that the last card in the hand is the one made above, since the hand may hold others
  // that play through the game's own usage.
  if (!receiver || !dynamic_cast<U_BenchOneCard*>(aimed->GetCard()->Usage())) {
    state.SkipWithError("no hand card with the bench usage");
    return;
  }
  // Sun is added before the click, so that selecting the card does not hang on what the battle has
  // given so far.
  manager->AddSunCount(100);
  receiver->OnLeftClick();
  for (int i = 0; i < 30; ++i) engine::App::Step(kFrame);
  if (!manager->GetFSM().GetCurrentState() ||
      dynamic_cast<battle::StateDisplay*>(manager->GetFSM().GetCurrentState())->target.Get() != aimed) {
    state.SkipWithError("the card was not selected");
    return;
  }

  // Projected once, ahead of the timing, so the loop does not pay for it. This relies on the
  // camera and the cells keeping their places while the frames are stepped.
  std::vector<glm::vec2> points;
  for (const auto& cell : grid->grids)
    points.push_back(glm::vec2(engine::Camera::main()->WorldToScreenPoint(cell->transform().position())));
  size_t next = 0;
  double cpu = 0.0;
  for (auto _ : state) {
    // The pointer moves before the clock is read, so only the frame that reacts to it is timed.
    // After the last of 25 cells the index wraps from 24 to 0.
    engine::Input::MoveMouse(points[next]);
    next = (next + 1) % points.size();
    const double start = CpuMicros();
    engine::App::Step(kFrame);
    cpu += CpuMicros() - start;
  }
  // The library divides the sum by the iterations: 500,000 microseconds over 2,000 frames show as
  // 250.
  state.counters["us_cpu_per_frame"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
  engine::World::Reset();
}

}  // namespace

// The fixed count keeps the library from repeating the long set-up to find one; 2,000 frames over
// 25 cells visit each cell 80 times.
BENCHMARK(BM_OneCardUsageHoverFullBoard)->Unit(benchmark::kMicrosecond)->Iterations(2000);
