/*
 * Checks the player's sun through a battle: set-up, the wipe and income of each action phase, and
 * tokens flying to the counter. Set-up adds the starting sun and refreshes the display, the
 * battle-start event may wipe what is left, and the battle-end event pays the income. A listener
 * counts change messages, which set-up does not raise.
 */
#include "battle/SunManager.h"

#include "battle/BattleTestSupport.h"
#include "framework/ObjectPool.h"
#include "support/LogCapture.h"

namespace battletests {
namespace {

using Msg = Game::Events::GameEvent::GameEventMessage;
using Quillmoor::Event::EventMgr;

class RecordingSunText : public battle::ISunUIRenderer {
 public:
  std::string text;
  void SetSunCountText(int current, int max) override { text = Format(current, max); }
};

class SunTest : public BattleEconomyTest {
 protected:
  void SetUp() override {
    BattleEconomyTest::SetUp();
    EventMgr::AddListener<Msg::OnSunCountChange>([this](Msg::OnSunCountChange*) { ++changes; });
  }
  // One action phase: its start, then its end, each run to its end.
  void PlayActionPhase(int& afterStart, int& afterEnd) {
    ASSERT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleStartCoroutine>()));
    afterStart = sun->CurrentSunCount;
    ASSERT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleEndCoroutine>()));
    afterEnd = sun->CurrentSunCount;
  }
  RecordingSunText display;
  int changes = 0;
};

TEST_F(SunTest, TheCounterReadsStartingSunOverBaseIncomeAtBattleStart) {
  testsupport::LogCapture log;
  BuildSun()->Init(&display);
  // The second number is the base income and no upper limit, so 2 over 1 is valid.
  EXPECT_EQ(display.text, "2/1");
  EXPECT_TRUE(log.Contains("InitSunManager"));
  EXPECT_EQ(changes, 0) << "set-up refreshes the display without a change message";
}

TEST_F(SunTest, SunGivenBeforeSetUpIsKept) {
  BuildSun()->AddSun(3);
  sun->Init(&display);
  // Set-up adds its 2 to the 3 already given instead of overwriting them.
  EXPECT_EQ(sun->CurrentSunCount, 5);
}

struct PhaseCase {
  const char* name;
  int bonus;
  bool clearPerTurn;
  int afterStart;
  int afterEnd;
};

TEST_F(SunTest, ActionPhaseWipesUnspentSunThenPaysTheIncome) {
  // Each row starts with 2 sun and a base income of 1. Income is the base plus the bonus but never
  // below zero: -3 would give -2 and pays 0, while +2 pays 3. Without the wipe the 2 stay and
  // become 3.
  const PhaseCase cases[] = {
      {"default rhythm", 0, true, 0, 1},
      {"bonus -1 gives no income", -1, true, 0, 0},
      {"bonus -3 takes nothing away", -3, true, 0, 0},
      {"no wipe carries sun over", 0, false, 2, 3},
      {"bonus +2", 2, true, 0, 3},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Quillmoor::Event::EventMgrCoroutine::Init();
    sunBonus = row.bonus;
    BuildSun()->ShouldClearSunPerTurn = row.clearPerTurn;
    sun->Init(&display);
    // No row expects -1, so a phase that fails halfway cannot pass by accident.
    int afterStart = -1, afterEnd = -1;
    PlayActionPhase(afterStart, afterEnd);
    EXPECT_EQ(afterStart, row.afterStart);
    EXPECT_EQ(afterEnd, row.afterEnd);
    EXPECT_EQ(display.text, std::to_string(row.afterEnd) + "/1") << "the maximum stays the base income";
    // The manager has to be gone before the next row builds its own, or both would answer the same
    // events.
    engine::Destroy(sun->gameObject());
    Step();
  }
}

TEST_F(SunTest, AFlyingTokenStillRaisesTheChangeForZeroSun) {
  engine::Templates::Register("Test/SunToken", [](engine::GameObject&) {});
  BuildSun()->TweenSun = engine::Templates::Load("Test/SunToken");
  engine::GameObject* counter = engine::GameObject::Create("Counter");
  counter->transform().SetPosition({1.0f, 0.0f, 0.0f});
  sun->TweenEndPos = &counter->transform();
  sun->Init(&display);

  // Zero sun with a position still launches a token and raises one change, while the count stays
  // at 2.
  sun->AddSun(0, {0.0f, 2.0f, 0.0f});
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(sun->CurrentSunCount, 2) << "the amount changes at once";
  engine::GameObject* token = engine::GameObject::Find("SunToken(Clone)");
  ASSERT_NE(token, nullptr);
  EXPECT_TRUE(token->activeSelf());
  EXPECT_FLOAT_EQ(token->transform().position().y, 2.0f);
  StepSeconds(0.7f);
  // The token is switched off and not destroyed, so its final position can still be read.
  EXPECT_FALSE(token->activeSelf()) << "back in the pool once it has arrived";
  EXPECT_NEAR(token->transform().position().x, 1.0f, 1e-4);
}

TEST_F(SunTest, ADestroyedManagerNoLongerListensToTheTurns) {
  BuildSun()->Init(&display);
  engine::Destroy(sun->gameObject());
  // The destruction takes effect in this frame, so the event below is raised with no manager left
  // to react.
  Step();
  testsupport::LogCapture log;
  ASSERT_TRUE(StepUntilDone(Raise<EventDefine_Game::OnBattleStartCoroutine>()));
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace battletests
