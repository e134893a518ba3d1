// Stops every tween of its object's canvas group, where it stands, whenever the
// object is disabled, so a panel switched off mid-fade does not fade on unseen.
#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Game::UI {

class CanvasGroupTweenKillOnDisable : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::CanvasGroup> _cg;

  void Awake() override { _cg = gameObject()->GetComponent<engine::ui::CanvasGroup>(); }
  void OnDisable() override {
    if (_cg) engine::tween::Tweens::Kill(_cg.Get(), false);
  }
};

}  // namespace Game::UI
