/*
 * Checks the on-screen numbers that follow game state without being told to: the player's health,
 * money and pile counters, and the card count on a pile button. The tests change the player or the
 * pile, step time, and read the text. The status counters roll towards a new value, so they need
 * time to settle, while the pile count is right after one step.
 */
#include "ui/display/PlayerStatuUIRenderer.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "run/RogueManager.h"
#include "support/EngineFixture.h"
#include "ui/display/TextNumberRollEffect.h"
#include "ui/display/PileButton.h"
#include "battle/CardPileDisplayer.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "engine/ui/Button.h"

namespace {

using Game::UI::PlayerStatuUIRenderer;

class PlayerStatusTest : public testsupport::EngineTest {
 protected:
  // Reads the text the roll writes to, which is what the player sees, rather than the value it is
  // heading for.
  static std::string Shown(const engine::Ref<Game::UI::TextNumberRollEffect>& roll) {
    return roll->textComponent->text();
  }
};

TEST_F(PlayerStatusTest, TheCountersFollowThePlayerAndRollToItsChanges) {
  engine::GameObject* root = engine::GameObject::Create("Root");
  PlayerStatuUIRenderer* status = PlayerStatuUIRenderer::Build(*root);
  // The run is created after the status display and gets its player later still, so the display
  // has to find both on its own.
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
  // No step lies between the setters and these checks: a change starts its roll at once.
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
  // The wait covers both noticing the replaced player and rolling from the old player's 30/50 to
  // 80/80.
  StepSeconds(2.0f);
  EXPECT_EQ(Shown(status->hpText), "80/80");
}

TEST_F(PlayerStatusTest, APileButtonShowsItsPilesCountAndRewritesItOnlyWhenItChanges) {
  engine::GameObject* pileObject = engine::GameObject::Create("DrawPile");
  auto* pile = pileObject->AddComponent<Game::Scene::Battle::CardPileDisplayer>();
  engine::GameObject* buttonObject = engine::GameObject::Create("DrawPileButton");
  buttonObject->AddComponent<engine::ui::Button>();
  auto* button = buttonObject->AddComponent<Game::UI::PileButton>();
  auto* count = engine::GameObject::Create("Count", &buttonObject->transform())->AddComponent<engine::ui::Text>();
  button->target = pile;
  button->Text_CardsCount = count;
  // The target and the label are assigned after the component is added but before time moves, so
  // the first update already finds both.
  StepSeconds(0.2f);
  EXPECT_EQ(count->text(), "0");
  pile->PushCardFromBottom(std::make_shared<Game::Cards::Card>(std::make_shared<Game::Cards::CardData>()));
  pile->PushCardFromBottom(std::make_shared<Game::Cards::Card>(std::make_shared<Game::Cards::CardData>()));
  Step();
  // Both cards were pushed between two steps, so the label goes from 0 straight to 2.
  EXPECT_EQ(count->text(), "2");
  // Written over by someone else, the count stays until the pile changes again.
  count->SetText("x");
  // The foreign text is a probe: a button that wrote its count every frame would replace the x
  // within these three frames.
  StepFrames(3);
  EXPECT_EQ(count->text(), "x") << "nothing changed, nothing rewritten";
  pile->PopCard();
  Step();
  EXPECT_EQ(count->text(), "1");
}

}  // namespace
