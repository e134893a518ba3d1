// A whole battle played headless through the "Main" scene over the content set
// in fixtures/battle_game: two shooters placed with mouse clicks, turns ended
// with Space until the battle is won. Listeners recording the board on the
// turn events, at priorities around the battle's own, check that the battle's
// listeners ran in their fixed order in every turn.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "battle/BattleManager.h"
#include "battle/CardClickReceiver.h"
#include "battle/HandManager.h"
#include "battle/RecordingRun.h"
#include "battle/SunManager.h"
#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "battle/states/StateBattle.h"
#include "battle/states/StateDefault.h"
#include "battle/states/StateDisplay.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/config/CardPoolMgr.h"
#include "cards/state/GameBattleState.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Service.h"
#include "framework/cmd/CmdSequenceManager.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/event/EventMgrCoroutine.h"
#include "framework/input/MyInput.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "run/RogueManager.h"
#include "support/EngineFixture.h"

namespace {

namespace battle = Game::Scene::Battle;
using BattleStart = EventDefine_Game::OnBattleStartCoroutine;
using BattleEnd = EventDefine_Game::OnBattleEndCoroutine;
using Game::Cards::CardDriver;
using Quillmoor::Event::EventMgrCoroutine;
using engine::Input;

// What the board looked like when one recording listener ran.
struct Seen {
  int hand = 0;
  int sun = 0;
  int turn = 0;
  int enemies = 0;
  int todoRan = 0;
  int marks = 0;
  int ranges = 0;
};

class ScriptedBattle : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    previousRoot_ = engine::Paths::AssetRoot();
    engine::Paths::SetAssetRoot(THORNVALE_TEST_FIXTURES "/battle_game");
    Game::Cards::CardPoolMgr::Clear();
    game::GameBootstrap::RegisterAll();
  }
  void TearDown() override {
    runService_.reset();
    engine::Paths::SetAssetRoot(previousRoot_);
    EngineTest::TearDown();
  }

  // The state machine back in the overview with nothing left on the global sequence.
  bool StepUntilPlayersTurn(float limit) {
    auto sequence = Quillmoor::Cmd::CmdSequenceManager::GlobalSequence();
    const double until = engine::Time::time + limit;
    auto busy = [&] {
      return sequence->QueuedCount() + sequence->ExecutingCount() > 0 ||
             !dynamic_cast<battle::StateDefault*>(manager->GetFSM().GetCurrentState());
    };
    do Step();
    while (busy() && engine::Time::time < until);
    return !busy();
  }
  int Enemies() const {
    int count = 0;
    for (const auto& cell : battle::GridManager::Instance()->grids)
      if (CardDriver* driver = cell ? cell->GetCardDriver() : nullptr)
        if (driver->GetCard()->cardData->IsEnemy && !driver->IsDead()) ++count;
    return count;
  }
  // Cells showing the placement outline.
  static int Marks() {
    int count = 0;
    for (const auto& cell : battle::GridManager::Instance()->grids)
      if (cell && cell->outline && cell->outline->gameObject()->activeSelf()) ++count;
    return count;
  }
  // Cells showing a card's attack range.
  static int Ranges() {
    int count = 0;
    for (const auto& cell : battle::GridManager::Instance()->grids)
      if (cell && cell->attackRange && cell->attackRange->activeSelf()) ++count;
    return count;
  }
  Seen Look() const {
    return {battle::HandManager::Instance()->GetCurrentCardCount(), manager->GetSunCount(),
            battle::GameBattleState::CurrentBattleTurnCount, Enemies(), todoRan, Marks(), Ranges()};
  }
  // A recorder on the event at `priority`, registered now (after the battle's set-up).
  template <class Message>
  void Record(std::vector<Seen>& into, int priority) {
    EventMgrCoroutine::AddListener<Message>(
        [this, &into](Message*) -> engine::Routine {
          into.push_back(Look());
          co_return;
        },
        priority);
  }

  battle::BattleManager* manager = nullptr;
  // "Main" with the run's side of the win recorded instead of taken; the reward
  // cards still come from the run's picker.
  bool StartMain() {
    game::BattleSceneBuilder::SetBattleName("tutorial");
    if (!game::GameBootstrap::Start("Main")) return false;
    run_.randomCards = [](Game::Cards::CardAccess access, int count) -> std::optional<battle::CardConfigList> {
      auto* rogue = Game::Rogue::RogueManager::Instance();
      return rogue ? rogue->GetRandomCardDatas(access, count) : std::nullopt;
    };
    runService_.emplace(&run_);
    return true;
  }
  battletests::RecordingRun run_;
  std::optional<Quillmoor::ScopedService<battle::IBattleRun>> runService_;
  std::vector<int>& money = run_.money;
  std::vector<battle::BattleType>& ledOn = run_.ledOn;
  battle::RewardGroups& rewards = run_.rewards;
  int todoRan = 0;
  std::vector<Seen> todoSeen;

 private:
  std::filesystem::path previousRoot_;
};

