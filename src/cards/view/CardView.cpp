/*
 * Draws a card in the world and plays its effects. Init binds the card, collects the renderers
 * that flash and glow, sets the pictures and draws the first state. From then on Update takes a
 * snapshot with ShownNow at intervals and calls RefreshView only when it differs from the one kept
 * in shown_. Flashes, shakes and timelines run beside this polling and start when they are called.
 * The icon strip is fed by the card's skill event instead, and that subscription must be removed
 * while targetCard still names the card it was made on.
 */
#include "cards/view/CardView.h"

#include <string>

#include "cards/Card.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardDescriber.h"
#include "cards/CardSkillManager.h"
#include "cards/view/CardViewUtils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Timeline.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Game::Cards {
namespace {

void Show(engine::Component* component, bool visible) {
  if (component) component->gameObject()->SetActive(visible);
}

float Now() { return static_cast<float>(engine::Time::time); }

}  // namespace

// Negative damage reads as 0, and a multiplier is written only from 2 up: (5, 1) gives "5", (5, 3)
// gives "5x3" and (-2, 2) gives "0x2".
std::string FormatAttackText(int damage, int multiplier) {
  const int shown = damage < 0 ? 0 : damage;
  if (multiplier < 2) return std::to_string(shown);
  return std::to_string(shown) + "x" + std::to_string(multiplier);
}

// (7, 10) gives "7|10" with the maximum shown and "7" without. Health is written as it is, with no
// clamping.
std::string FormatHealthText(int health, int maxHealth, bool showMaxHealth) {
  if (showMaxHealth) return std::to_string(health) + "|" + std::to_string(maxHealth);
  return std::to_string(health);
}

void CardView::Init(std::shared_ptr<Card> card) {
  // A null card changes nothing: the earlier card stays bound and subscribed, unlike in
  // CardUIRenderer::Init, which unbinds.
  if (!card) return;
  UnsubscribeStrip();
  targetCard = std::move(card);
  if (cardBuffRenderer && targetCard->SkillManager()) {
    stripListener_ = Quillmoor::Bind<&Buff::CardIconRenderer::UpdateView>(cardBuffRenderer);
    targetCard->SkillManager()->OnSkillChange.AddListener(stripListener_);
    targetCard->SkillManager()->Refresh();
  }
  // Rebuilt on each Init so that a second card adds no duplicates, and filled before the glow is
  // set below, which walks this list. The card back, the heart slot and the outlines are not in
  // it, so flashes and glow pass them by.
  rendererList.clear();
  for (engine::Renderer* renderer : std::initializer_list<engine::Renderer*>{
           cardArt, cardFront, UI_SunCost, UI_Hp_Filled, UI_Attack, UI_Defence})
    if (renderer) rendererList.push_back(renderer);

  const CardData& data = *targetCard->cardData;
  auto config = targetCard->Config();
  if (data.HasCustomArt()) SetCardArt(data.GetCustomArtSprite());
  else SetCardArt(config ? CardViewUtils::LoadSprite(config->CardArt, ArtPixelsPerUnit) : nullptr);
  UpdateCardFrontSprite(data);
  if (cardBack && config) cardBack->sprite = CardViewUtils::GetCardBackSprite(*config);
  RefreshView();
  if (data.CardRarity == CardRarity::Epic) EpicEffect();
  else SetEffectIntensity(0.0f);
  nextRefreshTime = Now() + refreshInterval;
}

void CardView::SetCardArt(std::shared_ptr<engine::Sprite> sprite) {
  if (!cardArt) return;
  // World size is pixels divided by density: a picture 1400 pixels wide is 0.5 units at 2800 but
  // 14 units at 100. The recut makes a new sprite over the same texture with a centred pivot and
  // leaves the passed one unchanged for its other holders.
  if (sprite && sprite->pixelsPerUnit != ArtPixelsPerUnit) {
    auto recut = engine::Sprite::Create(sprite->texture, sprite->rect, {0.5f, 0.5f}, ArtPixelsPerUnit);
    recut->name = sprite->name;
    sprite = recut;
  }
  cardArt->sprite = std::move(sprite);
}

void CardView::SetCardFrontSprite(std::shared_ptr<engine::Sprite> sprite) {
  if (cardFront) cardFront->sprite = std::move(sprite);
}

