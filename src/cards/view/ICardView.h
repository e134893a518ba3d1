// What gameplay may ask of any drawn card, whether it stands in the world (the
// board and the hand) or lies flat on the canvas (lists, rewards, flights): bind a
// card, show its art, and the effects skills trigger. A flat card leaves the
// effects it cannot show as no-ops, so callers never need to know which one they hold.
#pragma once
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {
class Transform;
}

namespace Game::Cards {

class Card;
class ICardIconRenderer;

class ICardView {
 public:
  virtual ~ICardView() = default;
  virtual engine::Transform* Transform() = 0;
  virtual ICardIconRenderer* BuffRenderer() = 0;
  virtual bool ShowMaxHealth() const = 0;
  virtual void SetShowMaxHealth(bool value) = 0;
  virtual void Init(std::shared_ptr<Card> card) = 0;
  virtual void SetCardArt(std::shared_ptr<engine::Sprite> sprite) = 0;
  virtual void Flash(const engine::Color& color, float inTime, float waitTime, float outTime) = 0;
  virtual void Flash(const std::string& colorStr, float inTime, float waitTime, float outTime) = 0;
  virtual void PlayDeathAnimation() = 0;
  virtual void Shake() = 0;
  virtual void SetOutlineActive(bool active) = 0;
  virtual void SetDottedOutlineActive(bool active) = 0;
  virtual void SetDottedOutlineColor(const engine::Color& color) = 0;
  virtual void EpicEffect() = 0;
  virtual void SetCostTextColor(const engine::Color& color) = 0;
  virtual void ResetPos() = 0;
};

// "{0}" of the damage (never below 0) for a single hit, "{0}x{1}" for several.
std::string FormatAttackText(int damage, int multiplier);
// "{0}|{1}" of health and maximum while the maximum is asked for, else the health alone.
std::string FormatHealthText(int health, int maxHealth, bool showMaxHealth);

}  // namespace Game::Cards
