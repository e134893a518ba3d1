// Fades and locks a whole branch of a canvas at once: alpha multiplies down the
// hierarchy, and a group that is not interactable or does not block raycasts
// turns that off for every element below it. Panels fade in and out this way.
#pragma once
#include "engine/SceneChanges.h"
#include "engine/Behaviour.h"

namespace engine::ui {

class CanvasGroup : public Behaviour {
 public:
  float alpha() const { return alpha_; }
  // A fade changes no size: it counts as a move (Transform::NoteMove).
  void SetAlpha(float value);
  bool interactable = true;
  bool blocksRaycasts = true;
  // True: groups above this one are not applied.
  bool ignoreParentGroups = false;

 private:
  float alpha_ = 1.0f;
};

// What the groups above an object (its own included) allow.
struct GroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState GroupStateOf(GameObject* object);

}  // namespace engine::ui
