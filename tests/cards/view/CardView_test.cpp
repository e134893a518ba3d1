/*
 * Checks the world form of a card: its texts and badges, armour effect, shake, flash, frame
 * pictures, art, card binding and death animation. Init draws the card at once, while later edits
 * to the card's data appear only when the view polls it. The tests therefore edit the data, step
 * 0.2 s or slightly more so that a poll falls in between, and then read the view's parts. Tweens
 * need a frame to start, which is why a single Step often comes before the timed one.
 */
#include "cards/view/CardView.h"

#include <gtest/gtest.h>

#include "CardViewTestSupport.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/buffs/Buff_Power.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Timeline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace {

using Game::Cards::CardView;
using viewtests::CardViewTest;
using viewtests::CardType;

// Damage is held at zero from below, so -2 reads "0". The multiplier is written only from 2
// upwards, and zero damage does not suppress it: 0 with 3 gives "0x3". For health, the last
// argument decides whether the maximum is added.
TEST(CardViewText, AttackAndHealthFormats) {
  struct Row {
    int damage, multiplier;
    const char* text;
  };
  for (const Row& row : {Row{3, 2, "3x2"}, Row{3, 1, "3"}, Row{3, 0, "3"}, Row{-2, 1, "0"}, Row{0, 3, "0x3"}})
    EXPECT_EQ(Game::Cards::FormatAttackText(row.damage, row.multiplier), row.text) << row.damage << "x" << row.multiplier;
  EXPECT_EQ(Game::Cards::FormatHealthText(4, 6, true), "4|6");
  EXPECT_EQ(Game::Cards::FormatHealthText(4, 6, false), "4");
}

TEST_F(CardViewTest, ShowsAttackOnlyForCreaturesThatHitAndTheMultiplierFromTwo) {
  auto pea = Make(CardType::PeaShooter);
  // Set before the view is bound, so the first draw must already show "3x2" without any poll.
  pea->cardData->ActualAttackMultiplier = 2;
  CardView* view = WorldView(pea);
  EXPECT_EQ(view->AttackText->text(), "3x2");
  EXPECT_TRUE(Active(view->AttackText));
  EXPECT_EQ(view->SunCostText->text(), "2");

  pea->cardData->ActualAttackMultiplier = 1;
  StepSeconds(0.21f);
  EXPECT_EQ(view->AttackText->text(), "3");

  // Zero damage hides both the number and its badge. MustAttackEven0Damage brings them back while
  // the damage stays at zero.
  pea->cardData->ActualDamage = 0;
  StepSeconds(0.21f);
  EXPECT_FALSE(Active(view->AttackText));
  EXPECT_FALSE(Active(view->UI_Attack));
  pea->cardData->MustAttackEven0Damage = true;
  StepSeconds(0.21f);
  EXPECT_TRUE(Active(view->AttackText));

  CardView* slash = WorldView(Make(CardType::SunSlash));
  StepSeconds(0.21f);
  // The list names the base class so that parts of different component types can go through one
  // loop.
  for (engine::Component* part : std::initializer_list<engine::Component*>{
           slash->AttackText, slash->UI_Attack, slash->HealthText, slash->UI_Hp_Filled, slash->UI_Hp_Slot})
    EXPECT_FALSE(Active(part)) << part->gameObject()->name();
  EXPECT_TRUE(Active(slash->SunCostText));

  // The second argument makes this an enemy card, which shows no sun cost, unlike the skill card
  // above.
  CardView* zombie = WorldView(Make(CardType::NormalZombie, true));
  EXPECT_FALSE(Active(zombie->SunCostText));
  EXPECT_FALSE(Active(zombie->UI_SunCost));
}

