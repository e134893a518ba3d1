// The red flash of the heads-up display when an enemy reaches the player, as the
// battle scene wires it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/event/EventMgr.h"
#include "framework/event/GameEventMessage.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "support/EngineFixture.h"

namespace {

using Hurt = Game::Events::GameEvent::GameEventMessage::OnPlayerHurt;

// Adds nothing to the engine fixture; it only gives the suite its own name.
class HurtFlash : public testsupport::EngineTest {};

TEST_F(HurtFlash, AHitOnThePlayerFlaresTheScreenRedAndFades) {
  game::GameBootstrap::RegisterAll();
  game::BattleSceneBuilder::SetBattleName("tutorial");
  ASSERT_TRUE(game::GameBootstrap::Start("Main"));
  StepSeconds(3.0f);
  engine::GameObject* flash = engine::GameObject::Find("HurtFlash");
  ASSERT_TRUE(flash);
  auto* wash = flash->GetComponent<engine::ui::Image>();
  ASSERT_TRUE(wash);
  EXPECT_FALSE(wash->raycastTarget) << "never in the way of a click";
  EXPECT_EQ(wash->color().a, 0.0f);

  Hurt nothing;
  // The empty hit goes first, while the wash is still fully clear. After a real hit, leftover red
  // could not be told from a new flash.
  nothing.hurtValue = 0;
  Quillmoor::Event::EventMgr::Trigger<Hurt>(&nothing);
  StepSeconds(0.1f);
  EXPECT_EQ(wash->color().a, 0.0f) << "a hit of nothing does not flash";

  Hurt hit;
  hit.hurtValue = 2;
  Quillmoor::Event::EventMgr::Trigger<Hurt>(&hit);
  float peak = 0.0f;
  // The alpha rises and falls again, so one reading could miss the top. Sampling after each of 12
  // steps keeps the highest value.
  for (int i = 0; i < 12; ++i) {
    Step();
    peak = std::max(peak, wash->color().a);
  }
  EXPECT_GT(peak, 0.3f);
  EXPECT_GT(wash->color().r, 0.5f);
  // Together with the 12 steps above, this bounds how long the wash may stay visible.
  StepSeconds(0.6f);
  EXPECT_LT(wash->color().a, 0.01f) << "faded again";
}

}  // namespace
