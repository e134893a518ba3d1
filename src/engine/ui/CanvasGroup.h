// Fades and locks a whole branch of a canvas at once: alpha multiplies down the
// hierarchy, and a group that is not interactable or does not block raycasts
// turns that off for every element below it. Panels fade in and out this way.
#pragma once
#include <cstdint>
#include <vector>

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

// GroupStateOf for one object, asked often (a widget's tint every frame): the
// groups on it and above it are kept until it or an object above it changes
// (Transform::placeChanged); their alphas and switches are read at each call.
class GroupsAbove {
 public:
  GroupState StateOf(GameObject* object);

 private:
  struct Kept {
    CanvasGroup* group;
    int level;  // 0 on the object itself, 1 on its parent, ...
  };
  bool has_ = false;
  GameObject* object_ = nullptr;
  uint64_t stamp_ = 0;
  std::vector<Kept> groups_;
};

}  // namespace engine::ui