void CardView::UpdateCardFrontSprite(const CardData& data) {
  SetCardFrontSprite(CardViewUtils::GetCardFrontSprite(data));
  if (data.CardClass == CardClass::Skill || data.CardClass == CardClass::Grid || data.CardClass == CardClass::Status) {
    for (engine::Component* part : std::initializer_list<engine::Component*>{AttackText, HealthText, UI_Hp_Filled,
                                                                             UI_Hp_Slot, UI_Attack})
      Show(part, false);
  }
  // UpdateText still writes the cost number but never touches its visibility, so an enemy's cost
  // stays hidden through later polls.
  if (data.IsEnemy) {
    Show(SunCostText, false);
    Show(UI_SunCost, false);
  }
}

void CardView::UpdateText(Card* card) {
  if (!card) return;
  // Draws from the same snapshot function that Update compares with, so what is drawn and what is
  // checked for changes follow one set of rules.
  const Shown now = ShownNow(card);
  if (SunCostText) SunCostText->SetText(std::to_string(now.sunCost));
  Show(AttackText, now.attackShown);
  Show(UI_Attack, now.attackShown);
  if (AttackText) AttackText->SetText(FormatAttackText(now.attack, now.multiplier));
  if (HealthText) HealthText->SetText(FormatHealthText(now.health, now.maxHealth, now.maxHealthShown));
  Show(UI_Defence, now.defence != 0);
  Show(DefenceText, now.defence != 0);
  if (DefenceText) DefenceText->SetText(std::to_string(now.defence));
  UpdateArmorEffect(now.defence);
  if (DescriptionText && card->describer()) DescriptionText->SetText(now.description);
}

// Keeps at most one effect object: going from 3 to 5 armour leaves it alone, and dropping to 0
// destroys it and clears the reference so that the next gain makes a new one. If the template is
// not found, the reference stays empty and the next redraw tries again.
void CardView::UpdateArmorEffect(int armour) {
  if (armour > 0) {
    if (armorEffectInstance) return;
    // Looked up when needed: the template registry outlives no scene reset in tests.
    if (const engine::Template* prefab = engine::Templates::Load(ArmorEffectPath))
      armorEffectInstance = engine::Instantiate(*prefab, &transform());
  } else if (armorEffectInstance) {
    engine::Destroy(armorEffectInstance.Get());
    armorEffectInstance.Reset();
  }
}

void CardView::UpdateHeart(Card* card) {
  // A maximum of 0 would divide by zero, so the heart then keeps its last fill. Otherwise 7 of 10
  // health gives 0.7.
  if (!card || !UI_Hp_Filled || card->cardData->MaxHealth == 0) return;
  UI_Hp_Filled->material()->SetFloat("_FillValue", static_cast<float>(card->cardData->Health()) /
                                                       static_cast<float>(card->cardData->MaxHealth));
}

void CardView::RefreshView() {
  UpdateText(targetCard.get());
  UpdateHeart(targetCard.get());
  hasShown_ = static_cast<bool>(targetCard);
  // Taken after drawing, because UpdateText may create or destroy the armour effect and the
  // snapshot records whether it exists. An earlier snapshot would differ at the next poll and
  // cause a needless redraw.
  if (hasShown_) shown_ = ShownNow(targetCard.get());
}

void CardView::EpicEffect() { SetEffectIntensity(0.7f); }

void CardView::SetEffectIntensity(float value) {
  for (engine::Renderer* renderer : rendererList) renderer->material()->SetFloat("_EffectIntensity", value);
}

void CardView::Flash(const engine::Color& color, float inTime, float waitTime, float outTime) {
  using namespace engine::tween;
  for (engine::Renderer* renderer : rendererList) {
    engine::Material* material = renderer->material();
    // Ends a flash still running on this material, found through the SetTarget below; otherwise
    // two sequences would write the same emission colour.
    Tweens::Kill(material);
    // The tween callbacks hold the material weakly, so a flash does not keep it alive. Once it is
    // gone, the getter answers black and the setter does nothing.
    std::weak_ptr<engine::Material> weak = renderer->sharedMaterial();
    auto get = [weak] {
      auto m = weak.lock();
      return m ? m->emissionColor() : engine::Colors::black;
    };
    auto set = [weak](const glm::vec4& value) {
      if (auto m = weak.lock()) m->SetEmissionColor(value);
    };
    auto sequence = MakeSequence();
    // Fades to the colour, holds it, then fades to black: times of 0.1, 0.2 and 0.3 make a flash
    // of 0.6 s.
    sequence->Append(To(get, set, color, inTime)).AppendInterval(waitTime).Append(To(get, set, engine::Colors::black, outTime));
    sequence->SetTarget(material).LinkTo(renderer);
  }
}

