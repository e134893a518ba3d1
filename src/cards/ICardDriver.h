// Anything that can be hit: a card's object on the table, and the opponent's
// target that stands for the player. Attacks find their target through this so
// that every hit goes through the target's own hurt routine.
#pragma once
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "cards/AttackData.h"
#include "cards/CardDriverRef.h"

namespace engine {
class Transform;
}

namespace Game::Cards {

class Card;
class CardDriver;

class ICardDriver {
 public:
  ICardDriver() : life_(std::make_shared<CardDriverLife>(CardDriverLife{this})) {}
  ICardDriver(const ICardDriver&) = delete;
  ICardDriver& operator=(const ICardDriver&) = delete;
  virtual ~ICardDriver() { life_->driver = nullptr; }

  // What the weak handles of this object share (CardDriverRef).
  std::shared_ptr<const CardDriverLife> DriverLife() const { return life_; }

  virtual Card* GetCard() const = 0;
  virtual bool IsDead() const = 0;
  virtual engine::Transform* Transform() = 0;
  virtual glm::vec3 Position() = 0;
  virtual bool IsResolvingHurt() const = 0;
  virtual void Init(std::shared_ptr<Card> card) = 0;
  virtual void Hurt(int damage) = 0;
  virtual void Hurt(int damage, std::function<void(CardDriver*)> OnKill) = 0;
  virtual void Hurt(std::shared_ptr<AttackData> adata) = 0;

 private:
  std::shared_ptr<CardDriverLife> life_;
};

}  // namespace Game::Cards
