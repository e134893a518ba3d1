// The view inside every world card object: frame, back, art, cost, attack,
// health and armour badges, the icon strip, outlines, and the effects skills
// trigger (emission flash, shake, death timeline, epic glow). It keeps its
// numbers current by polling the card every `refreshInterval` seconds; no card
// change pushes a redraw.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "cards/CardEvent.h"
#include "cards/view/CardIconRenderer.h"
#include "cards/view/ICardView.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class LineRenderer;
class Renderer;
class SpriteRenderer;
namespace anim {
class Animator;
class Timeline;
}  // namespace anim
namespace ui {
class Text;
}
}  // namespace engine

namespace Game::Cards {

class CardData;

class CardView : public engine::Behaviour, public ICardView {
 public:
  static constexpr const char* ArmorEffectPath = "CardEffect/ArmorEffect";
  // Authored and painted art are both shown at this density, so they come out the same size.
  static constexpr float ArtPixelsPerUnit = 2800.0f;
  static constexpr float ShakeCooldown = 0.6f;

  bool showMaxHealth = false;
  Buff::CardIconRenderer* cardBuffRenderer = nullptr;
  engine::SpriteRenderer* cardArt = nullptr;
  engine::SpriteRenderer* cardFront = nullptr;
  engine::SpriteRenderer* cardBack = nullptr;
  engine::SpriteRenderer* UI_SunCost = nullptr;
  engine::SpriteRenderer* UI_Hp_Filled = nullptr;
  engine::SpriteRenderer* UI_Hp_Slot = nullptr;
  engine::SpriteRenderer* UI_Defence = nullptr;
  engine::SpriteRenderer* UI_Attack = nullptr;
  engine::ui::Text* SunCostText = nullptr;
  engine::ui::Text* AttackText = nullptr;
  engine::ui::Text* HealthText = nullptr;
  engine::ui::Text* DefenceText = nullptr;
  engine::ui::Text* DescriptionText = nullptr;
  engine::SpriteRenderer* outlineSprite = nullptr;
  engine::LineRenderer* dottedline = nullptr;
  engine::anim::Timeline* deathTimeline = nullptr;
  engine::anim::Timeline* breakTimeline = nullptr;
  engine::anim::Animator* _animator = nullptr;
  // Far in the past, so the first shake always plays.
  float ShakeTimer = -1e9f;
  std::shared_ptr<Card> targetCard;
  std::vector<engine::Renderer*> rendererList;
  engine::Ref<engine::GameObject> armorEffectInstance;
  float refreshInterval = 0.2f;
  float nextRefreshTime = 0.0f;

  engine::Transform* Transform() override { return &transform(); }
  ICardIconRenderer* BuffRenderer() override { return cardBuffRenderer; }
  bool ShowMaxHealth() const override { return showMaxHealth; }
  void SetShowMaxHealth(bool value) override { showMaxHealth = value; }
  void Init(std::shared_ptr<Card> card) override;
  void SetCardArt(std::shared_ptr<engine::Sprite> sprite) override;
  void Flash(const engine::Color& color, float inTime, float waitTime, float outTime) override;
  void Flash(const std::string& colorStr, float inTime, float waitTime, float outTime) override;
  void PlayDeathAnimation() override;
  void Shake() override;
  void SetOutlineActive(bool active) override;
  void SetDottedOutlineActive(bool active) override;
  void SetDottedOutlineColor(const engine::Color& color) override;
  void EpicEffect() override;
  void SetCostTextColor(const engine::Color& color) override;
  void ResetPos() override;

  void PlayBreakAnimation();
  // Draws the card's numbers, badges, description and heart, and keeps what they were drawn from.
  void RefreshView();
  void SetCardFrontSprite(std::shared_ptr<engine::Sprite> sprite);
  void UpdateCardFrontSprite(const CardData& data);

  void Update() override;
  void OnDestroy() override;

 private:
  void UnsubscribeStrip();
  // Kept from the subscription, so removing it never touches a strip already torn down.
  CardEvent<const std::vector<std::shared_ptr<Skill::CardSkillBase>>&>::Listener stripListener_;
  void SetEffectIntensity(float value);
  void UpdateText(Card* card);
  void UpdateHeart(Card* card);
  void UpdateArmorEffect(int armour);

  // What the numbers, badges and description were last drawn from: only this
  // view writes them, so a poll that finds the card as it was has nothing to draw.
  struct Shown {
    const Card* card = nullptr;
    int sunCost = 0, attack = 0, multiplier = 0, health = 0, maxHealth = 0, defence = 0;
    bool attackShown = false, maxHealthShown = false, armourEffect = false;
    std::string description;
    bool operator==(const Shown&) const = default;
  };
  Shown ShownNow(Card* card);
  bool hasShown_ = false;
  Shown shown_;
};

}  // namespace Game::Cards