TEST_F(CardViewTest, HoverHealthFormAppearsOnTheNextPollAndGoesWhenLeft) {
  auto pea = Make(CardType::PeaShooter);
  pea->cardData->SetHealth(4);
  CardView* view = WorldView(pea);
  Step();
  view->SetShowMaxHealth(true);
  // One frame is shorter than the wait for the next poll, so the text must still be in its old
  // form here.
  Step();
  EXPECT_EQ(view->HealthText->text(), "4") << "nothing pushes a redraw";
  StepSeconds(0.2f);
  EXPECT_EQ(view->HealthText->text(), "4|6");
  // The fill is current health over maximum: 4 of 6, about 0.667.
  EXPECT_FLOAT_EQ(view->UI_Hp_Filled->material()->GetFloat("_FillValue"), 4.0f / 6.0f);
  view->SetShowMaxHealth(false);
  StepSeconds(0.2f);
  EXPECT_EQ(view->HealthText->text(), "4");
}

TEST_F(CardViewTest, ArmourEffectFollowsArmourOnThePoll) {
  auto nut = Make(CardType::Threepeater);  // starts with 2 armour
  CardView* view = WorldView(nut);
  ASSERT_TRUE(view->armorEffectInstance);
  EXPECT_TRUE(Active(view->UI_Defence));
  EXPECT_EQ(view->DefenceText->text(), "2");
  // A Ref turns false once its object is destroyed. This copy can thus tell a destroyed effect
  // from one the view has merely let go of.
  engine::Ref<engine::GameObject> first = view->armorEffectInstance;

  nut->cardData->SetDefence(0);
  StepSeconds(0.2f);
  // One more frame lets the destroy take effect before the references are read.
  Step();
  EXPECT_FALSE(view->armorEffectInstance);
  EXPECT_FALSE(Active(view->UI_Defence));
  EXPECT_FALSE(first) << "the old effect is destroyed";

  nut->cardData->SetDefence(1);
  StepSeconds(0.2f);
  ASSERT_TRUE(view->armorEffectInstance);
  EXPECT_EQ(view->armorEffectInstance->transform().parent(), &view->transform());
  EXPECT_TRUE(Active(view->UI_Defence));
}

// Polls that find the card as it was draw nothing; what changes after them
// still shows on the next poll, and an armour effect destroyed from outside comes back.
TEST_F(CardViewTest, APollAfterQuietOnesDrawsWhatChanged) {
  auto nut = Make(CardType::Threepeater);  // starts with 2 armour
  CardView* view = WorldView(nut);
  // Several polls pass with nothing changed, so the edit that follows meets a view that has been
  // skipping its redraws.
  StepSeconds(0.7f);
  nut->cardData->SetHealth(3);
  StepSeconds(0.21f);
  EXPECT_EQ(view->HealthText->text(), "3");
  // Threepeater has 8 health at most, so 3 gives a fill of 0.375.
  EXPECT_FLOAT_EQ(view->UI_Hp_Filled->material()->GetFloat("_FillValue"),
                  3.0f / static_cast<float>(nut->cardData->MaxHealth));

  ASSERT_TRUE(view->armorEffectInstance);
  // The card's data stays the same here. A poll that compared only the data would see no change
  // and leave the card without its effect, so the view also has to notice that the instance is
  // gone.
  engine::Destroy(view->armorEffectInstance.Get());
  Step();
  ASSERT_FALSE(view->armorEffectInstance);
  StepSeconds(0.21f);
  EXPECT_TRUE(view->armorEffectInstance) << "the poll puts the effect back while the card has armour";
}

TEST_F(CardViewTest, ASecondShakeWithinTheCooldownIsIgnored) {
  CardView* view = WorldView(Make(CardType::PeaShooter));
  // Moves the clock away from zero, so the start time compared below is a distinct value.
  StepSeconds(1.0f);
  const float first = static_cast<float>(engine::Time::time);
  view->Shake();
  EXPECT_FLOAT_EQ(view->ShakeTimer, first);
  StepSeconds(0.3f);
  view->Shake();
  EXPECT_FLOAT_EQ(view->ShakeTimer, first) << "0.3 s after the first";
  // Together with the 0.3 s above this makes 0.7 s since the first shake, enough for both the
  // tween and the cooldown to be over. The ignored call must not have restarted either of them.
  StepSeconds(0.4f);
  EXPECT_TRUE(engine::tween::Tweens::IsTweening(&view->transform()) == false) << "the first shake is over";
  view->Shake();
  // The margin of 0.01 s below 0.7 absorbs rounding in the summed frame times.
  EXPECT_GT(view->ShakeTimer, first + 0.69f);
  Step();
  EXPECT_TRUE(engine::tween::Tweens::IsTweening(&view->transform()));
  StepSeconds(0.7f);
  EXPECT_EQ(view->transform().localRotation(), glm::quat(1, 0, 0, 0)) << "a shake ends at rest";
}

