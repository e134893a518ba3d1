// A damage target standing for the opponent: hits on it only show a number and
// a sound, since the opponent has no health of its own. Its scene object is made
// on the first hit and goes with the driver.
#pragma once
#include <memory>

#include "cards/ICardDriver.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Game::Scene::Battle {

class OpponentCardDriver : public Game::Cards::ICardDriver {
 public:
  static inline const glm::vec3 OpponentPosition{0.0f, 0.0f, 0.29f};

  OpponentCardDriver() = default;
  OpponentCardDriver(const OpponentCardDriver&) = delete;
  OpponentCardDriver& operator=(const OpponentCardDriver&) = delete;
  ~OpponentCardDriver() override;

  std::shared_ptr<Game::Cards::Card> Card;

  Game::Cards::Card* GetCard() const override { return Card.get(); }
  bool IsDead() const override { return false; }
  engine::Transform* Transform() override;
  glm::vec3 Position() override { return OpponentPosition; }
  bool IsResolvingHurt() const override { return false; }
  void Init(std::shared_ptr<Game::Cards::Card> card) override { Card = std::move(card); }
  void Hurt(int damage) override;
  void Hurt(int damage, std::function<void(Game::Cards::CardDriver*)> OnKill) override;
  void Hurt(std::shared_ptr<AttackData> adata) override;

 private:
  engine::Ref<engine::GameObject> object_;
};

}  // namespace Game::Scene::Battle
