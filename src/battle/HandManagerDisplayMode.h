// How the hand arranges its cards: the fan of this class, or the rows of its
// vertical subclass. The arithmetic of a card's place is kept apart from the
// moves so that the arrangement can be checked without running the tweens.
#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Transform;
}
namespace Game::Cards {
class CardDriver;
}

namespace Game::Scene::Battle {

class HandManagerDisplayMode {
 public:
  struct Slot {
    glm::vec3 localPosition{0.0f};
    float yawDegrees = 0.0f;
  };

  static constexpr float RotateSeconds = 0.18f;
  static constexpr float MoveSeconds = 0.12f;

  virtual ~HandManagerDisplayMode() = default;

  int MaxCardCount = 10;
  float MaxWidth = 0.5f;
  float minGap = 0.02f;
  float maxGap = 0.08f;
  float curve = 0.6f;
  float rotDegree = 70.0f;
  engine::Transform* root = nullptr;
  engine::Transform* enterPosition = nullptr;
  engine::Transform* discardPostion = nullptr;

  // Where card i of n lies, local to the root.
  virtual Slot ComputeSlot(int index, int count) const;
  virtual void UpdateCardTransform(const std::vector<Game::Cards::CardDriver*>& cards, float staggerSeconds);

 protected:
  float ClampGap(float gap) const;
  void MoveCard(Game::Cards::CardDriver& driver, const Slot& slot, float delay, float rotateSeconds) const;
};

}  // namespace Game::Scene::Battle
