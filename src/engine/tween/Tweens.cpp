#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine::tween {

std::vector<TweenPtr>& Tweens::List() {
  static std::vector<TweenPtr> tweens;
  return tweens;
}

void detail::Register(const TweenPtr& tween) { Tweens::List().push_back(tween); }

namespace {
bool& ValuesBehind() {
  static bool behind = false;
  return behind;
}
}  // namespace

void Tweens::PassIdleFrame() {
  StepEach(&Tween::PassIdle);
  ValuesBehind() = true;
}

void Tweens::ShowPositions() {
  if (!ValuesBehind()) return;
  ValuesBehind() = false;
  const size_t count = List().size();
  for (size_t i = 0; i < count && i < List().size(); ++i) {
    TweenPtr tween = List()[i];
    if (tween->active_ && !tween->nested_) tween->ShowPosition();
  }
}

void Tweens::Update() {
  ShowPositions();
  StepEach(&Tween::Advance);
}

void Tweens::StepEach(bool (Tween::*step)(float)) {
  // Tweens made by callbacks during this pass join the list and wait for the next frame.
  const size_t count = List().size();
  for (size_t i = 0; i < count && i < List().size(); ++i) {
    TweenPtr tween = List()[i];  // a copy: callbacks may grow the list
    if (!tween->active_ || tween->nested_ || tween->bornFrame_ >= Time::frameCount) continue;
    ((*tween).*step)(tween->ignoreTimeScale_ ? Time::unscaledDeltaTime : Time::deltaTime);
  }
  std::erase_if(List(), [](const TweenPtr& t) { return !t->active_ || t->nested_; });
}

int Tweens::KillId(const void* target, bool complete) {
  if (!target) return 0;
  std::vector<TweenPtr> matches;
  for (const TweenPtr& t : List())
    if (t->active_ && !t->nested_ && t->target_ == target) matches.push_back(t);
  for (const TweenPtr& t : matches) t->Kill(complete);
  return static_cast<int>(matches.size());
}

int Tweens::KillAll(bool complete) {
  std::vector<TweenPtr> live;
  for (const TweenPtr& t : List())
    if (t->active_ && !t->nested_) live.push_back(t);
  for (const TweenPtr& t : live) t->Kill(complete);
  return static_cast<int>(live.size());
}

bool Tweens::IsTweeningId(const void* target) {
  return std::any_of(List().begin(), List().end(), [target](const TweenPtr& t) {
    return t->active_ && !t->nested_ && t->target_ == target;
  });
}

size_t Tweens::ActiveCount() {
  return static_cast<size_t>(std::count_if(List().begin(), List().end(), [](const TweenPtr& t) {
    return t->active_ && !t->nested_;
  }));
}

bool Tweens::AnyStepWithin(float deltaTime, float unscaledDeltaTime) {
  return std::any_of(List().begin(), List().end(), [&](const TweenPtr& t) {
    return t->HasStepWithin(t->ignoreTimeScale_ ? unscaledDeltaTime : deltaTime);
  });
}

void Tweens::ForEachStepWithin(float deltaTime, float unscaledDeltaTime,
                               const std::function<void(const Tween&)>& visit) {
  for (const TweenPtr& t : List())
    if (t->HasStepWithin(t->ignoreTimeScale_ ? unscaledDeltaTime : deltaTime)) visit(*t);
}

void Tweens::Clear() {
  ValuesBehind() = false;
  auto doomed = std::move(List());
  List().clear();
  for (const TweenPtr& t : doomed) t->active_ = false;
}

}  // namespace engine::tween
