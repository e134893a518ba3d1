#include "ui/display/PlayerStatuUIRenderer.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "run/RogueManager.h"
#include "support/EngineFixture.h"
#include "ui/display/TextNumberRollEffect.h"

namespace {

using Game::UI::PlayerStatuUIRenderer;

class PlayerStatusTest : public testsupport::EngineTest {
 protected:
  static std::string Shown(const engine::Ref<Game::UI::TextNumberRollEffect>& roll) {
    return roll->textComponent->text();
  }
};

TEST_F(PlayerStatusTest, TheCountersFollowThePlayerAndRollToItsChanges) {
  engine::GameObject* root = engine::GameObject::Create("Root");
  PlayerStatuUIRenderer* status = PlayerStatuUIRenderer::Build(*root);
  auto* run = engine::GameObject::Create("RogueManager")->AddComponent<Game::Rogue::RogueManager>();
  run->player = std::make_unique<Game::Rogue::Player>();
  run->player->data.SetMaxHealth(50);
  run->player->data.SetHealth(50);
  run->player->data.SetMoney(10);
  run->player->InitInventory({});
  StepSeconds(2.0f);
  EXPECT_EQ(Shown(status->hpText), "50/50");
  EXPECT_EQ(Shown(status->moneyText), "10");
  EXPECT_EQ(Shown(status->pileText), "0");

  run->player->data.SetHealth(30);
  run->player->data.SetMoney(60);
  EXPECT_TRUE(status->hpText->IsRolling());
  EXPECT_TRUE(status->moneyText->IsRolling());
  StepSeconds(1.1f);
  EXPECT_EQ(Shown(status->hpText), "30/50");
  EXPECT_EQ(Shown(status->moneyText), "60");

  // A new run's player is picked up by itself.
  run->player = std::make_unique<Game::Rogue::Player>();
  run->player->data.SetMaxHealth(80);
  run->player->data.SetHealth(80);
  run->player->InitInventory({});
  StepSeconds(2.0f);
  EXPECT_EQ(Shown(status->hpText), "80/80");
}

}  // namespace
