/*
 * Combines the canvas groups on an object and above it into one state, reading their alphas and
 * switches at each call. GroupStateOf climbs the parents each time, while GroupsAbove climbs only
 * when the object or its place stamp differs from the last call and otherwise reuses its list.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine::ui {

void CanvasGroup::SetAlpha(float value) {
  const float clamped = value < 0 ? 0 : value > 1 ? 1 : value;
  if (clamped != alpha_) {
    if (gameObject()) transform().NoteMove();
    else SceneChanges::Note();
  }
  alpha_ = clamped;
}

GroupState GroupStateOf(GameObject* object) {
  GroupState state;
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
    bool stop = false;
    t->gameObject()->ForEachComponent<CanvasGroup>([&](CanvasGroup* group) {
      // A disabled group leaves before its ignore flag is read, so it cannot end the climb.
      if (!group->enabled()) return;
      state.alpha *= group->alpha();
      state.interactable = state.interactable && group->interactable;
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
      stop = stop || group->ignoreParentGroups;
    });
    // Checked after the whole object is read, so groups beside the ignoring one still count.
    if (stop) break;
  }
  return state;
}

}  // namespace engine::ui

namespace engine::ui {

GroupState GroupsAbove::StateOf(GameObject* object) {
  if (!object) return GroupState{};
  const uint64_t stamp = object->transform().placeChanged();
  if (!has_ || object_ != object || stamp_ != stamp) {
    groups_.clear();
    int level = 0;
    for (Transform* t = &object->transform(); t; t = t->parent(), ++level)
      t->gameObject()->ForEachComponent<CanvasGroup>([&](CanvasGroup* group) { groups_.push_back({group, level}); });
    has_ = true;
    object_ = object;
    stamp_ = stamp;
  }
  // As GroupStateOf: the groups of each object in turn, up to one that ignores the groups above.
  GroupState state;
  bool stop = false;
  for (size_t i = 0; i < groups_.size(); ++i) {
    const Kept& kept = groups_[i];
    // With levels 0, 0, 1 and the first group ignoring its parents, the second still applies and
    // the loop ends at the third.
    if (stop && kept.level != groups_[i - 1].level) break;
    CanvasGroup* group = kept.group;
    if (!group->enabled()) continue;
    state.alpha *= group->alpha();
    state.interactable = state.interactable && group->interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    stop = stop || group->ignoreParentGroups;
  }
  return state;
}

}  // namespace engine::ui