TEST_F(CardViewTest, FlashGoesInHoldsAndOutOnThisCardOnly) {
  CardView* view = WorldView(Make(CardType::PeaShooter));
  CardView* other = WorldView(Make(CardType::PeaShooter));
  const engine::Color red{1, 0, 0, 1};
  // The times are 0.1 s in, 0.2 s hold and 0.2 s out. The sample at 0.15 s falls into the hold,
  // which lasts from 0.1 to 0.3 s, and the one at 0.55 s lies after the end at 0.5 s.
  view->Flash("#FF0000FF", 0.1f, 0.2f, 0.2f);
  Step();
  StepSeconds(0.15f);
  for (engine::Renderer* renderer : view->rendererList)
    EXPECT_EQ(renderer->material()->GetColor("_EmissionColor"), red) << renderer->gameObject()->name();
  // Both cards are of the same type, so this fails if they share a material instead of each having
  // its own.
  EXPECT_EQ(other->cardFront->material()->GetColor("_EmissionColor"), engine::Colors::black);
  StepSeconds(0.4f);
  EXPECT_EQ(view->cardFront->material()->GetColor("_EmissionColor"), engine::Colors::black);

  // Text that does not parse as a colour must leave the emission black rather than flash in some
  // default.
  view->Flash("not a colour", 0.1f, 0.2f, 0.2f);
  Step();
  StepSeconds(0.15f);
  EXPECT_EQ(view->cardFront->material()->GetColor("_EmissionColor"), engine::Colors::black);
}

TEST_F(CardViewTest, FrameBackAndEpicGlowFollowClassAndRarity) {
  CardView* normal = WorldView(Make(CardType::PeaShooter));
  CardView* epic = WorldView(Make(CardType::Threepeater));
  CardView* slash = WorldView(Make(CardType::SunSlash));
  // Each picture of the content set is one flat colour.
  auto colourOf = [](engine::SpriteRenderer* part) {
    // A part without a sprite yields -1 in every channel, which matches no real colour, so the
    // check fails cleanly instead of following a null pointer. Any pixel would do, as the pictures
    // are flat.
    return part->sprite ? part->sprite->texture->GetPixel(3, 3) : engine::Color(-1);
  };
  auto near = [](engine::Color a, engine::Color b) { return glm::all(glm::lessThan(glm::abs(a - b), glm::vec4(0.01f))); };
  EXPECT_TRUE(near(colourOf(normal->cardFront), {0.2f, 0.8f, 0.2f, 1}));
  EXPECT_TRUE(near(colourOf(epic->cardFront), {1.0f, 0.8f, 0.1f, 1}));
  EXPECT_TRUE(near(colourOf(slash->cardFront), {0.6f, 0.2f, 0.8f, 1}));
  EXPECT_TRUE(near(colourOf(normal->cardBack), {0.1f, 0.3f, 0.1f, 1}));
  EXPECT_TRUE(near(colourOf(epic->cardBack), {0.5f, 0.4f, 0.0f, 1}));
  // The glow is set on every renderer of the card, not just on the frame: 0.7 for an epic card and
  // 0 for a normal one.
  for (engine::Renderer* renderer : epic->rendererList)
    EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_EffectIntensity"), 0.7f);
  for (engine::Renderer* renderer : normal->rendererList)
    EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_EffectIntensity"), 0.0f);
}

