// One choice of a card choice: it lays the offered cards out in a row (each
// flying in from the right with a sound), and ends once: when a taken card has
// been shown, or when the choice is ended without a card. Taking a card puts
// its record into the run's deck at once; the showing runs on the persistent
// game manager, so that it outlives the row.
#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/Multicast.h"
#include "run/scenes/CardOptionRewards.h"

namespace engine {
class GameObject;
}
namespace Game::Cards {
class CardDriver;
}

namespace Game::Scene {

class CardOptionController : public std::enable_shared_from_this<CardOptionController> {
 public:
  static constexpr const char* OverCommandKey = "CardOptionOver";
  static constexpr float FlyInOffset = 0.6f;
  static constexpr float FlyInSeconds = 0.2f;
  static constexpr float NextCardSeconds = 0.1f;
  // What the pointer finds of an offered card.
  static inline const glm::vec3 CardSize{1.08f, 1.48f, 0.06f};

  float displayGap = 1.0f;
  glm::vec3 displayCenter{0.0f};
  // How the offered cards stand: turned like the row's centre.
  glm::quat displayRotation{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Ref<engine::GameObject> showPos;
  engine::Ref<engine::GameObject> parent;
  std::vector<engine::Ref<Game::Cards::CardDriver>> optionList;
  bool hasSelectedCard = false;
  Quillmoor::Multicast OnExit;

  // Where card i of n lies.
  glm::vec3 PlaceOf(int index, int count) const;
  glm::vec3 Right() const;
  // Frame-stepped: the row, one card after another.
  engine::Routine Display(CardOptionGroup cards);
  void Clear();
  // Ends the choice; only the first call acts.
  void Exit();
  bool HasExited() const { return exited_; }
  void OnCardSelect(Game::Cards::CardDriver* card);

 private:
  static engine::Routine TakeAnimation(std::weak_ptr<CardOptionController> controller,
                                       engine::Ref<Game::Cards::CardDriver> taken,
                                       std::vector<engine::Ref<Game::Cards::CardDriver>> others,
                                       engine::Ref<engine::GameObject> showPos);
  bool exited_ = false;
};

}  // namespace Game::Scene