TEST_F(ScriptedBattle, TwoShootersHoldTheLawnAndEveryTurnListenerRunsInItsPlace) {
  ASSERT_TRUE(StartMain());
  StepSeconds(3.0f);
  manager = battle::BattleManager::Instance();
  auto* hand = battle::HandManager::Instance();
  ASSERT_TRUE(manager && hand);
  ASSERT_EQ(hand->GetCurrentCardCount(), 2) << "the opening hand";
  ASSERT_EQ(manager->GetSunCount(), 2);

  // Start: before the discard (100), between it and the sun clearing (0), after all.
  std::vector<Seen> startBefore, startBetween, startAfter;
  Record<BattleStart>(startBefore, 101);
  Record<BattleStart>(startBetween, 50);
  Record<BattleStart>(startAfter, -100);
  // End: before every listener of priority 0, after them (same priority, later
  // registration), and after the draw (-1).
  std::vector<Seen> endBefore, endAfterZero, endAfterDraw;
  Record<BattleEnd>(endBefore, 1);
  Record<BattleEnd>(endAfterZero, 0);
  Record<BattleEnd>(endAfterDraw, -100);

  for (int col : {1, 3}) {
    SCOPED_TRACE(col);
    CardDriver* card = hand->GetCardDrivers().front();
    ClickAt(card->transform().position());
    StepSeconds(0.6f);
    auto* display = dynamic_cast<battle::StateDisplay*>(manager->GetFSM().GetCurrentState());
    ASSERT_TRUE(display);
    ASSERT_EQ(display->target.Get(), card);
    battle::CardGrid* cell = battle::GridManager::Instance()->GetGrid(0, col);
    ClickAt(cell->transform().position());
    StepSeconds(0.8f);
    ASSERT_EQ(cell->GetCardDriver(), card);
    // Back to the overview for the next pick.
    Input::PressMouseButton(1);
    Step();
    Input::ReleaseMouseButton(1);
    StepSeconds(0.5f);
  }
  EXPECT_EQ(manager->GetSunCount(), 0);
  EXPECT_EQ(hand->GetCurrentCardCount(), 0);
  // Pointing at a placed shooter shows the cells it reaches.
  ASSERT_TRUE(dynamic_cast<battle::StateDefault*>(manager->GetFSM().GetCurrentState()));
  Input::MoveMouse(glm::vec2(engine::Camera::main()->WorldToScreenPoint(
      battle::GridManager::Instance()->GetGrid(0, 1)->GetCardDriver()->transform().position())));
  StepFrames(3);
  EXPECT_GT(Ranges(), 0);

  int turns = 0;
  while (ledOn.empty() && turns < 6) {
    // The next-turn list, filled during the player's turn, runs at this turn's end.
    manager->TodoInTheNextTurnOfStart.push_back([this] {
      ++todoRan;
      todoSeen.push_back(Look());
    });
    if (turns == 1) {
      // The turn ends with the drawn card picked and its cells marked.
      ASSERT_EQ(hand->GetCurrentCardCount(), 1);
      ClickAt(hand->GetCardDrivers().front()->transform().position());
      StepSeconds(0.6f);
      ASSERT_TRUE(dynamic_cast<battle::StateDisplay*>(manager->GetFSM().GetCurrentState()));
      ASSERT_GT(Marks(), 0);
    }
    Input::TapKey(engine::KeyCode::Space);
    Step();
    ASSERT_TRUE(dynamic_cast<battle::StateBattle*>(manager->GetFSM().GetCurrentState()));
    ASSERT_TRUE(StepUntilPlayersTurn(60.0f)) << "turn " << turns;
    ++turns;
  }

  // The outcome: the wave came and went, the battle is won and paid once.
  ASSERT_EQ(ledOn, (std::vector<battle::BattleType>{battle::BattleType::Normal}));
  EXPECT_EQ(turns, 3) << "the zombie enters after the first phase, the win follows the last wave";
  ASSERT_EQ(money.size(), 1u);
  EXPECT_GE(money[0], 15);
  EXPECT_LE(money[0], 24);
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].size(), 2u);
  EXPECT_EQ(rewards[1].size(), 2u);
  EXPECT_TRUE(battle::GameBattleState::IsGameEnd);

  ASSERT_EQ(startBefore.size(), 3u);
  ASSERT_EQ(endAfterDraw.size(), 3u);
  ASSERT_EQ(todoSeen.size(), 3u);
  for (int t = 0; t < turns; ++t) {
    SCOPED_TRACE("turn " + std::to_string(t));
    const bool last = t == turns - 1;
    // Turn start: the hand goes first (100), the sun is cleared after it (0).
    EXPECT_EQ(startBetween[t].hand, 0);
    EXPECT_EQ(startBetween[t].sun, startBefore[t].sun);
    EXPECT_EQ(startAfter[t].sun, 0);
    // Turn end, all at 0 in this order: the wave enters, the sun comes, the next-turn
    // list runs, the win test counts the turn; the draw (-1) comes last.
    EXPECT_EQ(endBefore[t].turn, t);
    EXPECT_EQ(todoSeen[t].enemies, t == 0 ? 1 : endBefore[t].enemies) << "the wave is already in";
    EXPECT_EQ(todoSeen[t].sun, endBefore[t].sun + 1) << "after the sun income";
    EXPECT_EQ(todoSeen[t].turn, t) << "before the win test";
    EXPECT_EQ(endAfterZero[t].turn, t + 1);
    EXPECT_EQ(endAfterZero[t].todoRan, t + 1);
    EXPECT_EQ(endAfterZero[t].hand, endBefore[t].hand) << "no draw yet";
    EXPECT_EQ(endAfterDraw[t].hand, endBefore[t].hand + (last ? 0 : 1)) << "no draw after the win";
  }
  EXPECT_EQ(endBefore[0].enemies, 0);
  // The card picked at the second turn's end went back, its marks cleared.
  EXPECT_EQ(startBefore[1].hand, 1);
  for (int t = 0; t < turns; ++t) {
    EXPECT_EQ(startBefore[t].marks, 0) << "turn " << t;
    EXPECT_EQ(startBefore[t].ranges, 0) << "turn " << t;
  }
}

