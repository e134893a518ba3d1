// Where the player's eye sits over the table and what is placed from it: the
// virtual camera of each battle state and of the enemy entry, the hand's root
// low in front of the player and the place where the picked card waits, both
// turned to face the eye. The scene builder hands the parts in; the numbers
// of the battle's view live here.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Game::Scene::Battle {

class EnemyGenerator;
class HandManager;
class StateBattle;
class StateDefault;
class StateDisplay;
class StateObserve;

class BattleTableLayout {
 public:
  // The player's eye over the near edge of the lawn.
  static inline const glm::vec3 Eye{0.0f, 7.0f, -6.5f};
  // The close view over the hand and the picked card.
  static inline const glm::vec3 HandViewEye = Eye + glm::vec3(0.0f, -0.6f, 0.4f);
  static inline const glm::vec3 HandViewAt{0.0f, 0.4f, -0.5f};

  static glm::quat LookFrom(const glm::vec3& eye, const glm::vec3& at);
  // The hand's root in front of the player, its fan across the table and its close view.
  static void LayOutHand(HandManager& hand);
  // The cameras of the states and of the enemy entry, and the picked card's place.
  static void LayOutViews(EnemyGenerator& enemies, StateDefault& overview, StateDisplay& closeUp, StateBattle& phase,
                          StateObserve& observe);
};

}  // namespace Game::Scene::Battle
