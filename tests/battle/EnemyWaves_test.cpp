/*
 * Checks how enemy waves queue up, enter the grid and decide when a battle is won. Waves are
 * stored as one queue per column; RefreshNextList takes the heads of the queues as the next wave
 * and previews them, and the battle-end event then brings that wave in on row 4. The progress
 * manager counts turns and declares the win, for which it also needs to know whether the generator
 * still holds a card. Tests that call the generator directly must enqueue, refresh and raise the
 * event in that order.
 */
#include "battle/EnemyGenerator.h"

#include "battle/BattleTestSupport.h"
#include "battle/GameProgressManager.h"
#include "battle/grid/CardGrid.h"
#include "engine/camera/VirtualCamera.h"
#include "support/LogCapture.h"

namespace battletests {
namespace {

using Config = battle::BattleConfig;
using Msg = Game::Events::GameEvent::GameEventMessage;
using Placement = Game::Events::GameEvent::OnCardDisplayPlacementType;
using Quillmoor::Event::EventMgrCoroutine;

// Keeps a copy of each preview, so a test can tell an updated preview from a cleared one.
class RecordingIndicator : public battle::INextTurnEnemyIndicator {
 public:
  std::vector<std::vector<std::pair<int, CardPtr>>> shown;
  int clears = 0;
  void SetNextTurnEnemyCards(const std::vector<std::pair<int, CardPtr>>& datas) override { shown.push_back(datas); }
  void Clear() override { ++clears; }
};

class WaveTest : public BattleEconomyTest {
 protected:
  void SetUp() override {
    BattleEconomyTest::SetUp();
    BuildGrid(5, 3);
    indicatorService_.emplace(&indicator);
    engine::World::BeginBatch();
    generator = engine::GameObject::Create("EnemyGenerator")->AddComponent<battle::EnemyGenerator>();
    generator->cardDisplayCamera = engine::GameObject::Create("EntryCam")->AddComponent<engine::VirtualCamera>();
    generator->cardDisplayCamera->priority = 0;
    engine::World::EndBatch();
    // The listener finishes without suspending, so it counts wins without adding time to the
    // event.
    EventMgrCoroutine::AddListener<EventDefine_GameWin>([this](EventDefine_GameWin*) -> engine::Routine {
      ++winEvents;
      co_return;
    });
  }
  void TearDown() override {
    progress.reset();
    BattleEconomyTest::TearDown();
  }
  using EventDefine_GameWin = EventDefine_Game::OnGameWinCoroutine;

  static Config::Turn Wave(std::vector<Config::CardSet> sets) { return Config::Turn{std::move(sets)}; }
  // The keeper, with its turn listeners where the battle manager puts them.
  void StartProgress(std::shared_ptr<Config> config) {
    progress = std::make_unique<battle::GameProgressManager>(std::move(config));
    // The listener is bound to the raw pointer, so the manager has to stay alive for as long as
    // battle ends are raised.
    EventMgrCoroutine::AddListener<EventDefine_Game::OnBattleEndCoroutine>(
        Quillmoor::Bind<&battle::GameProgressManager::OnBattleEnd>(progress.get()), 0);
  }
  void EndActionPhase() {
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleEndCoroutine>()));
    StepUntilSequenceIdle();
  }
  // Null means either that the grid has no such cell or that the cell is empty.
  CardDriver* At(int row, int col) const {
    battle::CardGrid* cell = grid->GetGrid(row, col);
    return cell ? cell->GetCardDriver() : nullptr;
  }
  // Needs a non-null driver. The damage is far above what the cards used here survive, and the two
  // seconds let the death finish, after which the cell reads as empty.
  void Kill(CardDriver* driver) {
    driver->Hurt(1000);
    StepSeconds(2.0f);
  }

  RecordingIndicator indicator;
  // Declared after the indicator so that it is destroyed first and the service never points at a
  // dead object. Being optional, it can also be withdrawn in the middle of a test.
  std::optional<Quillmoor::ScopedService<battle::INextTurnEnemyIndicator>> indicatorService_;
  battle::EnemyGenerator* generator = nullptr;
  std::unique_ptr<battle::GameProgressManager> progress;
  int winEvents = 0;
};

