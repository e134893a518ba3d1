/*
 * Checks the canvas form of a card: which badges show, how art is taken over, the click bounce and
 * what a rebind leaves behind. Each test makes a card with Make, gets its view through CanvasCard,
 * then edits the card's data or calls the view and steps time before it reads the parts.
 */
#include "cards/view/CardUIRenderer.h"

#include <gtest/gtest.h>

#include "CardViewTestSupport.h"
#include "cards/CardData.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using Game::Cards::CardUIRenderer;
using viewtests::CardType;
using viewtests::CardViewTest;

TEST_F(CardViewTest, CanvasCardShowsCreaturePartsAndArmourFromOne) {
  auto nut = Make(CardType::Threepeater);  // 4 attack, 8 health, 2 armour
  CardUIRenderer* view = CanvasCard(nut)->view;
  EXPECT_EQ(view->AttackText->text(), "4");
  EXPECT_EQ(view->HealthText->text(), "8");
  EXPECT_TRUE(Active(view->UI_Armor));
  EXPECT_EQ(view->ArmorText->text(), "2");
  EXPECT_FALSE(view->highlightOutline->activeSelf());
  EXPECT_EQ(view->Transform(), &view->transform().parent()->gameObject()->transform()) << "reports the card's root";

  nut->cardData->SetDefence(0);
  nut->cardData->ActualAttackMultiplier = 2;
  // The data is edited directly, so time has to pass before the view is read again.
  StepSeconds(0.11f);
  EXPECT_FALSE(Active(view->UI_Armor));
  EXPECT_FALSE(Active(view->ArmorText));
  EXPECT_EQ(view->AttackText->text(), "4x2");

  CardUIRenderer* slash = CanvasCard(Make(CardType::SunSlash))->view;
  for (engine::Component* part : std::initializer_list<engine::Component*>{slash->AttackText, slash->HealthText,
                                                                           slash->UI_Hp, slash->UI_Attack})
    EXPECT_FALSE(Active(part)) << part->gameObject()->name();
}

TEST_F(CardViewTest, CanvasArtIsUsedAtItsOwnDensity) {
  CardUIRenderer* view = CanvasCard(Make(CardType::PeaShooter))->view;
  // The sprite has 100 pixels per unit, and the view must keep this very object rather than a
  // recut copy.
  auto painted = engine::Sprite::Create(std::make_shared<engine::Texture>(16, 16), 100.0f);
  EXPECT_FALSE(view->cardArt->enabled()) << "no art: no white box";
  view->SetCardArt(painted);
  EXPECT_EQ(view->cardArt->sprite(), painted);
  EXPECT_TRUE(view->cardArt->enabled());
}

TEST_F(CardViewTest, ClickBouncePopsAndSettlesOnUnscaledTime) {
  CardUIRenderer* view = CanvasCard(Make(CardType::PeaShooter))->view;
  engine::Time::timeScale = 0.0f;  // a paused game still bounces
  view->PlaySelectionClickBounce();
  Step(0.0f);  // tweens made this frame start moving on the next
  float peak = 0.0f;
  const double start = engine::Time::unscaledTime;
  // Eleven steps of 0.01 s can add up to slightly less than 0.11. The 1e-6 slack stops a twelfth
  // step, which would already run into the settling phase.
  while (engine::Time::unscaledTime - start < 0.11 - 1e-6) {
    Step(0.01f);
    peak = std::max(peak, view->transform().localScale().x);
  }
  EXPECT_NEAR(view->transform().localScale().x, 1.1f, 1e-4f) << "x1.1 after 0.11 s";
  EXPECT_NEAR(peak, 1.1f, 0.03f) << "out-back lands on the pop scale at its end";
  StepSeconds(0.14f, 0.01f);
  EXPECT_NE(view->transform().localScale().x, 1.0f) << "still settling";
  StepSeconds(0.14f, 0.01f);
  EXPECT_EQ(view->transform().localScale(), glm::vec3(1.0f)) << "settled 0.28 s after the pop";
}

TEST_F(CardViewTest, ClickBounceFromAZeroScaleStartsFromOne) {
  CardUIRenderer* view = CanvasCard(Make(CardType::PeaShooter))->view;
  // A factor of 1.1 on a zero scale would stay zero, so the call itself has to put the scale back
  // to one; the first check runs before any step.
  view->transform().SetLocalScale(glm::vec3(0.0f));
  view->PlaySelectionClickBounce();
  EXPECT_EQ(view->transform().localScale(), glm::vec3(1.0f));
  StepSeconds(0.5f);
  EXPECT_EQ(view->transform().localScale(), glm::vec3(1.0f));
}

TEST_F(CardViewTest, RebindingACanvasCardStopsFollowingTheFirstCard) {
  auto first = Make(CardType::PeaShooter);
  auto second = Make(CardType::Repeater);
  auto* driver = CanvasCard(first);
  first->SkillManager()->AddCardSkill("Plain0", false);
  EXPECT_EQ(driver->view->iconRenderer->icons.size(), 1u);
  driver->Rebind(second);
  EXPECT_EQ(driver->card, second);
  EXPECT_EQ(first->SkillManager()->OnSkillChange.ListenerCount(), 0u);
  EXPECT_TRUE(driver->view->iconRenderer->icons.empty());
  // The first card is still alive and can still change. Its new skill must not put an icon on a
  // view that now shows the second card.
  first->SkillManager()->AddCardSkill("Plain1", false);
  EXPECT_TRUE(driver->view->iconRenderer->icons.empty());
  // Null is a valid argument: it detaches the driver from its card without binding another.
  driver->Rebind(nullptr);
  EXPECT_EQ(second->SkillManager()->OnSkillChange.ListenerCount(), 0u);
}

}  // namespace
