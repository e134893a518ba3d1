// Anything that can be hit: a card's object on the table, and the opponent's
// target that stands for the player. Attacks find their target through this so
// that every hit goes through the target's own hurt routine.
#pragma once
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "cards/AttackData.h"

namespace engine {
class Transform;
}

namespace Game::Cards {

class Card;
class CardDriver;

class ICardDriver {
 public:
  virtual ~ICardDriver() = default;
  virtual Card* GetCard() const = 0;
  virtual bool IsDead() const = 0;
  virtual engine::Transform* Transform() = 0;
  virtual glm::vec3 Position() = 0;
  virtual bool IsResolvingHurt() const = 0;
  virtual void Init(std::shared_ptr<Card> card) = 0;
  virtual void Hurt(int damage) = 0;
  virtual void Hurt(int damage, std::function<void(CardDriver*)> OnKill) = 0;
  virtual void Hurt(std::shared_ptr<AttackData> adata) = 0;
};

}  // namespace Game::Cards
