/*
 * Polls two detectors and turns what they report into OnPointerEnter and OnPointerExit calls on
 * one hover target at a time. Update drives the canvas detector, then the world one; both report
 * through OnCardEnter and OnCardExit, which share currentHoverable. That is a raw pointer, so
 * currentObject_ is checked beside it to tell whether the object found under the pointer still
 * exists.
 */
#include "ui/describe/CardInfoChecker.h"

#include "cards/describe/CardInfo.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {

void CardInfoChecker::Awake() {
  rayDetector.layerMask = layerMask;
  if (worldLayerMask.IsEmpty()) {
    // The layers may not be named yet when the checker comes before the table.
    engine::LayerMask::Define("Card");
    engine::LayerMask::Define("Grid");
    worldLayerMask = engine::LayerMask::GetMask({"Card", "Grid"});
  }
}

void CardInfoChecker::Update() {
  coolDownTimer += engine::Time::deltaTime;
  // With frames of 0.02 s the timer reads 0.02, 0.04, 0.06, so the third frame looks; the 0.01 s
  // left over is dropped.
  if (coolDownTime > coolDownTimer) return;
  coolDownTimer = 0.0f;
  auto enter = [this](engine::GameObject* object) { OnCardEnter(object); };
  auto exit = [this](engine::GameObject* object) { OnCardExit(object); };
  rayDetector.RaycastHoverDetect(enter, exit);
  if (rayDetector.IsChecked()) {
    // Anything of the canvas under the pointer (a hover target, a panel, a
    // button) hides the table below it; the table is looked at afresh later.
    if (engine::BoxCollider* hit = worldDetector.GetCurrentHit()) OnCardExit(hit->gameObject());
    // The exit has to be sent first, as the reset forgets the last hit.
    worldDetector = Quillmoor::RayDetector();
    return;
  }
  worldDetector.RaycastHoverDetect(worldLayerMask, enter, exit);
}

void CardInfoChecker::OnDisable() {
  if (currentHoverable && currentObject_) currentHoverable->OnPointerExit();
  currentHoverable = nullptr;
  currentObject_ = nullptr;
}

void CardInfoChecker::OnCardEnter(engine::GameObject* object) {
  IHoverable* found = ResolveHoverable(object);
  // Moving between parts of one hover target sends it nothing new.
  if (!found || found == currentHoverable) return;
  if (currentHoverable && currentObject_) currentHoverable->OnPointerExit();
  currentHoverable = found;
  currentObject_ = object;
  found->OnPointerEnter();
}

void CardInfoChecker::OnCardExit(engine::GameObject* object) {
  IHoverable* found = ResolveHoverable(object);
  // A late exit from a target already replaced is ignored, so it can't end the new one's hover.
  if (!found || found != currentHoverable) return;
  found->OnPointerExit();
  currentHoverable = nullptr;
  currentObject_ = nullptr;
}

IHoverable* CardInfoChecker::ResolveHoverable(engine::GameObject* object) {
  if (!object) return nullptr;
  for (engine::Transform* t = &object->transform(); t; t = t->parent())
    if (auto* hoverable = t->gameObject()->GetComponent<IHoverable>()) return hoverable;
  if (object->GetComponent<engine::ui::RectTransform>()) return nullptr;
  for (auto* hoverable : object->GetComponentsInChildren<IHoverable>(false)) return hoverable;
  return nullptr;
}

}  // namespace Game::UI
