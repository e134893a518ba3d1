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
      if (!group->enabled()) return;
      state.alpha *= group->alpha();
      state.interactable = state.interactable && group->interactable;
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
      stop = stop || group->ignoreParentGroups;
    });
    if (stop) break;
  }
  return state;
}

}  // namespace engine::ui
