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
class BattleCameras;
class StateDefault;
class StateDisplay;
class StateObserve;

class BattleTableLayout {
 public:
  // Every view frames the whole board: a grid of five columns reaching from the
  // player's row at z = -2.5 up to six rows away, and the cards lying on it, at
  // any window shape from 4:3 to 16:9.
  // The player's eye over the near edge of the lawn, which the hand faces.
  static inline const glm::vec3 Eye{0.0f, 7.0f, -6.5f};
  // The overview, a little nearer than the eye, so the cards' numbers read.
  static inline const glm::vec3 BoardViewEye{0.0f, 7.5f, -5.5f};
  static inline const glm::vec3 BoardViewAt{0.0f, 0.0f, 0.5f};
  // The close view over the hand and the picked card: lower and nearer, the
  // near rows large and the far ones still in sight.
  static inline const glm::vec3 HandViewEye{0.0f, 5.6f, -5.3f};
  static inline const glm::vec3 HandViewAt{0.0f, 0.3f, -0.2f};
  // The cards' action phase, seen from high above the middle of the board, which
  // then reaches down to the screen's lower edge.
  static inline const glm::vec3 BattleViewEye{0.0f, 9.0f, -1.0f};
  static inline const glm::vec3 BattleViewAt{0.0f, 0.0f, 1.2f};
  // The enemies entering, the view leaning towards their row.
  static inline const glm::vec3 EnemyViewEye{0.0f, 8.5f, -2.5f};
  static inline const glm::vec3 EnemyViewAt{0.0f, 0.0f, 1.2f};

  static glm::quat LookFrom(const glm::vec3& eye, const glm::vec3& at);
  // The hand's root in front of the player, its fan across the table and its close view.
  static void LayOutHand(HandManager& hand);
  // The cameras of the states and of the enemy entry, and the picked card's place.
  static void LayOutViews(EnemyGenerator& enemies, StateDefault& overview, StateDisplay& closeUp, StateBattle& phase,
                          StateObserve& observe);
  // The scene's spare camera pair over the board, at the overview's pose.
  static void LayOutDisplayCameras(BattleCameras& cameras);
};

}  // namespace Game::Scene::Battle