TEST_F(WaveTest, AWaveKeepsTheFirstEntryOfAColumnAndLengthensEveryColumn) {
  // Columns run from 0 to 2, so entries 3 and -1 are dropped, and the second entry for column 0
  // loses to the first. Column 1 gets a null placeholder, which keeps all queues at the same
  // length.
  generator->EnqueueData({{0, CardType::NormalZombie}, {0, CardType::Boss1}, {2, CardType::NormalZombie},
                          {3, CardType::Boss1}, {-1, CardType::Boss1}});
  // A null wave still adds one empty place per column: three queues of one become three queues of
  // two.
  generator->EnqueueData(nullptr);
  ASSERT_EQ(generator->cardBuffer.size(), 3u);
  for (auto& [col, queue] : generator->cardBuffer) EXPECT_EQ(queue.size(), 2u) << col;
  ASSERT_NE(generator->cardBuffer[0].front(), nullptr);
  EXPECT_EQ(generator->cardBuffer[0].front()->cardData->CardType, CardType::NormalZombie);
  EXPECT_TRUE(generator->cardBuffer[0].front()->cardData->IsEnemy);
  EXPECT_EQ(generator->cardBuffer[1].front(), nullptr);
  EXPECT_TRUE(generator->HasBufferCard());

  generator->RefreshNextList();
  ASSERT_EQ(indicator.shown.size(), 1u);
  EXPECT_EQ(indicator.shown[0].size(), 3u) << "one entry per column, gaps included";
  // The second refresh takes the three empty places left by the null wave, so nothing is shown and
  // no card remains.
  generator->RefreshNextList();
  EXPECT_EQ(indicator.clears, 1) << "an empty wave clears the preview";
  EXPECT_FALSE(generator->HasBufferCard());
}

TEST_F(WaveTest, AWaveEntersOneCardAfterAnotherWithInputHeldAndTheCameraOnTheEntryRow) {
  generator->EnqueueData({{0, CardType::NormalZombie}, {2, CardType::NormalZombie}});
  generator->RefreshNextList();
  const double start = engine::Time::time;
  auto entering = Raise<EventDefine_Game::OnBattleEndCoroutine>();
  // Read before any step: the event runs up to its first wait inside Raise, so camera and input
  // are already switched.
  EXPECT_EQ(generator->cardDisplayCamera->priority, 200);
  EXPECT_EQ(MyInput::CurrentHandleName, "DisplayEnemy");
  engine::Input::PressKey(engine::KeyCode::Space);
  Step();
  // The key really is down in this frame, so only the input handle can be hiding it.
  EXPECT_FALSE(MyInput::GetKeyDown(engine::KeyCode::Space, "")) << "the end-turn key is dead meanwhile";
  engine::Input::ReleaseKey(engine::KeyCode::Space);
  ASSERT_TRUE(StepUntilDone(entering));
  // 0.2 s, then per card one frame and 0.3 s, then 0.6 s.
  EXPECT_NEAR(engine::Time::time - start, 0.2 + 2 * (kFrame + 0.3) + 0.6, 2.5 * kFrame);
  EXPECT_EQ(generator->cardDisplayCamera->priority, 0);
  EXPECT_TRUE(MyInput::IsEnabled());
  ASSERT_NE(At(4, 0), nullptr);
  ASSERT_NE(At(4, 2), nullptr);
  EXPECT_EQ(At(4, 1), nullptr);
}

TEST_F(WaveTest, AnEmptyWaveStillTakesItsWaitsAndNoWaveAtAllNone) {
  // Nothing was refreshed yet, so the routine ends without suspending. An empty wave that was
  // refreshed does count as a wave and takes the fixed waits, 0.2 + 0.6 = 0.8 s.
  auto none = Raise<EventDefine_Game::OnBattleEndCoroutine>();
  EXPECT_FALSE(none.IsRunning());
  generator->EnqueueData(nullptr);
  generator->RefreshNextList();
  const double start = engine::Time::time;
  ASSERT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleEndCoroutine>()));
  EXPECT_NEAR(engine::Time::time - start, 0.8, 2.5 * kFrame);
}

