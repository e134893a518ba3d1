/*
 * Checks how a hurt message turns into lost health and a flash on the HUD. The message passes
 * through its listeners by priority, so an earlier one may change the value before the receiver
 * limits it by the item cap and writes the player's health. The opponent's target is tested here
 * as well, because being hit must give a number and a sound without touching that health.
 */
#include "battle/PlayerHurtReceiver.h"

#include "battle/BattleTestSupport.h"
#include "battle/OpponentCardDriver.h"
#include "engine/anim/Animator.h"
#include "support/LogCapture.h"

namespace battletests {
namespace {

using Msg = Game::Events::GameEvent::GameEventMessage;
using Quillmoor::Event::EventMgr;

// The run's player as far as the receiver reads it; the record itself clamps.
class StandInPlayer : public battle::IBattlePlayer {
 public:
  int health = 30;
  // Holds the values as passed in, before clamping, so a test can tell a write that changed
  // nothing from no write at all.
  std::vector<int> written;
  int Health() const override { return health; }
  void SetHealth(int value) override {
    written.push_back(value);
    health = std::max(0, value);
  }
  int MaxHealth() const override { return 30; }
  battle::CardInventory* GetPlayerCardInventory() override { return nullptr; }
};

class PlayerHurtTest : public BattleEconomyTest {
 protected:
  void SetUp() override {
    BattleEconomyTest::SetUp();
    engine::World::BeginBatch();
    engine::GameObject* hud = engine::GameObject::Create("Hud");
    animator = hud->AddComponent<engine::anim::Animator>();
    animator->AddState("Idle", engine::anim::AnimationClip(1.0f, true));
    animator->AddState("HurtFlash", engine::anim::AnimationClip(0.5f, false));
    receiver = hud->AddComponent<battle::PlayerHurtReceiver>();
    receiver->animator = animator;
    engine::World::EndBatch();
    animator->Play("Idle");
  }
  void Hit(int value) {
    Msg::OnPlayerHurt message;
    message.hurtValue = value;
    // Listeners share this one stack object by pointer, which is how a change made by one reaches
    // the next.
    EventMgr::Trigger<Msg::OnPlayerHurt>(&message);
  }
  StandInPlayer player;
  // Declared after the player so that the service is withdrawn before the player is destroyed.
  Quillmoor::ScopedService<battle::IBattlePlayer> playerService_{&player};
  engine::anim::Animator* animator = nullptr;
  battle::PlayerHurtReceiver* receiver = nullptr;
};

TEST_F(PlayerHurtTest, TheItemCapLimitsEachHit) {
  hitCap = 10;
  // With a cap of 10 the hits cost 10, 10 and 7, leaving 30 - 27 = 3 for the uncapped hit below.
  const std::pair<int, int> hits[] = {{25, 10}, {10, 10}, {7, 7}};
  for (auto [hit, cost] : hits) {
    SCOPED_TRACE(hit);
    const int before = player.health;
    Hit(hit);
    EXPECT_EQ(before - player.health, cost);
  }
  // Zero switches the cap off; it does not block the damage.
  hitCap = 0;
  Hit(25);
  EXPECT_EQ(player.health, 0) << "3 left, no cap";
}

TEST_F(PlayerHurtTest, AHitOfNothingChangesNothingAndDoesNotFlash) {
  Hit(0);
  // Subtracted blindly, -2 would raise the health, so negative values are dropped just like zero.
  Hit(-2);
  EXPECT_TRUE(player.written.empty());
  EXPECT_EQ(animator->CurrentState(), "Idle");
  Hit(3);
  EXPECT_EQ(player.health, 27);
  EXPECT_EQ(animator->CurrentState(), "HurtFlash");
}

TEST_F(PlayerHurtTest, AHigherListenerMayCancelTheHitFirst) {
  // Priority 100 puts this listener ahead of the receiver, which then sees a hit of nothing.
  EventMgr::AddListener<Msg::OnPlayerHurt>([](Msg::OnPlayerHurt* m) { m->hurtValue = 0; }, 100);
  Hit(5);
  EXPECT_EQ(player.health, 30);
}

TEST_F(PlayerHurtTest, ADisabledReceiverHearsNothing) {
  receiver->gameObject()->SetActive(false);
  Hit(5);
  EXPECT_EQ(player.health, 30);
}

TEST_F(PlayerHurtTest, TheOpponentTargetOnlyShowsTheHit) {
  testsupport::LogCapture log;
  {
    battle::OpponentCardDriver opponent;
    // The scene object is made by the first hit, so there is no transform before it.
    EXPECT_EQ(opponent.Transform(), nullptr);
    opponent.Hurt(4);
    engine::GameObject* object = engine::GameObject::Find("OpponentCardDriver");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(opponent.Transform(), &object->transform());
    EXPECT_EQ(object->transform().position(), glm::vec3(0.0f, 0.0f, 0.29f));
    EXPECT_FALSE(opponent.IsDead());
    EXPECT_TRUE(log.Contains("OpponentCardDriver Hurt 4"));
    ASSERT_EQ(floatText.texts.size(), 1u);
    EXPECT_EQ(floatText.texts[0].content, "4");
    // Read before the second hit, so that one sound at most can be playing.
    auto volumes = PlayingVolumes();
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_NEAR(volumes[0], 0.7f, 1e-4);
    opponent.Hurt(2);
    Step();
  }
  // The opponent died with the block above; its scene object is gone after this frame.
  Step();
  EXPECT_EQ(engine::GameObject::Find("OpponentCardDriver"), nullptr) << "its object goes with it";
  EXPECT_EQ(player.health, 30);
}

}  // namespace
}  // namespace battletests
