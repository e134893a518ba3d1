/*
 * Draws one card on a canvas and keeps it current by polling. Init binds a card, hooks the icon
 * strip to the card's skill changes and sets art, frame and badges once; after that Update calls
 * UpdateText at intervals for the values that move. The parts are plain pointers that may be null,
 * so they are tested before use. The strip subscription lives in the card held by targetCard, so
 * it has to be dropped before that pointer changes or the view is destroyed.
 */
#include "cards/view/CardUIRenderer.h"

#include <string>

#include <glm/gtx/norm.hpp>

#include "cards/Card.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardDescriber.h"
#include "cards/CardSkillManager.h"
#include "cards/view/CardViewUtils.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::Cards {
namespace {

void Show(engine::Component* component, bool visible) {
  if (component) component->gameObject()->SetActive(visible);
}

}  // namespace

void CardUIRenderer::Init(std::shared_ptr<Card> card) {
  // Runs while targetCard still names the old card, because the listener is removed from that
  // card's manager. A null card then leaves the view unbound with a cleared strip.
  UnsubscribeStrip();
  if (iconRenderer) iconRenderer->Clear();
  targetCard = std::move(card);
  if (!targetCard) return;
  if (iconRenderer && targetCard->SkillManager()) {
    stripListener_ = Quillmoor::Bind<&CardIconRendererUI::UpdateView>(iconRenderer);
    targetCard->SkillManager()->OnSkillChange.AddListener(stripListener_);
    // Comes after AddListener, so a change raised by the refresh already reaches the strip.
    targetCard->SkillManager()->Refresh();
  }
  const CardData& data = *targetCard->cardData;
  auto config = targetCard->Config();
  // The canvas stretches the art over its image, so it is used at whatever density it came.
  if (data.HasCustomArt()) SetCardArt(data.GetCustomArtSprite());
  else SetCardArt(config ? CardViewUtils::LoadSprite(config->CardArt, 2800.0f) : nullptr);
  if (cardFront) cardFront->SetSprite(CardViewUtils::GetCardFrontSprite(data));
  const bool creature = data.CardClass == CardClass::Creature;
  // The health parts get their visibility only here. The attack pair is decided again in
  // UpdateText, which also hides it for a creature with 0 attack unless MustAttackEven0Damage is
  // set.
  for (engine::Component* part : std::initializer_list<engine::Component*>{AttackText, HealthText, UI_Hp, UI_Attack})
    Show(part, creature);
  if (highlightOutline) highlightOutline->SetActive(false);
  UpdateText(targetCard.get());
}

// An image without a sprite would draw a white box, so a card without art shows its empty window.
void CardUIRenderer::SetCardArt(std::shared_ptr<engine::Sprite> sprite) {
  if (!cardArt) return;
  // Tested before the move: std::move leaves `sprite` null, so in the other order the image would
  // be switched off for every card.
  cardArt->SetEnabled(sprite != nullptr);
  cardArt->SetSprite(std::move(sprite));
}

void CardUIRenderer::UpdateText(Card* card) {
  if (!card) return;
  const CardData& data = *card->cardData;
  if (SunCostText) SunCostText->SetText(std::to_string(data.SunCost));
  const bool showAttack =
      data.CardClass == CardClass::Creature && (data.AttackDamage() > 0 || data.MustAttackEven0Damage);
  Show(AttackText, showAttack);
  Show(UI_Attack, showAttack);
  if (AttackText) AttackText->SetText(FormatAttackText(data.AttackDamage(), data.AttackMultiplier()));
  if (HealthText) HealthText->SetText(FormatHealthText(data.Health(), data.MaxHealth, ShowMaxHealth()));
  const int armour = data.Defence();
  Show(UI_Armor, armour >= 1);
  Show(ArmorText, armour >= 1);
  if (ArmorText) ArmorText->SetText(std::to_string(armour));
  if (DescriptionText) DescriptionText->SetText(card->describer() ? card->describer()->GetDescription() : "");
}

void CardUIRenderer::SetCostTextColor(const engine::Color& color) {
  if (SunCostText) SunCostText->SetColor(color);
}

void CardUIRenderer::SetMergeLockVisible(bool visible) {
  if (lockImage) lockImage->SetActive(visible);
}

void CardUIRenderer::SetSelectionHighlight(bool visible) {
  if (highlightOutline) highlightOutline->SetActive(visible);
}

void CardUIRenderer::PlaySelectionClickBounce() {
  using namespace engine::tween;
  Tweens::Kill(&transform());
  glm::vec3 scale = transform().localScale();
  // A scale of almost zero (length below 0.001) would make both targets invisible, so the bounce
  // then works from full size.
  if (glm::length2(scale) < 0.000001f) scale = glm::vec3(1.0f);
  transform().SetLocalScale(scale);
  // From a scale of 1 this grows to 1.1 in 0.11 s, then the second tween returns to 1 in 0.28 s.
  auto pop = ScaleTo(transform(), scale * selectionClickPopMul, selectionClickPopTime);
  pop->SetEase(Ease::OutBack);
  auto settle = ScaleTo(transform(), scale, selectionClickSettleTime);
  settle->SetEase(Ease::OutElastic, 1.1f, 0.35f);
  auto sequence = MakeSequence();
  sequence->Append(pop).Append(settle);
  sequence->SetUpdate(true);
}

void CardUIRenderer::Update() {
  const float now = static_cast<float>(engine::Time::time);
  // updateTextCoolDown holds the time of the last poll, not the time left: after a poll at 5.0
  // with a gap of 0.1, the next one comes at 5.1 or later.
  if (now < updateTextCoolDown + updateTextCoolDownGap) return;
  updateTextCoolDown = now;
  UpdateText(targetCard.get());
}

void CardUIRenderer::UnsubscribeStrip() {
  if (targetCard && targetCard->SkillManager() && stripListener_)
    targetCard->SkillManager()->OnSkillChange.RemoveListener(stripListener_);
  stripListener_ = nullptr;
}

void CardUIRenderer::OnDestroy() {
  // The bounce writes to this transform, so it has to end before the transform goes.
  engine::tween::Tweens::Kill(&transform());
  UnsubscribeStrip();
}

}  // namespace Game::Cards