// A hovered hand card slides out 1.2 times its offset in the overview and once
// in the close-up, and back when the pointer leaves.
TEST_F(ScriptedBattle, AHoveredHandCardSlidesOutFurtherInTheOverview) {
  ASSERT_TRUE(StartMain());
  StepSeconds(3.0f);
  manager = battle::BattleManager::Instance();
  auto* hand = battle::HandManager::Instance();
  ASSERT_TRUE(manager && hand && hand->GetCurrentCardCount() > 0);
  // The last card lies on top of its neighbours in the fan and in the close-up's
  // rows, so the pointer over its middle finds it in both.
  CardDriver* card = hand->GetCardDrivers().back();
  auto* receiver = card->GetComponent<battle::CardClickReceiver>();
  ASSERT_TRUE(receiver);
  auto hoverAndRead = [&] {
    Input::MoveMouse(glm::vec2(2.0f, 2.0f));
    StepSeconds(0.5f);
    EXPECT_NEAR(glm::length(card->ViewTransform()->localPosition()), 0.0f, 1e-3f) << "back when left";
    Input::MoveMouse(glm::vec2(engine::Camera::main()->WorldToScreenPoint(card->transform().position())));
    StepSeconds(0.5f);
    return card->ViewTransform()->localPosition();
  };
  const glm::vec3 overview = hoverAndRead();
  EXPECT_NEAR(glm::length(overview - receiver->PointerEnterLocalMoveDir * 1.2f), 0.0f, 1e-3f);
  Input::TapKey(engine::KeyCode::W);
  StepSeconds(0.6f);
  ASSERT_TRUE(dynamic_cast<battle::StateDisplay*>(manager->GetFSM().GetCurrentState()));
  const glm::vec3 closeUp = hoverAndRead();
  EXPECT_NEAR(glm::length(closeUp - receiver->PointerEnterLocalMoveDir), 0.0f, 1e-3f);
}

TEST_F(ScriptedBattle, TheTurnEndDrawIsSeenThroughTheHandsCameraPair) {
  ASSERT_TRUE(StartMain());
  StepSeconds(3.0f);
  manager = battle::BattleManager::Instance();
  auto* hand = battle::HandManager::Instance();
  ASSERT_TRUE(manager && hand);
  ASSERT_TRUE(hand->handCameras) << "the battle scene gives the hand its close view";
  engine::VirtualCamera* live = hand->handCameras->mainCamera.Get();
  ASSERT_TRUE(live);
  ASSERT_EQ(live->priority, 0);

  Input::TapKey(engine::KeyCode::Space);
  bool raised = false;
  const double until = engine::Time::time + 60.0;
  while (!raised && engine::Time::time < until) {
    Step();
    raised = live->priority == 200;
  }
  EXPECT_TRUE(raised) << "the draw at the phase's end looks at the hand";
  ASSERT_TRUE(StepUntilPlayersTurn(60.0f));
  EXPECT_EQ(live->priority, 0) << "and looks away once it has drawn";
}

}  // namespace