void CardView::Flash(const std::string& colorStr, float inTime, float waitTime, float outTime) {
  // A string that does not parse as a colour gives no flash.
  if (auto color = engine::ParseHtmlColor(colorStr)) Flash(*color, inTime, waitTime, outTime);
}

void CardView::Shake() {
  using namespace engine::tween;
  // The cooldown of 0.6 s equals the 0.5 s shake plus the 0.1 s return below, so shakes do not
  // pile up. After one at 10.0, a call at 10.4 is dropped and one at 10.7 plays.
  if (Now() - ShakeTimer < ShakeCooldown) return;
  ShakeTimer = Now();
  ShakeSettings settings;
  settings.strength = {0.0f, 10.0f, 0.0f};
  settings.vibrato = 15;
  settings.randomness = 90.0f;
  settings.fadeOut = true;
  auto sequence = MakeSequence();
  // The last step turns the card to the identity rotation (w comes first in glm::quat), whatever
  // local rotation it had before the shake.
  sequence->Append(ShakeRotation(transform(), 0.5f, settings))
      .Append(LocalRotateTo(transform(), glm::quat(1, 0, 0, 0), 0.1f));
}

void CardView::PlayDeathAnimation() {
  if (_animator) _animator->SetEnabled(true);
  if (deathTimeline) deathTimeline->Play();
}

void CardView::PlayBreakAnimation() {
  if (_animator) _animator->SetEnabled(true);
  if (breakTimeline) breakTimeline->Play();
}

void CardView::SetOutlineActive(bool active) { Show(outlineSprite, active); }
void CardView::SetDottedOutlineActive(bool active) { Show(dottedline, active); }

void CardView::SetDottedOutlineColor(const engine::Color& color) {
  if (dottedline) dottedline->material()->SetColor("_MainColor", color);
}

void CardView::SetCostTextColor(const engine::Color& color) {
  if (SunCostText) SunCostText->SetColor(color);
}

void CardView::ResetPos() { transform().SetLocalPosition(glm::vec3(0.0f)); }

// Needs a non-null card; the callers check. Part of the result comes from the view itself, so
// switching showMaxHealth leads to a redraw at the next poll even if the card did not change.
CardView::Shown CardView::ShownNow(Card* card) {
  const CardData& data = *card->cardData;
  Shown now;
  now.card = card;
  now.sunCost = data.SunCost;
  now.attack = data.AttackDamage();
  now.multiplier = data.AttackMultiplier();
  now.attackShown = data.CardClass == CardClass::Creature && (now.attack > 0 || data.MustAttackEven0Damage);
  now.health = data.Health();
  now.maxHealth = data.MaxHealth;
  now.maxHealthShown = ShowMaxHealth();
  now.defence = data.Defence();
  // If the reference turns empty while the card still has armour, the snapshots differ and the
  // next redraw makes the effect again.
  now.armourEffect = static_cast<bool>(armorEffectInstance);
  // The text is built anew on each poll, which is how a changed description is noticed.
  if (DescriptionText && card->describer()) now.description = card->describer()->GetDescription();
  return now;
}

void CardView::Update() {
  if (!targetCard || Now() < nextRefreshTime) return;
  nextRefreshTime = Now() + refreshInterval;
  // hasShown_ stays false until RefreshView has run with a card, so a default snapshot is never
  // taken for a drawn one.
  if (hasShown_ && shown_ == ShownNow(targetCard.get())) return;
  RefreshView();
}

void CardView::UnsubscribeStrip() {
  if (targetCard && targetCard->SkillManager() && stripListener_)
    targetCard->SkillManager()->OnSkillChange.RemoveListener(stripListener_);
  stripListener_ = nullptr;
}

void CardView::OnDestroy() {
  UnsubscribeStrip();
  if (armorEffectInstance) engine::Destroy(armorEffectInstance.Get());
  armorEffectInstance.Reset();
}

}  // namespace Game::Cards
