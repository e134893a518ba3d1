// The view inside every canvas card: frame, art, cost, attack, health and armour
// badges and the canvas icon strip, polled from the card every
// `updateTextCoolDownGap` seconds, plus the click bounce of selection lists.
// The effects of a world card (flashes, shakes, death, outlines, glow) do nothing here.
#pragma once
#include <memory>
#include <vector>

#include "cards/CardEvent.h"
#include "cards/view/CardIconRendererUI.h"
#include "cards/view/ICardView.h"
#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Game::Cards {

class CardUIRenderer : public engine::Behaviour, public ICardView {
 public:
  engine::Transform* fakeTransform = nullptr;
  bool showMaxHealth = false;
  CardIconRendererUI* iconRenderer = nullptr;
  engine::ui::Image* cardArt = nullptr;
  engine::ui::Image* cardFront = nullptr;
  engine::ui::Image* UI_SunCost = nullptr;
  engine::ui::Image* UI_Hp = nullptr;
  engine::ui::Image* UI_Attack = nullptr;
  engine::ui::Image* UI_Armor = nullptr;
  engine::ui::Text* SunCostText = nullptr;
  engine::ui::Text* AttackText = nullptr;
  engine::ui::Text* HealthText = nullptr;
  engine::ui::Text* ArmorText = nullptr;
  engine::ui::Text* DescriptionText = nullptr;
  engine::GameObject* highlightOutline = nullptr;
  engine::GameObject* lockImage = nullptr;
  std::shared_ptr<Card> targetCard;
  float selectionClickPopMul = 1.1f;
  float selectionClickPopTime = 0.11f;
  float selectionClickSettleTime = 0.28f;
  float updateTextCoolDown = 0.0f;
  float updateTextCoolDownGap = 0.1f;

  engine::Transform* Transform() override { return fakeTransform; }
  ICardIconRenderer* BuffRenderer() override { return iconRenderer; }
  bool ShowMaxHealth() const override { return showMaxHealth; }
  void SetShowMaxHealth(bool value) override { showMaxHealth = value; }
  void Init(std::shared_ptr<Card> card) override;
  void SetCardArt(std::shared_ptr<engine::Sprite> sprite) override;
  void Flash(const engine::Color&, float, float, float) override {}
  void Flash(const std::string&, float, float, float) override {}
  void PlayDeathAnimation() override {}
  void Shake() override {}
  void SetOutlineActive(bool) override {}
  void SetDottedOutlineActive(bool) override {}
  void SetDottedOutlineColor(const engine::Color&) override {}
  void EpicEffect() override {}
  void SetCostTextColor(const engine::Color& color) override;
  void ResetPos() override {}
  void ResetForPoolReuse() {}

  void UpdateText(Card* card);
  void SetMergeLockVisible(bool visible);
  void SetSelectionHighlight(bool visible);
  // Pops to `selectionClickPopMul` of the current scale and settles back, on unscaled time.
  void PlaySelectionClickBounce();

  void Update() override;
  void OnDestroy() override;

 private:
  void UnsubscribeStrip();
  CardEvent<const std::vector<std::shared_ptr<Skill::CardSkillBase>>&>::Listener stripListener_;
};

}  // namespace Game::Cards
