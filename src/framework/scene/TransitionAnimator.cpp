/*
 * Plays one piece's entrance and exit, by position or by scale. Init has to come first, since the
 * falling kind measures both ways from the position it records. AnimIn and AnimOut handle only the
 * wait; BeginIn and BeginOut then kill the tweens on the transform and start their own, so two
 * never pull at it together.
 */
#include "framework/scene/TransitionAnimator.h"

#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/GameManager.h"

namespace Game::Scene {

namespace tween = engine::tween;

void TransitionAnimator::Init() {
  originPosition = transform().position();
  gameObject()->SetActive(false);
}

void TransitionAnimator::AnimIn(float duration, float enterHeight, float delayTime) {
  // The wait can outlast the piece, so the callback holds a Ref and does nothing once the piece is
  // gone.
  engine::Ref<TransitionAnimator> self(this);
  auto begin = [self, duration, enterHeight] {
    if (self) self->BeginIn(duration, enterHeight);
  };
  // Without a game manager, or with no delay, the piece enters at once.
  if (auto* host = Quillmoor::GameManager::Instance(); host && delayTime > 0.0f) host->Delay(delayTime, begin);
  else begin();
}

void TransitionAnimator::BeginIn(float duration, float enterHeight) {
  gameObject()->SetActive(true);
  tween::Tweens::Kill(&transform());
  if (type == AnimationType::Grow) {
    const float target = transform().localScale().x;
    transform().SetLocalScale(glm::vec3(0.0f));
    tween::ScaleTo(transform(), target, duration)->SetEase(tween::Ease::InOutBounce);
  } else {
    // With a height of 1 the piece starts one unit above its place and bounces down onto it.
    transform().SetPosition(originPosition + glm::vec3(0.0f, 1.0f, 0.0f) * enterHeight);
    tween::MoveTo(transform(), originPosition, duration)->SetEase(tween::Ease::OutBounce);
  }
}

void TransitionAnimator::AnimOut(float duration, float leaveHeight, float delayTime) {
  if (delayTime <= 0.0f) {
    BeginOut(duration, leaveHeight);
    return;
  }
  engine::Ref<TransitionAnimator> self(this);
  StartCoroutine(Quillmoor::GameManager::DelayCoroutine(delayTime, [self, duration, leaveHeight] {
    if (self) self->BeginOut(duration, leaveHeight);
  }));
}

void TransitionAnimator::BeginOut(float duration, float leaveHeight) {
  tween::Tweens::Kill(&transform());
  if (type == AnimationType::Grow) {
    // An exit of 0.8 seconds shrinks the piece in 0.4.
    tween::ScaleTo(transform(), 0.0f, duration * 0.5f);
    return;
  }
  // The piece is hidden only when the rise ends; hiding it sooner would cut the movement from
  // view.
  engine::Ref<engine::GameObject> object(gameObject());
  tween::MoveTo(transform(), originPosition + glm::vec3(0.0f, 1.0f, 0.0f) * leaveHeight, duration)
      ->OnComplete([object] {
        if (object) object->SetActive(false);
      });
}

}  // namespace Game::Scene