TEST_F(WaveTest, ACardWhoseEntryCellIsTakenWaitsAndKeepsTheBattleGoing) {
  auto config = std::make_shared<Config>();
  // One wave with one zombie, bound for the very cell the friendly blocker is about to occupy.
  config->turnList = {Wave({{0, CardType::NormalZombie}})};
  StartProgress(config);
  CardDriver* blocker =
      Game::Cards::CardFactory::CreateCardAtGrid(CardType::PeaShooter, 4, 0, false, Placement::Normal);
  ASSERT_NE(blocker, nullptr);
  Step();

  // The turn counts as 1 of 1 although the zombie could not enter; it goes back to waiting and is
  // tried again at the next battle end.
  EndActionPhase();
  EXPECT_EQ(progress->CurrentTurnNum(), 1);
  EXPECT_EQ(progress->MaxTurnNum(), 1);
  EXPECT_EQ(At(4, 0), blocker);
  EXPECT_TRUE(generator->HasBufferCard()) << "the waiting card now heads the preview";
  EXPECT_FALSE(progress->IsCurrentGameWin) << "the waves are spent but an enemy has still to come";

  Kill(blocker);
  ASSERT_EQ(At(4, 0), nullptr);
  // The lawn is empty and the waves are used up, yet the buffered zombie alone holds back the win.
  EXPECT_FALSE(progress->IsCurrentGameWin);
  EndActionPhase();
  CardDriver* zombie = At(4, 0);
  ASSERT_NE(zombie, nullptr);
  EXPECT_TRUE(zombie->GetCard()->cardData->IsEnemy);
  EXPECT_FALSE(progress->IsCurrentGameWin) << "it stands on the lawn";

  Kill(zombie);
  // The flag is set with the death itself, while the win event is counted only after the sequence
  // has run dry.
  EXPECT_TRUE(progress->IsCurrentGameWin);
  EXPECT_TRUE(battle::GameBattleState::IsGameEnd);
  StepUntilSequenceIdle();
  EXPECT_EQ(winEvents, 1);
}

TEST_F(WaveTest, AMissingConfigurationIsABattleWithoutWaves) {
  testsupport::LogCapture log;
  StartProgress(nullptr);
  EXPECT_TRUE(log.Contains("Battle config not found"));
  EXPECT_EQ(progress->MaxTurnNum(), 0);
  EXPECT_EQ(battle::GameBattleState::CurrentBattleTurnCount, 0);
  // Having no waves is not yet a win: the check that grants it here comes with the first battle
  // end, which also raises the turn count from 0 to 1.
  EXPECT_FALSE(progress->IsCurrentGameWin);
  EndActionPhase();
  EXPECT_TRUE(progress->IsCurrentGameWin);
  EXPECT_EQ(battle::GameBattleState::CurrentBattleTurnCount, 1);
}

TEST_F(WaveTest, InitialEnemiesStandFromTheStartAndTheLastOneDyingWinsWithoutWaves) {
  auto config = std::make_shared<Config>();
  // The second entry for row 3, column 1 is logged and skipped, so two enemies stand and two kills
  // are needed. No battle end is raised, which shows that a death alone can trigger the win.
  config->initialCardConfig = {{3, 1, CardType::NormalZombie}, {3, 1, CardType::NormalZombie}, {2, 2, CardType::NormalZombie}};
  testsupport::LogCapture log;
  StartProgress(config);
  Step();
  EXPECT_TRUE(log.Contains("Generating initial cards on battlefield..."));
  EXPECT_TRUE(log.Contains("生成初始敌人时，相同地块出现连续敌人 cardTypeNormalZombie,cardRow:3 cardCol:1"));
  Kill(At(3, 1));
  EXPECT_FALSE(progress->IsCurrentGameWin);
  Kill(At(2, 2));
  EXPECT_TRUE(progress->IsCurrentGameWin);
  // Another enemy dying after the win must not raise the event a second time.
  Kill(Game::Cards::CardFactory::CreateCardAtGrid(CardType::NormalZombie, 1, 1, true, Placement::Normal));
  StepUntilSequenceIdle();
  EXPECT_EQ(winEvents, 1) << "won once";
}

TEST_F(WaveTest, AKilledBossWinsAtOnceButAFriendlyOneDoesNot) {
  auto config = std::make_shared<Config>();
  config->turnList = {Wave({{0, CardType::NormalZombie}}), Wave({{1, CardType::NormalZombie}})};
  StartProgress(config);
  // The two bosses differ in their enemy flag; the friendly one dies first, so its death is judged
  // while the battle is still open.
  Kill(Game::Cards::CardFactory::CreateCardAtGrid(CardType::Boss1, 1, 1, false, Placement::Normal));
  EXPECT_FALSE(progress->IsCurrentGameWin);
  Kill(Game::Cards::CardFactory::CreateCardAtGrid(CardType::Boss1, 3, 1, true, Placement::Normal));
  EXPECT_TRUE(progress->IsCurrentGameWin) << "waves still queued";
}

TEST_F(WaveTest, WithoutAPreviewTheQueuesStillWork) {
  indicatorService_.reset();
  testsupport::LogCapture log;
  generator->EnqueueData({{1, CardType::NormalZombie}});
  // The missing indicator is logged, but the queue must still move on, or the zombie would not
  // enter at the battle end below.
  generator->RefreshNextList();
  EXPECT_TRUE(log.Contains("NextTurnEnemyIndicatorUI not found"));
  ASSERT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleEndCoroutine>()));
  EXPECT_NE(At(4, 1), nullptr);
}

}  // namespace
}  // namespace battletests
