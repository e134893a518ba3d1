#include "ui/TransitionUIMgr.h"

#include <algorithm>

#include "engine/Time.h"
#include "framework/GameManager.h"
#include "framework/Service.h"

namespace Game::UI {
namespace {

engine::Routine Animate(float* value, float from, float to, float seconds) {
  float elapsed = 0.0f;
  *value = from;
  while (elapsed < seconds) {
    co_await engine::NextFrame{};
    elapsed += engine::Time::deltaTime;
    *value = from + (to - from) * std::min(1.0f, seconds > 0 ? elapsed / seconds : 1.0f);
  }
  *value = to;
}

}  // namespace

void TransitionUIMgr::OnEnable() { Quillmoor::Service<Quillmoor::ISceneTransition>::Register(this); }
void TransitionUIMgr::OnDisable() { Quillmoor::Service<Quillmoor::ISceneTransition>::Unregister(this); }

void TransitionUIMgr::FadeTransition(std::function<void()> todo, float DurationMultiplier) {
  if (isTransitioning_) return;
  isTransitioning_ = true;
  // The transition loads scenes, which destroys this object's scene: run it on
  // the persistent game manager when there is one.
  auto* host = static_cast<engine::Behaviour*>(Quillmoor::GameManager::Instance());
  if (!host) host = this;
  host->StartCoroutine(Transition(this, std::move(todo), DurationMultiplier));
}

engine::Routine TransitionUIMgr::Transition(TransitionUIMgr* self, std::function<void()> todo, float multiplier) {
  engine::Ref<TransitionUIMgr> alive(self);
  float size = 0.0f;
  co_await Animate(&size, 0.0f, kCoverSize, 0.8f * multiplier);
  if (alive) alive->size_ = size;
  if (todo) todo();
  co_await engine::WaitSeconds{multiplier};
  co_await Animate(&size, kCoverSize, 0.0f, multiplier);
  if (alive) {
    alive->size_ = 0.0f;
    alive->isTransitioning_ = false;
  }
}

}  // namespace Game::UI