TEST_F(CardViewTest, ArtFromAnotherDensityIsRecutAtTheArtDensity) {
  CardView* view = WorldView(Make(CardType::PeaShooter));
  auto texture = std::make_shared<engine::Texture>(64, 32);
  // Covers only part of the texture, 48 by 32 pixels from x = 8, with a corner pivot and 100
  // pixels per unit. The recut sprite must keep the rectangle but take the art density and a
  // centred pivot.
  auto painted = engine::Sprite::Create(texture, {8, 0, 48, 32}, {0, 0}, 100.0f);
  view->SetCardArt(painted);
  ASSERT_TRUE(view->cardArt->sprite);
  EXPECT_NE(view->cardArt->sprite, painted);
  EXPECT_FLOAT_EQ(view->cardArt->sprite->pixelsPerUnit, CardView::ArtPixelsPerUnit);
  EXPECT_EQ(view->cardArt->sprite->rect, painted->rect);
  EXPECT_EQ(view->cardArt->sprite->pivot, glm::vec2(0.5f, 0.5f));
  // Already at the art density, so the view uses the sprite itself and makes no copy.
  auto authored = engine::Sprite::Create(texture, CardView::ArtPixelsPerUnit);
  view->SetCardArt(authored);
  EXPECT_EQ(view->cardArt->sprite, authored);
}

TEST_F(CardViewTest, BindingAgainFollowsOnlyTheNewCardOnce) {
  auto first = Make(CardType::PeaShooter);
  auto second = Make(CardType::Repeater);
  CardView* view = WorldView(first);
  // Init has to drop its old listener before it adds one. Otherwise the count would be 2 and each
  // skill change would be handled twice.
  view->Init(first);  // a side switch binds the same card again
  EXPECT_EQ(first->SkillManager()->OnSkillChange.ListenerCount(), 1u);
  view->Init(second);
  EXPECT_EQ(first->SkillManager()->OnSkillChange.ListenerCount(), 0u);
  EXPECT_EQ(second->SkillManager()->OnSkillChange.ListenerCount(), 1u);
  first->SkillManager()->AddCardSkill("Plain0", false);
  EXPECT_TRUE(view->cardBuffRenderer->icons.empty());
  second->SkillManager()->AddCardSkill("Plain0", false);
  EXPECT_EQ(view->cardBuffRenderer->icons.size(), 1u);

  // Destroys the card's root, not just the view. The test still holds the second card, so a
  // listener left on it would call into a destroyed view at the next skill change.
  engine::Destroy(view->gameObject()->transform().parent()->gameObject());
  Step();
  EXPECT_EQ(second->SkillManager()->OnSkillChange.ListenerCount(), 0u);
}

TEST_F(CardViewTest, DeathAnimationEnablesTheAnimatorAndPlaysTheTimeline) {
  CardView* view = WorldView(Make(CardType::PeaShooter));
  EXPECT_FALSE(view->_animator->enabled());
  view->PlayDeathAnimation();
  EXPECT_TRUE(view->_animator->enabled());
  EXPECT_TRUE(view->deathTimeline->IsPlaying());
  // By 0.6 s the timeline has shrunk the card to almost nothing.
  StepSeconds(0.6f);
  EXPECT_LT(view->transform().localScale().x, 0.01f);
}

TEST_F(CardViewTest, TheFactoryBindsTheCardTemplatesDriverAndView) {
  ASSERT_TRUE(Game::Cards::CardFactory::LoadResources());
  auto pea = Make(CardType::PeaShooter);
  Game::Cards::CardDriver* driver = Game::Cards::CardFactory::CreateCardDriver(pea);
  ASSERT_TRUE(driver);
  // The driver holds its view through a more general type, so the cast also proves that the
  // template supplied a CardView.
  auto* view = dynamic_cast<CardView*>(driver->CardView);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->targetCard, pea);
  EXPECT_EQ(view->HealthText->text(), "6");
}

}  // namespace
